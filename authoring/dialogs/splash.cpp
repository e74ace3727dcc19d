/*
 * Reads and decodes a JPEG into picture_, then opens a borderless, topmost, layered tool window of
 * exactly that size, centred on the primary screen, and fades it in before returning. Painting
 * draws the bitmap at the origin, and a left click destroys the window.
 */
#include "authoring/dialogs/splash.h"

#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"

namespace px {

bool Splash::Show(const std::string& picture_path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(picture_path, &bytes) || !DecodeJpeg(bytes.data(), bytes.size(), &picture_, &error))
    return false;
  const int w = picture_.Width(), h = picture_.Height();
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  if (!CreateWindowOf(ui::kFormClass, WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP, "Logo", x, y, w,
                      h, nullptr, 0))
    return false;
  // Alpha 0 comes first, so the window is invisible when it is first shown and painted.
  SetLayeredWindowAttributes(hwnd_, 0, 0, LWA_ALPHA);
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd_);
  // Fifty-one steps of 5 up to 255, each one repainting, with no pause between them. The Sleep
  // then holds the fully opaque picture for 300 ms.
  for (int alpha = 5; alpha <= 255; alpha += 5) {
    SetLayeredWindowAttributes(hwnd_, 0, BYTE(alpha), LWA_ALPHA);
    UpdateWindow(hwnd_);
  }
  Sleep(300);
  return true;
}

LRESULT Splash::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT: {
      PaintDC dc(hwnd_);
      DrawBitmap(dc.Get(), 0, 0, picture_);
      return 0;
    }
    case WM_LBUTTONDOWN:
      DestroyWindow(hwnd_);
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace px
