// About (400), Help (500) and Goto (700).
#include "player/core/dialogs/dialog_numbers.h"
#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/framed_dialog.h"
#include "player/dialogs/player_dialogs.h"

namespace px {
namespace {

// Builds the frame from the host's skin; a null skin gives a captioned dialog with this title.
DialogFrame FrameFor(const DialogHost& host, std::string title) { return DialogFrame{host.skin, std::move(title)}; }

// data is the std::string that ShowAboutDialog keeps on its stack, so it stays valid for the whole
// modal run.
INT_PTR AboutDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  if (message == WM_INITDIALOG) {
    // The record reader has already bounded the text to its 1024-byte field.
    const auto* about = static_cast<const std::string*>(data);
    SetDlgItemTextA(dialog, IDC_ABOUT_TEXT, about->c_str());
  } else if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
    EndDialog(dialog, 1);
  }
  return FALSE;
}

INT_PTR HelpDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void*) {
  if (message == WM_COMMAND && LOWORD(wparam) == IDOK) EndDialog(dialog, 1);
  return FALSE;
}

// data is the DialogHost copy made in ShowGotoDialog; its slides pointer still reaches the
// caller's SlideState, so setting index changes the running show.
INT_PTR GotoDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  const auto* host = static_cast<const DialogHost*>(data);
  SlideState& s = *host->slides;
  switch (message) {
    case WM_INITDIALOG: {
      // The window text becomes the range computed from the picture count.
      SetWindowTextA(dialog, GotoRangeText(s.Count()).c_str());
      // Returning FALSE from WM_INITDIALOG keeps this focus on the number field instead of the
      // default control.
      SetFocus(GetDlgItem(dialog, IDC_GOTO_NUMBER));
      break;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        // EndDialog only marks the dialog to end; the window stays alive until the procedure
        // returns, so the field can still be read below.
        EndDialog(dialog, 1);
        char typed[32] = {};
        GetDlgItemTextA(dialog, IDC_GOTO_NUMBER, typed, sizeof typed);
        // A zero from GotoTarget means the typed text gave no usable picture, and nothing happens.
        if (const int n = GotoTarget(typed, s.Count())) {
          s.index = n;
          // The click shows picture n; in move mode it would start a drag instead.
          const bool move = s.move_mode;
          s.move_mode = false;
          // Sent, not posted, so the click is handled while move mode is still off.
          SendMessageA(host->picture, WM_LBUTTONDOWN, 0, 0);
          s.move_mode = move;
        }
      } else if (LOWORD(wparam) == IDCANCEL) {
        // Cancel returns 1 as OK does; the callers ignore the result.
        EndDialog(dialog, 1);
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowAboutDialog(const DialogHost& host) {
  // A host's about_text replaces the package's text. The local copy lives until RunFramedDialog
  // returns.
  std::string about = host.about_text ? host.about_text : host.slides->Options().about;
  RunFramedDialog(host.instance, IDD_ABOUT, host.picture, FrameFor(host, "About         "), AboutDlgProc, &about);
}

void ShowHelpDialog(const DialogHost& host) {
  RunFramedDialog(host.instance, IDD_HELP, host.picture, FrameFor(host, "Help          "), HelpDlgProc, nullptr);
}

void ShowGotoDialog(const DialogHost& host) {
  DialogHost copy = host;
  // A fixed goto_title wins; otherwise the title is derived from the picture count.
  RunFramedDialog(host.instance, IDD_GOTO, host.picture, FrameFor(host, host.goto_title ? std::string(host.goto_title) : GotoFrameTitle(host.slides->Count())),
                  GotoDlgProc, &copy);
}

}  // namespace px
