/*
 * Runs the modal About window through the framed dialog runner, keeping its state in an
 * AboutWindow on the caller's stack. Seven statics with consecutive ids act as contacts. The body
 * tracks which contact is under the mouse, repaints the old and new one when that changes, colours
 * each by its state, and on a click hands "mailto:" plus the contact's text to the shell.
 */
#include "authoring/dialogs/about_window.h"

#include <shellapi.h>

#include <string>

#include "authoring/ui/window.h"
#include "authoring/dialogs/window_dialog_ids.h"
#include "player/dialogs/framed_dialog.h"

namespace px {
namespace {

constexpr int kContacts = 7;
constexpr COLORREF kContactColour = RGB(0, 0, 255), kHotContactColour = RGB(0, 0, 128);

constexpr const char* kDescription =
    "Pixolune collects pictures, gives each a transition effect and a line of commentary, "
    "and packs them into a picture package: a self-running program, a package for the "
    "viewer, a screensaver or a lanternslide.\r\n\r\n"
    "Write to us with your questions, ideas and the faults you find.";

struct AboutWindow {
  HCURSOR hand = nullptr;
  HWND hot = nullptr;  // the contact under the mouse
};

bool IsContact(HWND control) {
  // Contacts are known by id range alone, so their ids must run on from IDC_CONTACT_BASE and
  // kContacts must match their count.
  const int id = GetDlgCtrlID(control);
  return id >= IDC_CONTACT_BASE && id < IDC_CONTACT_BASE + kContacts;
}

void SetHot(AboutWindow* w, HWND hot) {
  // Only a change repaints. Both the old and the new contact are invalidated, so each is redrawn
  // in its colour through WM_CTLCOLORSTATIC.
  if (hot == w->hot) return;
  if (w->hot) InvalidateRect(w->hot, nullptr, TRUE);
  w->hot = hot;
  if (hot) InvalidateRect(hot, nullptr, TRUE);
}

INT_PTR AboutWindowBody(HWND window, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  auto* w = static_cast<AboutWindow*>(data);
  switch (message) {
    case WM_INITDIALOG:
      w->hand = LoadCursor(nullptr, IDC_HAND);
      SetDlgItemTextA(window, IDC_ABOUT_TEXT, kDescription);
      return TRUE;
    case WM_SETCURSOR: {
      HWND over = reinterpret_cast<HWND>(wparam);
      if (IsContact(over)) {
        SetHot(w, over);
        SetCursor(w->hand);
        // A dialog procedure returns a handled message's result through DWLP_MSGRESULT. Without
        // it, the default cursor would replace the hand.
        SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      // Only the panel clears the highlight; moving over other controls keeps it.
      if (GetDlgCtrlID(over) == IDC_ABOUT_PANEL) SetHot(w, nullptr);  // all blue again
      return FALSE;
    }
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lparam);
      if (!IsContact(control)) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, control == w->hot ? kHotContactColour : kContactColour);
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      HWND control = reinterpret_cast<HWND>(lparam);
      // A static control sends STN_CLICKED only when it has the SS_NOTIFY style.
      if (IsContact(control) && HIWORD(wparam) == STN_CLICKED) {
        const std::string mail = "mailto:" + ui::TextOf(control);
        ShellExecuteA(window, "open", mail.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return TRUE;
      }
      if (id == IDC_ABOUT_CLOSE || id == IDOK || id == IDCANCEL) {
        EndDialog(window, IDOK);
        return TRUE;
      }
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

void RunAboutWindow(HWND owner, const LoadedSkin* skin) {
  AboutWindow w;
  const std::string title = skin ? "About" + std::string(18, ' ') : "About <Pixolune>";
  RunFramedDialog(ui::Instance(), IDD_ABOUT, owner, DialogFrame{skin, title}, AboutWindowBody, &w);
}

}  // namespace px
