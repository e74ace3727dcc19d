/*
 * Turns a virtual key into an action plus a value, and does the index and offset arithmetic behind
 * those actions. Keys mapped to kPan are meant to be passed on to ApplyPanKey.
 */
#include "player/core/commands/player_keys.h"

#include "player/core/commands/player_commands.h"
#include "player/core/commands/virtual_keys.h"

namespace px {

PlayerKey MapPlayerKey(int key) {
  // Digits pick effect styles in the order the effects were first offered.
  static constexpr int kDigitCommands[10] = {40080, 40061, 40062, 40078, 40079,
                                             40076, 40077, 40067, 40068, 40069};
  // Digits index the table by their offset from '0'; for example, '0' gives 40080, which is
  // kCmdEffectRandom.
  if (key >= vk::Digit(0) && key <= vk::Digit(9))
    return {KeyAction::kCommand, kDigitCommands[key - vk::Digit(0)]};

  switch (key) {
    case vk::kBack:
    case vk::Letter('Z'): return {KeyAction::kPrevious, 0};
    case vk::kReturn: return {KeyAction::kFullScreen, 0};
    case vk::kEscape: return {KeyAction::kEscape, 0};
    case vk::kSpace: return {KeyAction::kNext, 0};
    // The key itself is passed through as the value, so ApplyPanKey can tell which movement was
    // asked for.
    case vk::kPageUp: case vk::kPageDown: case vk::kHome: case vk::kEnd:
    case vk::kLeft: case vk::kRight: case vk::kUp: case vk::kDown:
      return {KeyAction::kPan, key};
    case vk::kTilde: return {KeyAction::kCommand, kCmdEffectOwn};
    case vk::Letter('A'): return {KeyAction::kCommand, kCmdReleaseAll};
    case vk::Letter('B'):
    case vk::kAdd: return {KeyAction::kCommand, kCmdHighlight};
    case vk::kSubtract: return {KeyAction::kDarken, 0};
    case vk::Letter('L'): return {KeyAction::kCommand, kCmdRotateCcw};
    case vk::Letter('M'): return {KeyAction::kCommand, kCmdFlip};
    case vk::Letter('N'): return {KeyAction::kCommand, kCmdFlop};
    case vk::Letter('R'): return {KeyAction::kCommand, kCmdRotateCw};
    case vk::Letter('S'): return {KeyAction::kCommand, kCmdReleaseCurrent};
    case vk::Letter('V'): return {KeyAction::kCommand, kCmdAutosize};
    case vk::Letter('X'): return {KeyAction::kCommand, kCmdMoveImage};
    case vk::Function(1): return {KeyAction::kDialog, kDialogHelp};
    case vk::Function(2): return {KeyAction::kDialog, kDialogAbout};
    case vk::Function(3): return {KeyAction::kDialog, kDialogGoto};
    case vk::Function(4): return {KeyAction::kMagnifier, kDialogMagnifier};
    case vk::Function(5): return {KeyAction::kCommand, kCmdReload};
    case vk::Function(6): return {KeyAction::kDialog, kDialogAdjustColour};
    case vk::Function(7): return {KeyAction::kDialog, kDialogReleaseAll};
    case vk::Function(8): return {KeyAction::kDialog, kDialogWallpaper};
    // An unmapped key gives kNone with value 0.
    default: return {};
  }
}

// With count 10 (pictures 1..9) and index 5 (picture 4 on screen), the result is 3, so showing the
// next picture shows 3. Index 2 (picture 1 on screen) wraps to 9, and index 1 (picture 9 on
// screen) gives 8.
int PreviousSlideIndex(int index, int count) {
  // The index already points past the picture on screen, hence the step of two.
  if (index >= 3) {
    index -= 2;
  } else {
    if (index == 2) index = count - 1;
    if (index == 1) index = count - 2;
  }
  // This catches the small cases: with count 2, index 1 first becomes 0 and then 1. An index of 0
  // or below also lands on the last picture.
  if (index <= 0) index = count - 1;
  return index;
}

int CurrentPictureEntry(int index, int count) {
  // The picture on screen is the entry before `index`; index 1 or below wraps to the last picture,
  // count - 1.
  return index - 1 < 1 ? count - 1 : index - 1;
}

// Offsets run from -overflow to 0. Page and Home/End keys jump the whole way, and only from the
// opposite end. Arrow keys step 2 pixels while room is left.
bool ApplyPanKey(int key, PanState* p) {
  if (!p->scrollable) return false;
  const int x0 = p->x0, y0 = p->y0;
  switch (key) {
    case vk::kPageUp: if (p->y0 < 0) p->y0 = 0; break;
    case vk::kPageDown: if (p->y0 == 0) p->y0 = -p->overflow_y; break;
    case vk::kHome: if (p->x0 < 0) p->x0 = 0; break;
    case vk::kEnd: if (p->x0 == 0) p->x0 = -p->overflow_x; break;
    case vk::kLeft: if (p->x0 + p->overflow_x > 0) p->x0 -= 2; break;
    case vk::kRight: if (p->x0 < 0) p->x0 += 2; break;
    case vk::kUp: if (p->y0 + p->overflow_y > 0) p->y0 -= 2; break;
    case vk::kDown: if (p->y0 < 0) p->y0 += 2; break;
    default: break;
  }
  // The return value is a comparison with the saved offsets, so the caller can tell whether a
  // redraw is needed.
  return p->x0 != x0 || p->y0 != y0;
}

}  // namespace px
