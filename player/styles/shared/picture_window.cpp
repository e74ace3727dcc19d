// The picture window "Draw": paints the current picture, tiles the background, drives the
// slide show from its two timers and advances on a click.
#include "player/styles/shared/player_app.h"
#include "win/dib_draw.h"

namespace px {
namespace {

void OnCreate(HWND window) {
  SlideState& s = App().slides;
  LoadBackgroundEntry(s);
  const PackageOptions& o = s.Options();
  s.fitted_flag = true;
  s.fixed_size = s.scrollable = s.move_mode = false;
  s.rim = o.rim;
  s.effects_on = o.effects_on;
  s.show_commentary = o.show_commentary;
}

void OnPaint(HWND window) {
  SlideState& s = App().slides;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  if (!s.painting_off) DrawBitmap(dc, s.x0, s.y0, s.Displayed());
  EndPaint(window, &ps);
}

void OnEraseBackground(HWND window, HDC dc) {
  RECT rc;
  GetClientRect(window, &rc);
  TileBackground(dc, App().slides, rc);
}

void OnTimer(HWND window, UINT_PTR id) {
  SlideState& s = App().slides;
  if (id == kFirstPictureTimer) {
    SendMessage(window, WM_LBUTTONDOWN, 0, 0);
    KillTimer(window, kFirstPictureTimer);
    s.effect_style = s.Options().effect_style;
  } else if (id == kSlideTimer) {
    // A tick always advances the show, even in move mode.
    const bool move = s.move_mode;
    s.move_mode = false;
    SendMessage(window, WM_LBUTTONDOWN, 0, 0);
    s.move_mode = move;
  }
}

}  // namespace

LRESULT CALLBACK PictureWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SlideState& s = App().slides;
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      ExitProcess(0);
    case WM_SIZE:
      if (s.window_dc) FitAndRedraw(window, s);
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      OnEraseBackground(window, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_TIMER:
      OnTimer(window, wparam);
      return 0;
    case WM_LBUTTONDOWN:
      if (!s.move_mode) ShowNextSlide(window, s);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
