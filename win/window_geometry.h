// Sizes and places of windows, in the core's rectangles.
#pragma once

#include <windows.h>

#include "imaging/bitmap24.h"

namespace px {

// The client area's width and height.
SIZE ClientSize(HWND window);
// Moves a child window (when there is one) to r in its parent's client area, repainting.
void MoveChild(HWND child, const Rect& r);

}  // namespace px
