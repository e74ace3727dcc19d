/*
 * Creates the common-control toolbar on a frame and fills it from the shared button table: one
 * strip of 16 x 16 images from the program's bitmap resource, then one button or separator per
 * table entry.
 */
#include "win/picture_toolbar_control.h"

#include <commctrl.h>

#include <vector>

#include "player/core/toolbar/picture_toolbar.h"

namespace px {

HWND CreatePictureToolbar(HWND frame, HINSTANCE instance, DWORD style) {
  HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", style, 0, 0, 0, 0, frame,
                             reinterpret_cast<HMENU>(INT_PTR(kPictureToolbarId)), instance, nullptr);
  if (!bar) return nullptr;
  // TB_BUTTONSTRUCTSIZE has to come before any button is added, so the control knows the TBBUTTON
  // layout it is given.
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
  // A toolbar created with CCS_NORESIZE keeps the size it was placed at, so only the others are
  // fitted to their parent.
  if (!(style & CCS_NORESIZE)) SendMessageA(bar, TB_AUTOSIZE, 0, 0);
  return bar;
}

}  // namespace px
