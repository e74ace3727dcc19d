// The frame window "MXS": owner of the picture window, the text toolbar and the
// thumbnail strip, which it lays out on every size change.
#include "player/styles/shared/player_app.h"

namespace px {

void LayOutChildren(HWND frame) {
  PlayerApp& app = App();
  RECT rc;
  GetClientRect(frame, &rc);
  const int x0 = 0, y0 = 0, x1 = rc.right, y1 = rc.bottom;
  const int ih = y1 - y0;
  const int tw = app.style.has_toolbar ? app.toolbar_width : 0;
  const int sh = app.style.has_strip ? app.strip_height : 0;
  if (ih > 570) {
    // Tall: the strip runs under both, the toolbar stands above it.
    if (app.picture) MoveWindow(app.picture, x0, y0, x1 - x0 - tw, ih - sh, TRUE);
    if (app.strip) MoveWindow(app.strip, x0, y1 - sh, x1 - x0, sh, TRUE);
    if (app.toolbar) MoveWindow(app.toolbar, x1 - tw, y0, tw, ih - sh, TRUE);
  } else {
    if (app.picture) MoveWindow(app.picture, x0, y0, x1 - x0 - tw, ih - sh, TRUE);
    if (app.strip) MoveWindow(app.strip, x0, y1 - sh, x1 - x0 - tw, sh, TRUE);
    if (app.toolbar) MoveWindow(app.toolbar, x1 - tw, y0, tw, ih, TRUE);
  }
}

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      LayOutChildren(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the children cover the client area
    case WM_KEYDOWN:
      if (App().picture) SendMessage(App().picture, message, wparam, lparam);
      return 0;
    case WM_DESTROY:
      // Closing the frame ends the player at once.
      ExitProcess(0);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// The toolbar and the strip tile the background so that the pattern of the picture
// window runs on across their edges.
namespace {
void PaintContinuedBackground(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT rc;
  GetClientRect(window, &rc);
  POINT origin{0, 0};
  MapWindowPoints(window, App().picture, &origin, 1);
  TileBackground(dc, App().slides, rc, origin.x, origin.y);
  EndPaint(window, &ps);
}
}  // namespace

LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      PaintContinuedBackground(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK StripWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      PaintContinuedBackground(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
