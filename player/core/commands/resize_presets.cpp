/*
 * Maps the Resize menu's commands to a target size, with the height first and the width following
 * its ratio.
 */
#include "player/core/commands/resize_presets.h"

#include <algorithm>

#include "player/core/commands/player_commands.h"
#include "player/core/slide_fit.h"

namespace px {

bool ResizePreset(int command, int w, int h, ResizeTarget* target) {
  int new_h;
  switch (command) {
    case kCmdResize20: new_h = h / 5; break;
    case kCmdResize50: new_h = h / 2; break;
    // Dividing before multiplying truncates; for example, a height of 10 gives 6, not 7.
    case kCmdResize75: new_h = (h / 4) * 3; break;
    case kCmdResize100: *target = ResizeTarget{false, w, h}; return true;
    case kCmdResize120: new_h = h + h / 5; break;
    case kCmdResize150: new_h = h + h / 2; break;
    case kCmdResize200: new_h = 2 * h; break;
    default: return false;
  }
  // This check comes after the switch, so an unknown command still returns false even for an empty
  // picture.
  if (h <= 0 || w <= 0) {
    *target = ResizeTarget{false, w, h};
    return true;
  }
  // The width follows the height's ratio. A tiny picture must not shrink to nothing.
  const int new_w = RoundHalfEven(double(new_h) / h * w);
  *target = ResizeTarget{true, std::max(new_w, 1), std::max(new_h, 1)};
  return true;
}

}  // namespace px
