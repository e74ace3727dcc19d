// Password (800): the gate of a package with a password, before any window exists.
#include <cstring>

#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/framed_dialog.h"
#include "player/dialogs/player_dialogs.h"

namespace px {
namespace {

INT_PTR PasswordDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  const auto* stored = static_cast<const std::string*>(data);
  switch (message) {
    case WM_INITDIALOG:
      SetFocus(GetDlgItem(dialog, IDC_PASSWORD_EDIT));
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        char typed[12] = {};  // at most 11 characters
        const int n = GetDlgItemTextA(dialog, IDC_PASSWORD_EDIT, typed, sizeof typed);
        // Byte for byte: a locale comparison would let texts that only sort alike pass.
        if (size_t(n) == stored->size() && std::memcmp(typed, stored->data(), stored->size()) == 0) {
          EndDialog(dialog, 1);
        } else {
          MessageBoxA(dialog, "Password error!", "Error", MB_OK | MB_ICONWARNING);
        }
      } else if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool AskPackagePassword(HINSTANCE instance, const LoadedSkin* skin, const std::string& password) {
  std::string stored = password;  // bounded to its 12-byte field by the record reader
  const DialogFrame frame{skin, "Password      "};
  const INT_PTR result = RunFramedDialog(instance, IDD_PASSWORD, nullptr, frame, PasswordDlgProc, &stored);
  return result == 1;
}

}  // namespace px
