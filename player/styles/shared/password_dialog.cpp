/*
 * Shows a modal password dialog whose procedure compares the typed text with the expected password
 * passed in at creation. Only a match ends the dialog with success. Cancel or closing ends it with
 * failure.
 */
#include "player/styles/shared/password_dialog.h"

#include "player/styles/shared/player_resources.h"

namespace px {
namespace {

INT_PTR CALLBACK PasswordDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      // Keeps the pointer to the caller's string in the dialog's user slot. It stays valid because
      // DialogBoxParamA does not return until the dialog has ended.
      SetWindowLongPtrA(dialog, DWLP_USER, lparam);
      SetWindowTextA(dialog, "Password      ");
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK: {
          const auto* stored = reinterpret_cast<const std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
          char typed[12] = {};
          GetDlgItemTextA(dialog, IDC_PASSWORD_EDIT, typed, sizeof typed);  // at most 11 characters
          if (lstrcmpA(typed, stored->c_str()) == 0) {
            EndDialog(dialog, 1);
          } else {
            MessageBoxA(dialog, "Password error!", "Error", MB_OK | MB_ICONWARNING);
          }
          return 0;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 0;
      }
      return 0;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return 0;
  }
  return 0;
}

}  // namespace

bool AskPackagePassword(HINSTANCE instance, HWND owner, const std::string& password) {
  INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_PASSWORD), owner, PasswordDlgProc,
                                   reinterpret_cast<LPARAM>(&password));
  // -1 means the dialog could not be created, which counts as no match.
  return result != 0 && result != -1;
}

}  // namespace px
