#include "authoring/ui/command_table.h"

#include <commctrl.h>

#include <cctype>

namespace px::ui {

char MnemonicOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return char(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

size_t CommandTable::ColumnOf(UINT id) const {
  for (size_t i = 0; i < menus.size(); ++i)
    for (const Command& c : menus[i].items)
      if (c.id == id && id != 0) return i;
  return menus.size();
}

std::vector<HMENU> BuildMenus(const CommandTable& table) {
  std::vector<HMENU> menus;
  for (const MenuColumn& column : table.menus) {
    HMENU menu = CreatePopupMenu();
    for (const Command& c : column.items) {
      if (c.hidden) continue;
      if (c.id == 0) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      else AppendMenuA(menu, MF_STRING, c.id, c.menu_text.c_str());
    }
    menus.push_back(menu);
  }
  return menus;
}

void FillToolbar(HWND toolbar, const std::vector<ToolButton>& buttons) {
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  std::vector<TBBUTTON> tb;
  for (const ToolButton& b : buttons) {
    TBBUTTON button{};
    if (b.id == 0) {
      button.fsStyle = BTNS_SEP;
      button.iBitmap = 6;
    } else {
      const std::string text_list = b.text + '\0';  // the toolbar copies a list ended by two zeros
      button.idCommand = int(b.id);
      button.fsState = TBSTATE_ENABLED;
      button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
      button.iBitmap = I_IMAGENONE;
      button.iString = INT_PTR(SendMessageA(toolbar, TB_ADDSTRINGA, 0, LPARAM(text_list.c_str())));
    }
    tb.push_back(button);
  }
  SendMessageA(toolbar, TB_ADDBUTTONSA, WPARAM(tb.size()), LPARAM(tb.data()));
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
}

HACCEL BuildAccelerators(const CommandTable& table, UINT open_menu_base) {
  std::vector<ACCEL> keys;
  for (size_t i = 0; i < table.menus.size(); ++i) {
    char m = MnemonicOf(table.menus[i].title);
    if (!m) continue;
    keys.push_back(ACCEL{BYTE(FALT | FVIRTKEY), WORD(m), WORD(open_menu_base + i)});
  }
  return keys.empty() ? nullptr : CreateAcceleratorTableA(keys.data(), int(keys.size()));
}

}  // namespace px::ui
