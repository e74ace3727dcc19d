#include "player/core/menus/menu_item_size.h"

namespace px {

MenuItemSize MeasureMenuItemSize(int command_id, size_t text_chars, int char_width,
                                 int char_height, int menu_bar_height) {
  if (command_id == 0) return MenuItemSize{0, menu_bar_height / 2};
  // Room for the check image at the left and a margin at the right.
  return MenuItemSize{char_width * int(text_chars) + 66, char_height + 6};
}

}  // namespace px
