// One table of the main window's commands, from which the menu bar's menus, the toolbar
// and the keyboard accelerators are all built.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace px::ui {

struct Command {
  UINT id = 0;              // 0: a separator
  std::string menu_text;    // as the menu shows it ("" for a toolbar-only entry)
  int image = -1;           // index in the table's image list; -1 for none
  bool hidden = false;      // in the table but not shown in the menu
};

struct MenuColumn {
  std::string title;        // "&File"
  std::vector<Command> items;
};

struct ToolButton {
  UINT id = 0;              // 0: a separator
  std::string text;
  int image = -1;           // index in the toolbar's image list; -1 for none
};

struct CommandTable {
  std::vector<MenuColumn> menus;
  std::vector<ToolButton> toolbar;

  // The menu column that holds a command (hidden entries count); columns.size() for none.
  size_t ColumnOf(UINT id) const;
};

// The popup menus of the menu bar, one per column (owned by the caller: DestroyMenu).
// An item with an image has it drawn by its owner window: see MeasureMenuImage.
std::vector<HMENU> BuildMenus(const CommandTable& table);
// Buttons of a toolbar (a toolbar window of the common controls) with their texts and,
// when the toolbar has an image list, their images.
void FillToolbar(HWND toolbar, const std::vector<ToolButton>& buttons);

// 16 x 16 images with light grey (192, 192, 192) as the transparent ground, from a bitmap
// resource of the program; nullptr when it cannot be loaded. The caller destroys it.
HIMAGELIST LoadImageStrip(int bitmap_resource);
// The owner window's answers for a menu item's image (WM_MEASUREITEM and WM_DRAWITEM of
// type ODT_MENU); false for a message about something else.
bool MeasureMenuImage(MEASUREITEMSTRUCT* item);
bool DrawMenuImage(const DRAWITEMSTRUCT& item, HIMAGELIST images);
// Alt plus each column's mnemonic opens that column: command `open_menu_base` + column.
HACCEL BuildAccelerators(const CommandTable& table, UINT open_menu_base);

// The mnemonic letter of a caption ("&File" gives 'F'), 0 without one.
char MnemonicOf(const std::string& caption);

}  // namespace px::ui
