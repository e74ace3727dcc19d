/*
 * Works out the hint window's geometry from fixed margins: LayoutHintBox sizes the box around the
 * measured text, and PlaceHintBox puts that box inside a work area.
 */
#include "authoring/core/hint_layout.h"

#include <algorithm>

namespace px {
namespace {

constexpr int kBorder = 1;
constexpr int kPadLeft = 4, kArrowWidth = 4, kArrowHeight = 7, kArrowGap = 4, kPadRight = 5;
constexpr int kPadTop = 2, kPadBottom = 2;

}  // namespace

HintBox LayoutHintBox(int text_width, int text_height, int line_height) {
  text_width = std::max(0, text_width);
  text_height = std::max(0, text_height);
  HintBox box;
  // text_x is 1 + 4 + 4 + 4 = 13 and text_y is 3. A 100 x 16 text gives a box 119 wide and 22
  // high.
  box.text_x = kBorder + kPadLeft + kArrowWidth + kArrowGap;
  box.text_y = kBorder + kPadTop;
  box.width = box.text_x + text_width + kPadRight + kBorder;
  box.height = box.text_y + text_height + kPadBottom + kBorder;
  // The arrow points at the first line, centred on it.
  box.arrow = Rect{kBorder + kPadLeft, box.text_y + std::max(0, line_height - kArrowHeight) / 2, kArrowWidth,
                   kArrowHeight};
  return box;
}

HintPoint PlaceHintBox(int cursor_x, int cursor_y, int cursor_height, int box_width, int box_height,
                       const Rect& work_area) {
  HintPoint p{cursor_x, cursor_y + cursor_height};
  // The box flips above the cursor only when it would pass the work area's bottom.
  if (p.y + box_height > work_area.Bottom()) p.y = cursor_y - box_height;
  p.y = std::max(p.y, work_area.y);
  // When the box is wider than the area, the left edge wins, because the max is taken last.
  p.x = std::max(std::min(p.x, work_area.Right() - box_width), work_area.x);
  return p;
}

}  // namespace px
