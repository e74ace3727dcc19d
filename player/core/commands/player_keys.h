// The players' key map and the arithmetic behind the keys that move through the slides or
// pan a picture larger than its window.
#pragma once

namespace px {

enum class KeyAction {
  kNone,
  kPrevious,      // step the index back, then as kNext
  kNext,          // the picture window's click: the next picture
  kFullScreen,    // on or off
  kEscape,        // leave full screen, close the magnifier
  kPan,           // value: the virtual key, see ApplyPanKey
  kCommand,       // value: command number
  kDialog,        // value: dialog resource, owned by the picture window
  kMagnifier,     // the magnifier dialog, without owner, if not open yet
  kDarken,        // the brightness step downwards
};

struct PlayerKey {
  KeyAction action = KeyAction::kNone;
  int value = 0;
};

PlayerKey MapPlayerKey(int virtual_key);

// The index to step to before showing the next picture so that the previous one appears.
// `index` is the next entry to show (1..count - 1); count includes the background entry.
int PreviousSlideIndex(int index, int count);

// The entry whose data "Release Currently" writes: the picture on screen.
int CurrentPictureEntry(int index, int count);

// Panning of a picture drawn at (x0, y0) that overflows its window by overflow_x, overflow_y.
struct PanState {
  bool scrollable = false;
  int x0 = 0, y0 = 0;
  int overflow_x = 0, overflow_y = 0;
};

// Applies a movement key (Page Up/Down, Home, End, arrows); true when (x0, y0) changed.
bool ApplyPanKey(int virtual_key, PanState* pan);

}  // namespace px
