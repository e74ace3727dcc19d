#include "win/picture_toolbar_control.h"

#include <commctrl.h>

#include <vector>

#include "player/core/toolbar/picture_toolbar.h"

namespace px {

HWND CreatePictureToolbar(HWND frame, HINSTANCE instance) {
  // Child, visible, transparent, flat, tool tips, adjustable, top-aligned, and bit 0x10.
  constexpr DWORD kStyle = 0x50008931;
  HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", kStyle, 0, 0, 0, 0, frame,
                             reinterpret_cast<HMENU>(INT_PTR(kPictureToolbarId)), instance, nullptr);
  if (!bar) return nullptr;
  SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
  SendMessageA(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(16, 16));
  TBADDBITMAP bitmap{instance, UINT_PTR(kPictureToolbarBitmap)};
  SendMessageA(bar, TB_ADDBITMAP, kPictureToolbarImages, reinterpret_cast<LPARAM>(&bitmap));
  std::vector<TBBUTTON> buttons;
  for (const ToolbarButtonSpec& spec : PictureToolbarButtons()) {
    TBBUTTON b{};
    if (spec.Separator()) {
      b.iBitmap = 0;
      b.idCommand = 0;
      b.fsStyle = TBSTYLE_SEP;
    } else {
      b.iBitmap = spec.image;
      b.idCommand = spec.command;
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = spec.check ? TBSTYLE_CHECK : TBSTYLE_BUTTON;
    }
    b.iString = -1;
    buttons.push_back(b);
  }
  SendMessageA(bar, TB_ADDBUTTONSA, WPARAM(buttons.size()), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageA(bar, TB_AUTOSIZE, 0, 0);
  return bar;
}

}  // namespace px
