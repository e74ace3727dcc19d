/*
 * Chooses where a context menu opens: the message's point, or the cursor for keyboard messages.
 */
#include "player/core/menus/context_menu_point.h"

namespace px {

ScreenPoint ContextMenuPoint(int message_x, int message_y, ScreenPoint cursor) {
  if (message_x == -1 && message_y == -1) return cursor;
  return ScreenPoint{message_x, message_y};
}

}  // namespace px
