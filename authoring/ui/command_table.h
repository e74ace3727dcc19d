// One table of the main window's commands, from which the menu bar's menus, the toolbar
// and the keyboard accelerators are all built.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace px::ui {

struct Command {
  UINT id = 0;              // 0: a separator
  std::string menu_text;    // as the menu shows it ("" for a toolbar-only entry)
  bool hidden = false;      // in the table but not shown in the menu
};

struct MenuColumn {
  std::string title;        // "&File"
  std::vector<Command> items;
};

struct ToolButton {
  UINT id = 0;              // 0: a separator
  std::string text;
};

struct CommandTable {
  std::vector<MenuColumn> menus;
  std::vector<ToolButton> toolbar;

  // The menu column that holds a command (hidden entries count); columns.size() for none.
  size_t ColumnOf(UINT id) const;
};

// The popup menus of the menu bar, one per column (owned by the caller: DestroyMenu).
std::vector<HMENU> BuildMenus(const CommandTable& table);
// Buttons of a text toolbar (a toolbar window of the common controls).
void FillToolbar(HWND toolbar, const std::vector<ToolButton>& buttons);
// Alt plus each column's mnemonic opens that column: command `open_menu_base` + column.
HACCEL BuildAccelerators(const CommandTable& table, UINT open_menu_base);

// The mnemonic letter of a caption ("&File" gives 'F'), 0 without one.
char MnemonicOf(const std::string& caption);

}  // namespace px::ui
