// The text toolbar: a column of 20 text commands beside the picture window. Its items
// have fixed places; what they send is handled by the players' key and command handlers.
#pragma once

#include <array>
#include <cstdint>

#include "imaging/bitmap24.h"

namespace px {

// What a click on an item sends to the picture window.
struct ToolbarSend {
  enum Kind { kNothing, kKey, kCommand } kind = kNothing;
  int value = 0;  // virtual key or command number
};

struct ToolbarItem {
  const char* text;
  int top;
  ToolbarSend first, second;  // sent in this order; second is mostly kNothing
  bool redraw_before_sending;  // items that open a dialog draw their text in the plain colour first
};

constexpr int kToolbarItemCount = 20;
constexpr int kToolbarItemLeft = 15, kToolbarItemRight = 110, kToolbarItemHeight = 15;
constexpr int kToolbarInitialWidth = 130;  // until the toolbar has measured its font
constexpr int kToolbarFontPoints = 8;
constexpr uint32_t kToolbarInitialTextColour = 0x00FF0000;   // blue
constexpr uint32_t kToolbarInitialHoverColour = 0x00800000;  // navy

const std::array<ToolbarItem, kToolbarItemCount>& ToolbarItems();

// The first item whose rectangle holds (x, y), or -1.
int ToolbarItemAt(int x, int y);

// The toolbar width for the average character width of its font.
int ToolbarWidthFor(int average_char_width);

// Yellow over any grey text colour, otherwise each channel of the text colour halved.
uint32_t ToolbarHoverColour(uint32_t text_colour);

// Where the background tiling goes in a child window so that the picture window's
// pattern runs on across the shared edge: the area to tile, relative to the child.
Rect ToolbarBackdropArea(int picture_width, int toolbar_width, int toolbar_height);

}  // namespace px
