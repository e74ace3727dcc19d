/*
 * Copies a screen rectangle into a Bitmap24 by blitting the screen DC into a DIB section made with
 * the bitmap's own layout, then copying the section's rows out; a failure after the bitmap is made
 * clears it.
 */
#include "win/screen_capture.h"

#include <cstring>

#include "win/dib_draw.h"
#include "win/gdi_handles.h"

namespace px {

Bitmap24 CaptureScreenArea(RECT area) {
  Bitmap24 out;
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (!out.Create(w, h)) return out;
  HDC screen = GetDC(nullptr);
  MemoryDC mem(screen);
  BITMAPINFO info = DibInfoFor(out);
  void* bits = nullptr;
  UniqueBitmap dib(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (dib && bits && mem.Get()) {
    SelectGuard select(mem.Get(), dib.Get());
    BitBlt(mem.Get(), 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    // The blit may be batched, so it must finish before the section's pixels are read.
    GdiFlush();
    std::memcpy(out.Bits(), bits, out.Stride() * size_t(h));
  } else {
    out.Clear();
  }
  ReleaseDC(nullptr, screen);
  return out;
}

}  // namespace px
