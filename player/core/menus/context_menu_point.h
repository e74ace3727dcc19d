// Where a context menu opens.
#pragma once

namespace px {

struct ScreenPoint {
  int x = 0, y = 0;
  friend bool operator==(ScreenPoint a, ScreenPoint b) { return a.x == b.x && a.y == b.y; }
};

// The point of a context-menu message, or the cursor position when the message came from
// the keyboard (Shift+F10 or the menu key give both coordinates as -1).
ScreenPoint ContextMenuPoint(int message_x, int message_y, ScreenPoint cursor);

}  // namespace px
