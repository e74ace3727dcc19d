// The page links (bold labels that switch pages) and the small pictures beside them: each
// picture acts as its link (click, hover, hint).
#include <windows.h>

#include "authoring/main/authoring_ids.h"
#include "authoring/main/main_window.h"

namespace px {
namespace ids = authoring_ids;
namespace {

constexpr int kLinkHeight = 16, kLinkPictureSize = 16;

}  // namespace

HWND MainWindow::AddPageLink(HWND parent, const char* text, int x, int y, int w, unsigned id) {
  HWND link = ui::CreateLabel(parent, text, x, y, w, kLinkHeight, id, SS_NOTIFY | SS_LEFTNOWORDWRAP);
  bold_labels_.push_back(link);
  return link;
}

HWND MainWindow::AddLinkPicture(HWND parent, int x, int y, unsigned id) {
  return ui::CreateControl(parent, "STATIC", "", SS_OWNERDRAW | SS_NOTIFY, x, y, kLinkPictureSize, kLinkPictureSize,
                           id);
}

HWND MainWindow::LinkLabelOf(HWND window) const {
  if (!window) return nullptr;
  if (IsLink(window)) return window;
  const unsigned link = ids::LinkOfPicture(unsigned(GetDlgCtrlID(window)));
  return link ? GetDlgItem(GetParent(window), int(link)) : nullptr;
}

// A blue button with a white arrow pointing onwards.
void MainWindow::DrawLinkPicture(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  UniqueBrush blue(CreateSolidBrush(RGB(40, 100, 210)));
  UniquePen rim(CreatePen(PS_SOLID, 1, RGB(0, 40, 140)));
  {
    SelectGuard brush(dc, blue.Get()), pen(dc, rim.Get());
    RoundRect(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 5, 5);
  }
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const POINT arrow[] = {{cx - 2, cy - 4}, {cx + 3, cy}, {cx - 2, cy + 4}};
  SelectGuard brush(dc, GetStockObject(WHITE_BRUSH)), pen(dc, GetStockObject(WHITE_PEN));
  Polygon(dc, arrow, 3);
}

}  // namespace px
