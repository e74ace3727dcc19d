/*
 * Turns popup menu items into owner-drawn ones and answers the measure and draw requests for them.
 * MakeMenuOwnerDrawn must run first: it sets MFT_OWNERDRAW and puts each text back, which
 * MeasureMenuItem and DrawMenuItem later read by finding the item's command anywhere in the menu
 * tree. Command 0 gets no text and is drawn as an etched line.
 */
#include "win/owner_drawn_menu.h"

#include <string>

#include "player/core/menus/menu_item_size.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

constexpr int kTextMax = 127;
const COLORREF kSelection = RGB(193, 210, 237);
const COLORREF kGrayedSelection = RGB(240, 240, 240);
const COLORREF kShortcut = RGB(0, 0, 128);
const COLORREF kDefaultLabel = RGB(0, 0, 255);

std::string ItemTextByPosition(HMENU menu, int position) {
  char text[kTextMax + 1] = {};
  // Texts longer than kTextMax bytes are cut; an item that is not found leaves the zeroed buffer
  // empty.
  GetMenuStringA(menu, UINT(position), text, sizeof text, MF_BYPOSITION);
  return text;
}

// Items are found by command; search the submenus too, since the owner hands over the
// top popup whatever submenu the item lives in.
bool FindItem(HMENU menu, UINT id, HMENU* owner, int* position) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    // An item that opens a submenu is known by the submenu's handle.
    const bool match = sub ? UINT(reinterpret_cast<UINT_PTR>(sub)) == id : GetMenuItemID(menu, i) == id;
    if (match) {
      *owner = menu;
      *position = i;
      return true;
    }
    // Depth first: a submenu is searched before the items after it, so the first match in that
    // order wins.
    if (sub && FindItem(sub, id, owner, position)) return true;
  }
  return false;
}


std::string ItemText(HMENU menu, UINT id) {
  // Command 0 is shared by every separator, so it cannot pick out one item.
  if (id == 0) return std::string();
  HMENU owner = nullptr;
  int position = 0;
  if (!FindItem(menu, id, &owner, &position)) return std::string();
  return ItemTextByPosition(owner, position);
}

void ConvertItem(HMENU menu, int position) {
  std::string text = ItemTextByPosition(menu, position);
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  GetMenuItemInfoA(menu, UINT(position), TRUE, &info);
  info.fMask = MIIM_FTYPE;
  // Separators stay recognisable by their command 0; every item keeps its text where
  // GetMenuString can still read it.
  info.fType = (info.fType & ~MFT_STRING) | MFT_OWNERDRAW;
  SetMenuItemInfoA(menu, UINT(position), TRUE, &info);
  MENUITEMINFOA text_info{};
  text_info.cbSize = sizeof text_info;
  text_info.fMask = MIIM_STRING;
  text_info.dwTypeData = const_cast<char*>(text.c_str());
  // The string is set after the type so GetMenuString can still read it when measuring and
  // drawing; an empty text is not set.
  if (!text.empty()) SetMenuItemInfoA(menu, UINT(position), TRUE, &text_info);
}

void ConvertAll(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) ConvertItem(menu, i);
}

void Outline(HDC dc, const RECT& r) {
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  LineTo(dc, r.right, r.bottom);
  LineTo(dc, r.left, r.bottom);
  LineTo(dc, r.left, r.top);
}

void DrawCheckImage(HDC dc, int x, int y, HINSTANCE instance, int resource) {
  // Loaded on every draw and freed when the wrapper leaves scope; a missing resource draws
  // nothing.
  UniqueBitmap image(static_cast<HBITMAP>(LoadImageA(instance, MAKEINTRESOURCEA(resource), IMAGE_BITMAP, 0, 0, 0)));
  if (!image) return;
  MemoryDC mem(dc);
  SelectGuard select(mem.Get(), image.Get());
  BitBlt(dc, x, y, 16, 16, mem.Get(), 0, 0, SRCCOPY);
}

}  // namespace

void MakeMenuOwnerDrawn(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  if (count <= 0) return;
  // The menu's own items are converted only when its first item opens no submenu; the items of
  // each direct submenu always are.
  if (!GetSubMenu(menu, 0)) ConvertAll(menu);  // a popup: its own items too
  for (int i = 0; i < count; ++i) {
    HMENU sub = GetSubMenu(menu, i);
    if (!sub) continue;
    ConvertAll(sub);
    // One level deeper only for a submenu whose first item is a plain item.
    if (GetMenuItemCount(sub) > 0 && !GetSubMenu(sub, 0)) {
      for (int j = 0; j < GetMenuItemCount(sub); ++j)
        if (HMENU deeper = GetSubMenu(sub, j)) ConvertAll(deeper);
    }
  }
}

