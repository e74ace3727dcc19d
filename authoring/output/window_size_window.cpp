/*
 * Runs the window-size picker. The dialog opens centred at kFirstWidth x kFirstHeight. Each move
 * or resize rewrites the size and position labels and recentres the "Center" button in the client
 * area; once the window is visible, it also hands the outer rectangle to the caller's `placed`
 * callback. The "Center" button recentres the window at its current size, and closing reports the
 * final rectangle once more before the dialog ends.
 */
#include "authoring/output/window_size_window.h"

#include <string>

#include "authoring/output/output_dialog_ids.h"
#include "player/dialogs/framed_dialog.h"

namespace px {
namespace {

constexpr int kFirstWidth = 771, kFirstHeight = 554;

struct SizeWindow {
  const std::function<void(const RECT&)>* placed;
};

void MoveCentred(HWND window, int width, int height) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // Uses the integer half of the free space, so a window larger than the screen gets a negative
  // origin. Example: 771 wide on a 1920-pixel screen lands at x = (1920 - 771) / 2 = 574.
  SetWindowPos(window, nullptr, (sw - width) / 2, (sh - height) / 2, width, height, SWP_NOZORDER);
}

// Labels and the "Center" button follow the window; the boxes only while it is shown.
void ShowPlace(HWND window, const SizeWindow& s, bool to_boxes) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  SetDlgItemTextA(window, IDC_SIZE_LABEL, ("Size: " + std::to_string(w) + " x " + std::to_string(h)).c_str());
  SetDlgItemTextA(window, IDC_POSITION_LABEL,
                  ("Position: " + std::to_string(r.left) + " x " + std::to_string(r.top)).c_str());
  HWND button = GetDlgItem(window, IDC_CENTER);
  RECT client, b;
  GetClientRect(window, &client);
  GetWindowRect(button, &b);
  const int bw = b.right - b.left, bh = b.bottom - b.top;
  SetWindowPos(button, nullptr, (client.right - bw) / 2, (client.bottom - bh) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (to_boxes) (*s.placed)(r);
}

INT_PTR SizeWindowBody(HWND window, UINT message, WPARAM wparam, LPARAM, void* data) {
  auto* s = static_cast<SizeWindow*>(data);
  switch (message) {
    case WM_INITDIALOG:
      MoveCentred(window, kFirstWidth, kFirstHeight);
      // false so that the starting place does not overwrite the caller's boxes before the user
      // touches the window.
      ShowPlace(window, *s, false);
      return TRUE;
    case WM_MOVE:
    case WM_SIZE:
      // WM_MOVE and WM_SIZE also arrive while the dialog is placed before it is shown; the
      // visibility test keeps those from reaching the callback.
      ShowPlace(window, *s, IsWindowVisible(window) != FALSE);
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDC_CENTER) {
        RECT r;
        GetWindowRect(window, &r);
        MoveCentred(window, r.right - r.left, r.bottom - r.top);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {  // closed by its close box or Escape
        // Reports the final rectangle before ending the dialog, even when no move was seen while
        // the window was shown.
        ShowPlace(window, *s, true);
        EndDialog(window, IDOK);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void RunWindowSizeWindow(HINSTANCE instance, HWND owner, const std::function<void(const RECT&)>& placed) {
  SizeWindow s{&placed};
  RunFramedDialog(instance, IDD_WINDOW_SIZE, owner, DialogFrame{nullptr, "Adjust window size"}, SizeWindowBody, &s);
}

}  // namespace px
