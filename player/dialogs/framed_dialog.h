// Runs a dialog of the players with its frame: the skinned frame (title bar with the
// dialog's title, borders and close button, all drawn inside the client area, the window
// dragged by its painted title) or, without a skin, the system caption.
#pragma once

#include <windows.h>

#include <string>

#include "player/core/skin/loaded_skin.h"

namespace px {

struct DialogFrame {
  const LoadedSkin* skin = nullptr;  // null: an ordinary captioned dialog
  std::string title;                 // drawn in the skin's title bar, or the caption
};

// The dialog's own part of its procedure, called after the frame's: WM_INITDIALOG arrives
// with `data` as its lParam. The same contract as a dialog procedure otherwise.
using DialogBody = INT_PTR (*)(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, void* data);

// A template with a system caption shown with a skin is dressed for the skinned frame:
// the caption and border go, the window grows by the skin's borders around the same
// content, which moves inside them, and keeps its centre.
// Shows the dialog resource modally and returns its result (-1 when it could not be made).
INT_PTR RunFramedDialog(HINSTANCE instance, int resource, HWND owner, const DialogFrame& frame, DialogBody body,
                        void* data);

// The data given to RunFramedDialog for this dialog window.
void* FramedDialogData(HWND dialog);

}  // namespace px
