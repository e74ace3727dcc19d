/*
 * Turns a CommandTable into the main window's menus, toolbar buttons and Alt-key accelerators.
 * Image items in the menus are drawn by their owner, using an image list loaded from a strip of 16
 * x 16 images. A menu item stores its image index as its item data. The owner must therefore route
 * WM_MEASUREITEM and WM_DRAWITEM of type ODT_MENU to MeasureMenuImage and DrawMenuImage, giving
 * the latter the list from LoadImageStrip.
 */
#include "authoring/ui/command_table.h"

#include <commctrl.h>

#include <cctype>

#include "authoring/ui/window.h"
#include "win/gdi_handles.h"

namespace px::ui {
namespace {

constexpr int kImageSide = 16;
constexpr COLORREF kImageGround = RGB(192, 192, 192);

}  // namespace

char MnemonicOf(const std::string& caption) {
  // Stops one short of the end because a trailing '&' has no letter after it, and "&&" is skipped
  // as a literal ampersand. Example: "Save && &Quit" gives 'Q'.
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
      if (c.id == 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      AppendMenuA(menu, MF_STRING, c.id, c.menu_text.c_str());
      if (c.image < 0) continue;
      // The menu asks its owner to draw the image beside the text, so that the image's
      // ground stays transparent on the menu's colours.
      MENUITEMINFOA info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_BITMAP | MIIM_DATA;
      info.hbmpItem = HBMMENU_CALLBACK;
      info.dwItemData = ULONG_PTR(c.image);
      SetMenuItemInfoA(menu, c.id, FALSE, &info);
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
      // For a separator, iBitmap holds its width in pixels.
      button.iBitmap = 6;
    } else {
      button.idCommand = int(b.id);
      button.fsState = TBSTATE_ENABLED;
      button.iBitmap = b.image >= 0 ? b.image : I_IMAGENONE;
      if (b.text.empty()) {  // an image button of the toolbar's button size
        button.fsStyle = BTNS_BUTTON;
        // iString -1 gives the button no text.
        button.iString = -1;
      } else {
        const std::string text_list = b.text + '\0';  // the toolbar copies a list ended by two zeros
        button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
        button.iString = INT_PTR(SendMessageA(toolbar, TB_ADDSTRINGA, 0, LPARAM(text_list.c_str())));
      }
    }
    tb.push_back(button);
  }
  SendMessageA(toolbar, TB_ADDBUTTONSA, WPARAM(tb.size()), LPARAM(tb.data()));
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
}

HIMAGELIST LoadImageStrip(int bitmap_resource) {
  // A list of the screen's colours, not of the bitmap's palette: the images keep theirs.
  UniqueBitmap strip(static_cast<HBITMAP>(
      LoadImageA(Instance(), MAKEINTRESOURCEA(bitmap_resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  BITMAP info{};
  if (!strip || !GetObjectA(strip.Get(), sizeof info, &info)) return nullptr;
  // The starting capacity is the number of 16-pixel images across the strip; a strip 320 pixels
  // wide gives 20.
  HIMAGELIST images = ImageList_Create(kImageSide, kImageSide, ILC_COLOR24 | ILC_MASK, info.bmWidth / kImageSide, 0);
  // Pixels of kImageGround go into the mask and draw transparent. If adding fails, the half-built
  // list is destroyed and nullptr is returned.
  if (images && ImageList_AddMasked(images, strip.Get(), kImageGround) < 0) {
    ImageList_Destroy(images);
    images = nullptr;
  }
  return images;
}

bool MeasureMenuImage(MEASUREITEMSTRUCT* item) {
  if (item->CtlType != ODT_MENU) return false;
  item->itemWidth = kImageSide;
  item->itemHeight = kImageSide;
  return true;
}

bool DrawMenuImage(const DRAWITEMSTRUCT& item, HIMAGELIST images) {
  if (item.CtlType != ODT_MENU) return false;
  // Without a list the message still counts as handled, and nothing is drawn.
  if (!images) return true;
  // Centres the image vertically; for an item spanning 100 to 120, top = (100 + 120 - 16) / 2 =
  // 102.
  const int top = int(item.rcItem.top + item.rcItem.bottom - kImageSide) / 2;
  ImageList_Draw(images, int(item.itemData), item.hDC, item.rcItem.left, top,
                 (item.itemState & ODS_GRAYED) ? ILD_TRANSPARENT | ILD_BLEND50 : ILD_TRANSPARENT);
  return true;
}

HACCEL BuildAccelerators(const CommandTable& table, UINT open_menu_base) {
  std::vector<ACCEL> keys;
  for (size_t i = 0; i < table.menus.size(); ++i) {
    char m = MnemonicOf(table.menus[i].title);
    if (!m) continue;
    // With FVIRTKEY, the uppercase letter from MnemonicOf serves as its virtual-key code. Column i
    // opens through command open_menu_base + i.
    keys.push_back(ACCEL{BYTE(FALT | FVIRTKEY), WORD(m), WORD(open_menu_base + i)});
  }
  // Gives nullptr when no column title has a mnemonic.
  return keys.empty() ? nullptr : CreateAcceleratorTableA(keys.data(), int(keys.size()));
}

}  // namespace px::ui
