/*
 * Builds the control bar as a child panel holding two flat toolbars: one whose buttons are the
 * menu titles and drop the popup menus, and one with the image buttons of the command table.
 * Create makes the panel, the grip bitmap, the menus and both bars, in that order. WM_SIZE runs
 * Layout, which asks each bar for the width its buttons need and places them in bands. WM_PAINT
 * draws each band's frame and grip dots around the bars. Title commands open their popup here, and
 * every other command and notification, except the toolbar's custom draw, goes on to the owner.
 */
#include "authoring/ui/control_bar.h"

#include <commctrl.h>

namespace px::ui {
namespace {

// Child ids of the two bars inside the panel.
constexpr UINT kMenuBarId = 1, kToolbarId = 2;
constexpr COLORREF kToolbarColour = RGB(235, 233, 228);

// The 3 x 3 grip dot, rows from the top.
HBITMAP MakeGripBitmap() {
  // Indexed [y][x]: the first index is the row, as the SetPixel loop reads it.
  static const COLORREF kDot[3][3] = {
      {RGB(160, 160, 160), RGB(160, 160, 160), RGB(212, 208, 200)},
      {RGB(160, 160, 160), RGB(160, 160, 160), RGB(255, 255, 255)},
      {RGB(212, 208, 200), RGB(255, 255, 255), RGB(255, 255, 255)}};
  // Made compatible with the screen DC, not the memory DC: a fresh memory DC holds a 1 x 1
  // monochrome bitmap, and a bitmap compatible with it would lose the greys.
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 3);
  {
    // The inner block ends the memory DC and its selection before the screen DC is released and
    // the bitmap is returned.
    MemoryDC mem(screen);
    SelectGuard select(mem.Get(), bitmap);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) SetPixel(mem.Get(), x, y, kDot[y][x]);
  }
  ReleaseDC(nullptr, screen);
  return bitmap;
}

HWND MakeToolbar(HWND parent, UINT id) {
  // CCS_NORESIZE and CCS_NOPARENTALIGN stop the toolbar from sizing itself and docking at the
  // parent's top, so only MoveChild in Layout places it; it starts with zero size. TBSTYLE_LIST
  // puts button text beside the image.
  return CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                         WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NODIVIDER |
                             CCS_NOPARENTALIGN,
                         0, 0, 0, 0, parent, reinterpret_cast<HMENU>(UINT_PTR(id)), Instance(), nullptr);
}

}  // namespace

bool IsFlatMenuEnabled() {
  BOOL flat = FALSE;
  // True only when the call succeeds and the setting is on.
  return SystemParametersInfoA(0x1022 /* SPI_GETFLATMENU */, 0, &flat, 0) && flat > 0;
}

