// The owner-drawn list of icon files in the EXE and the screensaver option windows: rows
// 52 pixels high, each showing its icon at 48 x 48, 32 pixels in from the left and 2 down.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace px {

class IconListBox {
 public:
  IconListBox() = default;
  ~IconListBox();
  IconListBox(const IconListBox&) = delete;
  IconListBox& operator=(const IconListBox&) = delete;

  // Fills the list box (LBS_OWNERDRAWFIXED) and selects `selected`, or the first row when
  // that is not a row.
  void Attach(HWND list, const std::vector<std::string>& paths, int selected);
  // The selected row, -1 for none.
  int Selected() const;
  // Draws a row when the item is this list's; false otherwise.
  bool Draw(const DRAWITEMSTRUCT& item) const;
  // A dialog procedure's answer to WM_DRAWITEM: TRUE when the row was this list's.
  INT_PTR DrawInDialog(HWND dialog, LPARAM draw_item) const;

 private:
  HWND list_ = nullptr;
  std::vector<HICON> icons_;  // null for a file that cannot be read as an icon
};

}  // namespace px