void MeasureMenuItem(HMENU menu, MEASUREITEMSTRUCT* item) {
  // The width and height of "A" in the GUI font, with the text length and the menu bar height,
  // give the item's size.
  HDC screen = GetDC(nullptr);
  SIZE a{};
  {
    SelectGuard font(screen, GetStockObject(DEFAULT_GUI_FONT));
    GetTextExtentPoint32A(screen, "A", 1, &a);
  }
  ReleaseDC(nullptr, screen);
  std::string text = ItemText(menu, item->itemID);
  MenuItemSize size = MeasureMenuItemSize(int(item->itemID), text.size(), a.cx, a.cy, GetSystemMetrics(SM_CYMENU));
  item->itemWidth = UINT(size.width);
  item->itemHeight = UINT(size.height);
}

void FillMenuRect(HDC dc, const RECT& rect, COLORREF colour) {
  SetBkColor(dc, colour);
  // ETO_OPAQUE with no text fills the rectangle with the background colour without needing a
  // brush.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
}

void DrawMenuItem(HMENU menu, const DRAWITEMSTRUCT* item, HINSTANCE instance, int check_image) {
  HDC dc = item->hDC;
  const RECT& rc = item->rcItem;
  const UINT id = item->itemID;
  const bool selected = item->itemState & ODS_SELECTED;
  const bool checked = item->itemState & ODS_CHECKED;
  const bool grayed = item->itemState & (ODS_GRAYED | ODS_DISABLED);
  // The default item is asked of the menu: not every system passes ODS_DEFAULT to owner draw.
  HMENU owner = nullptr;
  int position = 0;
  bool is_default = (item->itemState & ODS_DEFAULT) != 0;
  if (id != 0 && FindItem(menu, id, &owner, &position)) {
    is_default = is_default || GetMenuDefaultItem(owner, FALSE, 0) == id;
  }
  std::string text = ItemText(menu, id);

  if (selected && checked) {
    // A selected checked item is highlighted only when menus share the button-face colour;
    // otherwise its rectangle is left unfilled.
    if (GetSysColor(COLOR_MENU) == GetSysColor(COLOR_BTNFACE)) {
      // The highlight starts at x 18, past the check image, rather than at the item's left edge.
      RECT r{18, rc.top + 1, rc.right - 2, rc.bottom - 2};
      FillMenuRect(dc, r, grayed ? kGrayedSelection : kSelection);
      Outline(dc, r);
    }
  } else if (selected) {
    RECT r{rc.left + 1, rc.top, rc.right - 2, rc.bottom - 1};
    if (!grayed) {
      FillMenuRect(dc, r, kSelection);
      Outline(dc, r);
    } else if (id != 0) {
      FillMenuRect(dc, r, kGrayedSelection);
      Outline(dc, r);
    }
  } else {
    UniqueBrush brush(CreateSolidBrush(GetSysColor(COLOR_MENU)));
    FillRect(dc, &rc, brush.Get());
  }

  SetBkMode(dc, TRANSPARENT);
  // Text starts 20 pixels in; the check image goes 18 pixels left of it, so a 16-pixel image spans
  // rc.left + 2 to rc.left + 18.
  RECT draw{rc.left + 20, rc.top + 3, rc.right - 8, rc.bottom};
  SelectGuard font(dc, GetStockObject(DEFAULT_GUI_FONT));
  if (checked) DrawCheckImage(dc, draw.left - 18, draw.top - 2, instance, check_image);

  size_t tab = text.find('\t');
  std::string label = text.substr(0, tab);
  // "Open\tCtrl+O" gives label "Open" and a right-aligned shortcut "Ctrl+O"; a trailing tab gives
  // no shortcut.
  if (tab != std::string::npos && tab + 1 < text.size()) {
    std::string shortcut = text.substr(tab + 1);
    SetTextColor(dc, grayed ? GetSysColor(COLOR_GRAYTEXT) : kShortcut);
    DrawTextA(dc, shortcut.c_str(), int(shortcut.size()), &draw, DT_RIGHT);
  }
  SetTextColor(dc, grayed ? GetSysColor(COLOR_GRAYTEXT) : is_default ? kDefaultLabel : GetSysColor(COLOR_MENUTEXT));
  DrawTextA(dc, label.c_str(), int(label.size()), &draw, DT_LEFT | DT_TOP);

  if (id == 0) {
    // A separator has no text, so only a 2-pixel etched line across the top of the text area is
    // drawn.
    RECT edge{draw.left, draw.top, draw.right, draw.top + 2};
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_TOP);
  }
}

}  // namespace px