// The panel is made first because both bars are its children and take hwnd_ as their parent.
bool ControlBar::Create(HWND parent, HWND owner, const CommandTable& table, UINT open_menu_base, int images) {
  owner_ = owner;
  open_menu_base_ = open_menu_base;
  if (!CreateWindowOf(kPanelClass, 0, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, "", 0, 0, 0, 0, parent, 0))
    return false;
  grip_.Reset(MakeGripBitmap());
  menus_ = BuildMenus(table);
  menu_bar_ = MakeToolbar(hwnd_, kMenuBarId);
  std::vector<ToolButton> titles;
  // Title button i carries command open_menu_base + i: with base 100 and three menus, the commands
  // are 100, 101 and 102, and OnMessage subtracts the base to get the column back.
  for (size_t i = 0; i < table.menus.size(); ++i)
    titles.push_back(ToolButton{UINT(open_menu_base + i), table.menus[i].title});
  FillToolbar(menu_bar_, titles);
  // The menu titles show their hot keys always, not only after Alt is pressed.
  SendMessageA(menu_bar_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
  toolbar_ = MakeToolbar(hwnd_, kToolbarId);
  // The image list belongs to this object, and the toolbar only uses it; the destructor frees it.
  images_ = LoadImageStrip(images);
  SendMessageA(toolbar_, TB_SETIMAGELIST, 0, LPARAM(images_));
  FillToolbar(toolbar_, table.toolbar);
  return true;
}

// Runs before ~Window destroys the panel, so the toolbar normally still exists here; the IsWindow
// check covers a panel that was destroyed earlier.
ControlBar::~ControlBar() {
  for (HMENU m : menus_) DestroyMenu(m);
  // The toolbar only borrows the images.
  if (toolbar_ && IsWindow(toolbar_)) SendMessageA(toolbar_, TB_SETIMAGELIST, 0, 0);
  if (images_) ImageList_Destroy(images_);
}

int ControlBar::Height() const { return ControlBarHeight(2); }

void ControlBar::Layout() {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  auto width_of = [](HWND bar) {
    SIZE size{};
    // TB_GETMAXSIZE reports the total size of the bar's visible buttons, which is the width the
    // band must give it.
    SendMessageA(bar, TB_GETMAXSIZE, 0, LPARAM(&size));
    return int(size.cx);
  };
  const int menu_needed = width_of(menu_bar_), toolbar_needed = width_of(toolbar_);
  std::vector<Rect> bands = PlaceBands({menu_needed, toolbar_needed}, rc.right);
  // With the bars in two rows their widths follow the flat-menu setting.
  const BarWidths fixed =
      ConstrainedBarWidths(bands[0].y != bands[1].y, IsFlatMenuEnabled(), rc.right, menu_needed, toolbar_needed);
  if (fixed.changed) {
    bands[0].w = fixed.menu;
    bands[1].w = fixed.toolbar;
  }
  MoveChild(menu_bar_, bands[0]);
  MoveChild(toolbar_, bands[1]);
  // Erasing the whole panel clears frames and grips left at the bands' old places.
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void ControlBar::Paint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  const bool flat = IsFlatMenuEnabled();
  MemoryDC mem(dc);
  // The grip bitmap is selected once and blitted for every dot of both bars.
  SelectGuard keep(mem.Get(), grip_.Get());
  for (HWND bar : {menu_bar_, toolbar_}) {
    RECT br;
    GetWindowRect(bar, &br);
    // Two points turn the bar's screen rectangle into panel client coordinates.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&br), 2);
    const Rect frame = BandFrame(Rect{int(br.left), int(br.top), int(br.right - br.left), int(br.bottom - br.top)});
    RECT fr{frame.x, frame.y, frame.Right(), frame.Bottom()};
    // The raised edge is drawn only while the system uses flat menus.
    if (flat) DrawEdge(dc, &fr, BDR_RAISEDINNER, BF_RECT);
    const Rect grip = GripRect(frame);
    for (int top : GripDotTops(grip)) BitBlt(dc, grip.x + 1, top, 3, 3, mem.Get(), 0, 0, SRCCOPY);
  }
}

// The toolbar's own ground colour, under its (transparent) flat buttons.
LRESULT ControlBar::PaintToolbarGround(NMHDR* header) {
  // Fills the toolbar's client area with its own colour.
  auto* draw = reinterpret_cast<NMTBCUSTOMDRAW*>(header);
  const DWORD stage = draw->nmcd.dwDrawStage;
  // Item stages are left to the default drawing, so the buttons paint over the fill.
  if (stage != CDDS_PREERASE && stage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  RECT rc;
  GetClientRect(toolbar_, &rc);
  UniqueBrush ground(CreateSolidBrush(kToolbarColour));
  FillRect(draw->nmcd.hdc, &rc, ground.Get());
  // At pre-erase, skipping the default stops the toolbar from erasing the fill; at pre-paint, the
  // default goes on to draw the buttons.
  return stage == CDDS_PREERASE ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
}

// An out-of-range column does nothing. The title button stays pressed while TrackPopupMenu runs
// its modal loop, which returns only when the menu closes, and is released afterwards.
void ControlBar::OpenMenu(size_t column) {
  if (column >= menus_.size()) return;
  RECT r{};
  SendMessageA(menu_bar_, TB_GETRECT, WPARAM(open_menu_base_ + column), LPARAM(&r));
  // TB_GETRECT gives client coordinates, while TrackPopupMenu takes screen coordinates; the menu
  // opens under the title's bottom-left corner.
  MapWindowPoints(menu_bar_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  SendMessageA(menu_bar_, TB_PRESSBUTTON, WPARAM(open_menu_base_ + column), TRUE);
  // Choices from the menu reach owner_ as WM_COMMAND because owner_ is the menu's owner window.
  TrackPopupMenu(menus_[column], TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0, owner_, nullptr);
  SendMessageA(menu_bar_, TB_PRESSBUTTON, WPARAM(open_menu_base_ + column), FALSE);
}

LRESULT ControlBar::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_PAINT: {
      PaintDC dc(hwnd_);
      Paint(dc.Get());
      return 0;
    }
    case WM_COMMAND: {
      const UINT id = LOWORD(wparam);
      // Only the commands of the title buttons, base to base + menu count - 1, are handled here.
      if (id >= open_menu_base_ && id < open_menu_base_ + menus_.size()) {
        OpenMenu(id - open_menu_base_);
        return 0;
      }
      return SendMessageA(owner_, msg, wparam, lparam);
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      // Only the image toolbar's custom draw is answered here; the menu bar's custom draw goes to
      // the owner like every other notification.
      if (header->hwndFrom == toolbar_ && header->code == NM_CUSTOMDRAW) return PaintToolbarGround(header);
      return SendMessageA(owner_, msg, wparam, lparam);
    }
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace px::ui
