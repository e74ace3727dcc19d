// Arithmetic of the flat hint window: the box around a hint text with its arrow, and where
// the box goes beside the mouse cursor.
#pragma once

#include "imaging/bitmap24.h"  // Rect

namespace px {

// The box of a hint whose text measures text_width x text_height (line_height: one line),
// in the box's own coordinates: a one-pixel border, the arrow at the left, then the text.
struct HintBox {
  int width = 0, height = 0;
  Rect arrow;      // the arrow's cell: a right-pointing triangle as high as the cell
  int text_x = 0, text_y = 0;
};
HintBox LayoutHintBox(int text_width, int text_height, int line_height);

// The box's top-left corner: below the cursor, turned above it when the screen's work area
// ends first, and moved left (never past the area's left edge) to stay on the screen.
struct HintPoint {
  int x = 0, y = 0;
};
HintPoint PlaceHintBox(int cursor_x, int cursor_y, int cursor_height, int box_width, int box_height,
                       const Rect& work_area);

}  // namespace px
