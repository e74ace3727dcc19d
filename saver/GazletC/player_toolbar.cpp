/*
 * Runs a small modal dialog in the screen's bottom-right corner whose toolbar steers the
 * full-screen show. RunPlayerToolbar passes the instance as the dialog parameter. On WM_INITDIALOG
 * the dialog is placed, its toolbar is built from that instance's bitmap, and Play is marked as
 * pressed. Each toolbar command calls one of the show's functions, and every way of closing ends
 * the program.
 */
#include "saver/GazletC/player_toolbar.h"

#include <commctrl.h>

#include "saver/res/saver_ids.h"
#include "saver/shared/full_screen_show.h"

namespace px {
namespace {

constexpr int kButtonImages = 5;
constexpr int kImageSize = 16;

void PlaceAtScreenCorner(HWND dialog) {
  RECT r;
  GetWindowRect(dialog, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Moves the dialog flush with the bottom-right corner at its current size; for example, a 200×40
  // dialog on a 1920×1080 screen goes to (1720, 1040).
  SetWindowPos(dialog, nullptr, GetSystemMetrics(SM_CXSCREEN) - w, GetSystemMetrics(SM_CYSCREEN) - h, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  InvalidateRect(dialog, nullptr, TRUE);
}

HWND CreatePlayerButtons(HWND dialog, HINSTANCE instance) {
  HWND bar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TRANSPARENT,
                             0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(INT_PTR(IDC_PLAYER_TOOLBAR)), instance,
                             nullptr);
  if (!bar) return nullptr;
  // The structure size must be sent before any buttons are added.
  SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(kImageSize, kImageSize));
  TBADDBITMAP images{instance, IDB_PLAYER_BUTTONS};
  // The bitmap resource holds kButtonImages images of kImageSize pixels side by side; each
  // button's first field picks one by index, and separators ignore it.
  SendMessageW(bar, TB_ADDBITMAP, kButtonImages, reinterpret_cast<LPARAM>(&images));
  TBBUTTON buttons[] = {
      {0, IDC_PLAYER_PLAY, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
      {1, IDC_PLAYER_PAUSE, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
      {0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0},
      {2, IDC_PLAYER_PREVIOUS, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
      {3, IDC_PLAYER_NEXT, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
      {0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, {}, 0, 0},
      {4, IDC_PLAYER_CLOSE, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
  };
  SendMessageW(bar, TB_ADDBUTTONSW, sizeof buttons / sizeof buttons[0], reinterpret_cast<LPARAM>(buttons));
  SendMessageW(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(kImageSize, kImageSize));
  SendMessageW(bar, TB_AUTOSIZE, 0, 0);
  return bar;
}

void ShowPlaying(HWND dialog, bool playing) {
  HWND bar = GetDlgItem(dialog, IDC_PLAYER_TOOLBAR);
  // Play and Pause are always set opposite each other, so exactly one appears pressed.
  SendMessageW(bar, TB_CHECKBUTTON, IDC_PLAYER_PLAY, MAKELPARAM(playing, 0));
  SendMessageW(bar, TB_CHECKBUTTON, IDC_PLAYER_PAUSE, MAKELPARAM(!playing, 0));
}

// Every way of closing the dialog ends the program: the show is never left running with
// no way to stop it.
void CloseProgram(HWND dialog) {
  SetWindowTextA(dialog, "Please!Now close program!");
  EndDialog(dialog, 0);
  // EndShowProgram sends WM_DESTROY to the show window, whose handling ends the process.
  EndShowProgram();
}

INT_PTR CALLBACK PlayerToolbarProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceAtScreenCorner(dialog);
      CreatePlayerButtons(dialog, reinterpret_cast<HINSTANCE>(lparam));
      ShowPlaying(dialog, true);
      break;
    case WM_CLOSE:  // the close box and Alt+F4
      CloseProgram(dialog);
      break;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_PLAYER_PLAY:
          ShowPlaying(dialog, true);
          // Play restarts the slide timer with the configured time step.
          StartSlideTimer();
          break;
        case IDC_PLAYER_PAUSE:
          ShowPlaying(dialog, false);
          StopSlideTimer();  // the music plays on
          break;
        case IDC_PLAYER_PREVIOUS:
          ShowPreviousPicture();
          break;
        case IDC_PLAYER_NEXT:
          ShowNextPicture();
          break;
        case IDC_PLAYER_CLOSE:
        case IDCANCEL:  // Esc
          CloseProgram(dialog);
          break;
      }
      break;
  }
  // Returning FALSE for every message, WM_INITDIALOG included, leaves default handling to the
  // dialog manager, which then sets no default focus.
  return FALSE;
}

}  // namespace

void RunPlayerToolbar(HINSTANCE instance, HWND show_window) {
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_PLAYER_TOOLBAR), show_window, PlayerToolbarProc,
                  reinterpret_cast<LPARAM>(instance));
}

}  // namespace px
