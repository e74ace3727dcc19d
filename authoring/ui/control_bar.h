// The control bar at the top of the main window: a band with the menu bar and a band with
// the toolbar, each with its painted frame and grip.
#pragma once

#include <windows.h>

#include <vector>

#include "authoring/ui/command_table.h"
#include "authoring/ui/window.h"
#include "win/gdi_handles.h"

namespace px::ui {

class ControlBar : public Window {
 public:
  // Commands of the menus and the toolbar go to `owner`. Menu columns open with the
  // commands open_menu_base + column (from the toolbar buttons or the accelerators). The
  // table's image numbers index the 16 x 16 images of the bitmap resource `images`.
  bool Create(HWND parent, HWND owner, const CommandTable& table, UINT open_menu_base, int images);
  ~ControlBar() override;
  int Height() const;
  void OpenMenu(size_t column);
  HMENU Menu(size_t column) const { return column < menus_.size() ? menus_[column] : nullptr; }
  HWND Toolbar() const { return toolbar_; }
  // The images of the menus' items and the toolbar's buttons.
  HIMAGELIST Images() const { return images_; }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  void Layout();
  void Paint(HDC dc);
  LRESULT PaintToolbarGround(NMHDR* header);

  HWND owner_ = nullptr;
  HWND menu_bar_ = nullptr, toolbar_ = nullptr;
  std::vector<HMENU> menus_;
  UINT open_menu_base_ = 0;
  HIMAGELIST images_ = nullptr;
  UniqueBitmap grip_;  // made once: painting loads nothing
};

// True when the system draws flat menus (then bands get a raised edge).
bool IsFlatMenuEnabled();

}  // namespace px::ui
