/*
 * Small helpers between window handles and the core's sizes and rectangles.
 */
#include "win/window_geometry.h"

namespace px {

SIZE ClientSize(HWND window) {
  RECT rc;
  GetClientRect(window, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

void MoveChild(HWND child, const Rect& r) {
  if (child) MoveWindow(child, r.x, r.y, r.w, r.h, TRUE);
}

}  // namespace px
