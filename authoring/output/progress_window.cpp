/*
 * Paints the build progress window itself rather than with child controls. Show resets the build
 * gauge and hides the thumbnail gauge, and SetBuild and SetThumbnails store a position and
 * maximum; each of these repaints at once through Redraw. Paint fills the whole client area every
 * time with the title strip and the build gauge below it. Once SetThumbnails has been called since
 * the last Show, it also draws a thumbnail gauge kThumbnailGaugeHeight pixels high at the bottom.
 * The window refuses activation, so showing it or clicking it leaves the focus with its owner.
 */
#include "authoring/output/progress_window.h"

#include <algorithm>

#include "win/gdi_handles.h"

namespace px {
namespace {

constexpr COLORREF kGround = RGB(233, 243, 233);
constexpr COLORREF kTitleGround = RGB(255, 210, 83);
constexpr COLORREF kGaugeFill = RGB(0, 0, 128);
constexpr COLORREF kThumbnailGround = RGB(192, 192, 192);
constexpr COLORREF kThumbnailFill = RGB(100, 149, 237);  // light enough for the black text

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  UniqueBrush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.Get());
}

void Frame(HDC dc, const RECT& r) {
  UniqueBrush black(CreateSolidBrush(RGB(0, 0, 0)));
  FrameRect(dc, &r, black.Get());
}

// The filled part of a gauge inside its one-pixel frame.
RECT FilledPart(const RECT& r, int position, int maximum) {
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  const int width = std::max<int>(0, inner.right - inner.left);
  // Multiplies in int64_t so that width times position cannot overflow, clamps position to
  // 0..maximum, and fills nothing when maximum is 0 or less. Example: a frame 346 wide has 344
  // inner pixels, and position 3 of 4 fills 344*3/4 = 258 of them.
  const int done = maximum > 0 ? int(int64_t(width) * std::clamp(position, 0, maximum) / maximum) : 0;
  inner.right = inner.left + done;
  return inner;
}

}  // namespace

bool ProgressWindow::Create(HWND owner) {
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  return CreateWindowOf(ui::kFormClass, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WS_POPUP, "Progress", x, y, kWidth,
                        kHeight, owner, 0);
}

void ProgressWindow::Show(int maximum) {
  build_ = Gauge{0, maximum};
  thumbnails_shown_ = false;
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
  Redraw();
}

void ProgressWindow::Hide() { ShowWindow(hwnd_, SW_HIDE); }

void ProgressWindow::SetBuild(int position, int maximum) {
  build_ = Gauge{position, maximum};
  Redraw();
}

void ProgressWindow::SetThumbnails(int position, int maximum) {
  thumbnails_ = Gauge{position, maximum};
  thumbnails_shown_ = true;
  Redraw();
}

void ProgressWindow::Redraw() {
  // FALSE because WM_ERASEBKGND is answered without erasing and Paint covers every pixel.
  // UpdateWindow then paints now rather than waiting for the message loop.
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
}

void ProgressWindow::Paint(HDC dc) const {
  RECT client;
  GetClientRect(hwnd_, &client);
  FillSolid(dc, client, kGround);
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SelectGuard font_guard(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));

  RECT title{0, 0, client.right, kTitleHeight};
  FillSolid(dc, title, kTitleGround);
  Frame(dc, title);
  RECT title_text{title.left + 6, title.top, title.right, title.bottom};
  DrawTextA(dc, "Progress ....", -1, &title_text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

  const int gauges_bottom = thumbnails_shown_ ? client.bottom - kThumbnailGaugeHeight : client.bottom;
  // Starts one pixel up so that the build gauge's top frame line lies on the title strip's bottom
  // line.
  RECT build{0, kTitleHeight - 1, client.right, gauges_bottom};
  FillSolid(dc, build, RGB(255, 255, 255));
  Frame(dc, build);
  FillSolid(dc, FilledPart(build, build_.position, build_.maximum), kGaugeFill);

  if (thumbnails_shown_) {
    RECT thumbs{0, gauges_bottom, client.right, client.bottom};
    FillSolid(dc, thumbs, kThumbnailGround);
    FillSolid(dc, FilledPart(thumbs, thumbnails_.position, thumbnails_.maximum), kThumbnailFill);
    Frame(dc, thumbs);
    DrawTextA(dc, "Create Thumbnail ...", -1, &thumbs, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

LRESULT ProgressWindow::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(hwnd_);
      Paint(dc.Get());
      return 0;
    }
    case WM_MOUSEACTIVATE:
      // Clicking the window does not activate it, so the owner keeps the focus during a build.
      return MA_NOACTIVATE;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace px
