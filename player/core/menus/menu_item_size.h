// The size of an owner-drawn menu item.
#pragma once

#include <cstddef>

namespace px {

struct MenuItemSize {
  int width = 0, height = 0;
};

// command_id 0 is a separator. text_chars counts the whole item text, tab and shortcut
// included; char_width and char_height are those of "A" in the menu font;
// menu_bar_height is the system's menu-bar height.
MenuItemSize MeasureMenuItemSize(int command_id, size_t text_chars, int char_width,
                                 int char_height, int menu_bar_height);

}  // namespace px
