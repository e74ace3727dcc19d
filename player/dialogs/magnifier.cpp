// The magnifier: a round, always-on-top lens that shows a square of the displayed picture
// enlarged. It runs its own modal loop without an owner, so the picture window stays
// usable and feeds it from its mouse moves.
#include <windowsx.h>

#include "player/core/dialogs/pending_rules.h"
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

// Draws the side x side square of the displayed bitmap at (sx, sy) over the whole lens.
void DrawSquare(int sx, int sy) {
  Lens& lens = TheLens();
  if (!lens.dc || !lens.host.slides) return;
  RECT client;
  GetClientRect(lens.window, &client);
  DrawBitmapStretched(lens.dc, client, lens.host.slides->Displayed(), Rect{sx, sy, lens.side, lens.side});
}

// The square under the lens's own top-left corner, held inside the picture.
void DrawUnderLens() {
  Lens& lens = TheLens();
  const SlideState& s = *lens.host.slides;
  RECT l, p;
  GetWindowRect(lens.window, &l);
  GetWindowRect(lens.host.picture, &p);
  const Bitmap24& b = s.Displayed();
  DrawSquare(MagnifierSourceStart(l.left, p.left, s.x0, b.Width(), lens.side),
             MagnifierSourceStart(l.top, p.top, s.y0, b.Height(), lens.side));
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
      if (lens.side == 100) lens.side = 50;
      else if (lens.side == 50) lens.side = 125;
      else if (lens.side == 125) lens.side = 100;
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
  const SlideState& s = *host.slides;
  const Bitmap24& b = s.Displayed();
  DrawSquare(MagnifierSourceStart(pointer_x, 0, s.x0, b.Width(), lens.side),
             MagnifierSourceStart(pointer_y, 0, s.y0, b.Height(), lens.side));
}

void CloseMagnifier() {
  Lens& lens = TheLens();
  if (!lens.open || !lens.window) return;
  EndLens(lens.window);
  PostMessageA(lens.window, WM_NULL, 0, 0);  // wakes the lens's loop so that it ends now
}

}  // namespace px
