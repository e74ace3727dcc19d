// The magnifier: a round, always-on-top lens that shows a square of the displayed picture
// enlarged. It runs its own modal loop without an owner, so the picture window stays
// usable and feeds it from its mouse moves.
#include <windowsx.h>

#include "player/core/dialogs/magnifier_square.h"
#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/player_dialogs.h"
#include "win/dib_draw.h"

namespace px {
namespace {

constexpr int kLensWidth = 200, kLensHeight = 200;

struct Lens {
  bool open = false;
  HWND window = nullptr;
  HDC dc = nullptr;  // kept while the lens is open
  int side = 100;    // the source square, in picture pixels
  DialogHost host;
};

Lens& TheLens() {
  static Lens lens;
  return lens;
}

// Draws the square of the displayed bitmap under the point (x, y) of the screen, held
// inside the bitmap, over the whole lens. The picture window shows the bitmap at
// (picture_left + x0, picture_top + y0).
void DrawSquareAt(int x, int y, int picture_left, int picture_top) {
  Lens& lens = TheLens();
  if (!lens.dc || !lens.host.slides) return;
  const SlideState& s = *lens.host.slides;
  const Bitmap24& b = s.Displayed();
  const LensSource square = MagnifierSourceSquare(x, y, picture_left + s.x0, picture_top + s.y0, b.Width(),
                                                  b.Height(), lens.side);
  if (square.side <= 0) return;
  RECT client;
  GetClientRect(lens.window, &client);
  DrawBitmapStretched(lens.dc, client, b, Rect{square.x, square.y, square.side, square.side});
}

// The square under the lens's own top-left corner.
void DrawUnderLens() {
  Lens& lens = TheLens();
  RECT l, p;
  GetWindowRect(lens.window, &l);
  GetWindowRect(lens.host.picture, &p);
  DrawSquareAt(l.left, l.top, p.left, p.top);
}

void EndLens(HWND window) {
  TheLens().open = false;
  EndDialog(window, 1);
}

INT_PTR CALLBACK MagnifierProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Lens& lens = TheLens();
  switch (message) {
    case WM_INITDIALOG:
      SetWindowPos(window, HWND_TOPMOST, 0, 0, kLensWidth, kLensHeight, SWP_HIDEWINDOW);
      SetWindowRgn(window, CreateRoundRectRgn(0, 0, kLensWidth, kLensHeight, kLensWidth, kLensHeight), TRUE);
      lens.window = window;
      lens.dc = GetDC(window);
      ShowWindow(window, SW_SHOW);
      SetFocus(lens.host.picture);
      lens.open = true;
      return FALSE;
    case WM_WINDOWPOSCHANGING:
      if (lens.open) DrawUnderLens();
      return FALSE;
    case WM_ERASEBKGND:
      DrawUnderLens();
      SetWindowLongPtrA(window, DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_LBUTTONDOWN:
      ReleaseCapture();
      SendMessageA(window, WM_SYSCOMMAND, 0xF012, 0);
      return TRUE;
    case WM_RBUTTONDOWN:
      lens.side = NextLensSquare(lens.side);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndLens(window);
      return TRUE;
    case WM_CLOSE:
      lens.open = false;
      return FALSE;
    case WM_DESTROY:
      if (lens.dc) ReleaseDC(window, lens.dc);
      lens.dc = nullptr;
      lens.window = nullptr;
      lens.open = false;
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void OpenMagnifier(const DialogHost& host) {
  Lens& lens = TheLens();
  if (lens.open || lens.window) return;
  lens.host = host;
  DialogBoxParamA(host.instance, MAKEINTRESOURCEA(IDD_MAGNIFIER), nullptr, MagnifierProc, 0);
}

bool MagnifierOpen() { return TheLens().open; }

void FeedMagnifier(const DialogHost& host, int pointer_x, int pointer_y) {
  Lens& lens = TheLens();
  if (!lens.open) return;
  // In the picture window's own coordinates: the square under the pointer.
  DrawSquareAt(pointer_x, pointer_y, 0, 0);
}

void CloseMagnifier() {
  Lens& lens = TheLens();
  if (!lens.open || !lens.window) return;
  EndLens(lens.window);
  PostMessageA(lens.window, WM_NULL, 0, 0);  // wakes the lens's loop so that it ends now
}

}  // namespace px
