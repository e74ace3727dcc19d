/*
 * Converts in both directions between effect-menu command numbers and effect styles; each function
 * undoes the other over the values it accepts.
 */
#include "player/core/commands/player_commands.h"

namespace px {

// The items were numbered as the menu grew: styles 1..19, random, 20..23, own, 24..29.
int EffectStyleForCommand(int command) {
  if (command >= 40061 && command <= 40079) return command - 40060;
  if (command == kCmdEffectRandom) return 0;
  // The gap skips 40080 (random): 40081 gives 20.
  if (command >= 40081 && command <= 40084) return command - 40061;
  if (command == kCmdEffectOwn) return -1;
  // This also skips 40085 (own): 40086 gives 24, 40091 gives 29.
  if (command >= 40086 && command <= 40091) return command - 40062;
  return kNoEffectStyle;
}

int CommandForEffectStyle(int style) {
  if (style >= 1 && style <= 19) return 40060 + style;
  if (style == 0) return kCmdEffectRandom;
  if (style >= 20 && style <= 23) return 40061 + style;
  if (style == -1) return kCmdEffectOwn;
  if (style >= 24 && style <= 29) return 40062 + style;
  return 0;
}

}  // namespace px
