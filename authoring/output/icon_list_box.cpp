/*
 * Attach loads one icon per path and adds a row whose data is that icon's index; Draw paints a
 * row's icon by its item number, and the destructor frees every icon that loaded.
 */
#include "authoring/output/icon_list_box.h"

#include "builder/icon_list.h"

namespace px {
namespace {

constexpr int kRowHeight = 52, kIconSize = 48, kIconLeft = 32, kIconTop = 2;

}  // namespace

// Unreadable files left null entries, which are skipped.
IconListBox::~IconListBox() {
  for (HICON icon : icons_)
    if (icon) DestroyIcon(icon);
}

void IconListBox::Attach(HWND list, const std::vector<std::string>& paths, int selected) {
  list_ = list;
  // The row height of a fixed owner-drawn list is asked for before the dialog procedure
  // has its data, so it is set here.
  SendMessageA(list, LB_SETITEMHEIGHT, 0, kRowHeight);
  for (const auto& path : paths) {
    icons_.push_back(static_cast<HICON>(
        LoadImageA(nullptr, path.c_str(), IMAGE_ICON, kIconSize, kIconSize, LR_LOADFROMFILE)));
    // Rows are added in path order, so a row's number matches its icon's place in icons_, which
    // Draw relies on.
    SendMessageA(list, LB_ADDSTRING, 0, LPARAM(icons_.size() - 1));  // an owner-drawn row's data: its index
  }
  if (!paths.empty()) SendMessageA(list, LB_SETCURSEL, WPARAM(IconListSelection(selected, int(paths.size()))), 0);
}

int IconListBox::Selected() const {
  return list_ ? int(SendMessageA(list_, LB_GETCURSEL, 0, 0)) : -1;
}

bool IconListBox::Draw(const DRAWITEMSTRUCT& item) const {
  if (item.hwndItem != list_) return false;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // An item number past icons_ (an empty list's focus item is -1, huge as unsigned) or an icon
  // that did not load gets only the background.
  if (item.itemID < icons_.size() && icons_[item.itemID])
    DrawIconEx(item.hDC, item.rcItem.left + kIconLeft, item.rcItem.top + kIconTop, icons_[item.itemID], kIconSize,
               kIconSize, 0, nullptr, DI_NORMAL);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
  return true;
}

INT_PTR IconListBox::DrawInDialog(HWND dialog, LPARAM draw_item) const {
  if (!Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(draw_item))) return FALSE;
  // A dialog procedure answers WM_DRAWITEM through DWLP_MSGRESULT; TRUE there tells the list the
  // row was drawn.
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

}  // namespace px
