/*
 * Runs the sequence name window modally and returns the text of its name field. The window keeps
 * only a pointer to the caller's names, so they must outlive the call. The list is filled from
 * them in order. The field is copied into the window state on WM_DESTROY, so the name is there
 * whichever way the window closes.
 */
#include "authoring/dialogs/sequence_dialog.h"

#include "authoring/ui/window.h"
#include "authoring/dialogs/window_dialog_ids.h"
#include "player/dialogs/framed_dialog.h"

namespace px {
namespace {

struct SequenceWindow {
  SequenceChooseMode mode;
  const std::vector<std::string>* names;
  std::string name;
};

INT_PTR SequenceWindowBody(HWND window, UINT message, WPARAM wparam, LPARAM, void* data) {
  auto* w = static_cast<SequenceWindow*>(data);
  switch (message) {
    case WM_INITDIALOG: {
      const bool load = w->mode == SequenceChooseMode::kLoad;
      SetDlgItemTextA(window, IDC_SEQUENCE_PROMPT, load ? "Already Choose Item" : "Input Name");
      // The load flag is EM_SETREADONLY's argument, so only kLoad locks the field.
      SendDlgItemMessageA(window, IDC_SEQUENCE_NAME, EM_SETREADONLY, load, 0);
      SendDlgItemMessageA(window, IDC_SEQUENCE_NAME, EM_LIMITTEXT, MAX_PATH - 8, 0);
      for (const std::string& n : *w->names)
        SendDlgItemMessageA(window, IDC_SEQUENCE_LIST, LB_ADDSTRING, 0, LPARAM(n.c_str()));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_SEQUENCE_LIST:
          if (HIWORD(wparam) == LBN_SELCHANGE && w->mode == SequenceChooseMode::kLoad) {
            HWND list = GetDlgItem(window, IDC_SEQUENCE_LIST);
            const int i = int(SendMessageA(list, LB_GETCURSEL, 0, 0));
            // No selection gives -1 and is rejected. Otherwise the index maps into names because
            // the list was filled from it in order.
            if (i >= 0 && size_t(i) < w->names->size())
              SetDlgItemTextA(window, IDC_SEQUENCE_NAME, (*w->names)[size_t(i)].c_str());
          }
          return TRUE;
        case IDC_SEQUENCE_CANCEL:
          // Emptying the field first makes the WM_DESTROY copy hand back an empty name.
          SetDlgItemTextA(window, IDC_SEQUENCE_NAME, "");
          EndDialog(window, IDCANCEL);
          return TRUE;
        case IDOK:
        case IDCANCEL:  // the frame's close box and Escape keep the name
          EndDialog(window, IDOK);
          return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // Reading the field here covers every closing path: Cancel, OK, the close box and Escape.
      w->name = ui::TextOf(GetDlgItem(window, IDC_SEQUENCE_NAME));
      return FALSE;
  }
  return FALSE;
}

}  // namespace

std::string AskSequenceName(HWND owner, const LoadedSkin* skin, SequenceChooseMode mode,
                            const std::vector<std::string>& names) {
  SequenceWindow w{mode, &names, {}};
  const std::string title = skin ? "Effect Sequence" + std::string(17, ' ') : "Effect Sequence";
  RunFramedDialog(ui::Instance(), IDD_SEQUENCE_NAME, owner, DialogFrame{skin, title}, SequenceWindowBody, &w);
  return w.name;
}

}  // namespace px
