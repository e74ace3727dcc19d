// Print options (101) and Set Wallpaper (900).
#include "common/byte_source.h"
#include "imaging/picture_encoders.h"
#include "player/core/dialogs/dialog_numbers.h"
#include "player/core/dialogs/wallpaper_values.h"
#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/framed_dialog.h"
#include "player/dialogs/player_dialogs.h"
#include "win/desktop_wallpaper.h"

namespace px {
namespace {

// The caller's bool is written only on OK, so Cancel leaves its default.
INT_PTR PrintDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  auto* fit_paper = static_cast<bool*>(data);
  switch (message) {
    case WM_INITDIALOG:
      // Always opens on "fit paper", whatever was chosen before.
      CheckRadioButton(dialog, IDC_PRINT_OWN_SIZE, IDC_PRINT_FIT_PAPER, IDC_PRINT_FIT_PAPER);
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        *fit_paper = IsDlgButtonChecked(dialog, IDC_PRINT_FIT_PAPER) == BST_CHECKED;
        EndDialog(dialog, 1);
      } else if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      break;
  }
  return FALSE;
}

// The 7-byte buffer lets GetDlgItemTextA copy at most six characters plus the terminator:
// "1234567" reaches the parser as "123456".
int ReadLenientNumber(HWND dialog, int control) {
  char text[7] = {};  // the first six characters count
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return ParseLenientNumber(text);
}

void SayWallpaperError(HWND dialog, const std::string& text) {
  MessageBoxA(dialog, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

// Writes the decoded picture into the Windows folder and makes it the wallpaper; says
// what went wrong instead of pointing the desktop at a file that was not written.
void SetWallpaperFromDialog(HWND dialog, const SlideState& s) {
  // The checks run cheapest first: path, then picture, encoding and writing. Only a file that was
  // fully written is handed to SetDesktopWallpaper.
  std::string path;
  if (!WallpaperBitmapPath(&path)) {
    SayWallpaperError(dialog, "The Windows folder cannot be found, or its path is too long.");
    return;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (s.decoded.Empty()) {
    SayWallpaperError(dialog, "There is no picture to use as the wallpaper.");
    return;
  }
  if (!EncodeBmp24(s.decoded, &bytes, &error)) {
    // The encoder's own error text is appended to the message.
    SayWallpaperError(dialog, "The wallpaper file cannot be made: " + error);
    return;
  }
  if (!WriteWholeFile(path, bytes)) {
    SayWallpaperError(dialog, "The wallpaper file " + path + " cannot be written.");
    return;
  }
  // Centre is the fallback when none of the other three buttons is checked. The tests run tile,
  // stretch, location, so the first checked one wins.
  WallpaperMode mode = WallpaperMode::kCenter;
  int x = 0, y = 0;
  if (IsDlgButtonChecked(dialog, IDC_WALLPAPER_TILE) == BST_CHECKED) mode = WallpaperMode::kTile;
  else if (IsDlgButtonChecked(dialog, IDC_WALLPAPER_STRETCH) == BST_CHECKED) mode = WallpaperMode::kStretch;
  else if (IsDlgButtonChecked(dialog, IDC_WALLPAPER_LOCATION) == BST_CHECKED) mode = WallpaperMode::kLocation;
  // Only the location mode reads the position fields; the other modes pass 0, 0.
  if (mode == WallpaperMode::kLocation) {
    x = ReadLenientNumber(dialog, IDC_WALLPAPER_LEFT);
    y = ReadLenientNumber(dialog, IDC_WALLPAPER_TOP);
  }
  if (!SetDesktopWallpaper(path, int(mode), x, y, &error)) SayWallpaperError(dialog, error);
}

INT_PTR WallpaperDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  // data is host.slides itself, not a copy of the host.
  const auto* slides = static_cast<const SlideState*>(data);
  switch (message) {
    case WM_INITDIALOG:
      // The position fields start at 1, 1 as signed numbers, and Centre is selected.
      SetDlgItemInt(dialog, IDC_WALLPAPER_LEFT, 1, TRUE);
      SetDlgItemInt(dialog, IDC_WALLPAPER_TOP, 1, TRUE);
      CheckRadioButton(dialog, IDC_WALLPAPER_TILE, IDC_WALLPAPER_LOCATION, IDC_WALLPAPER_CENTER);
      break;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        // Errors are reported inside SetWallpaperFromDialog, and the dialog closes either way with
        // 1.
        SetWallpaperFromDialog(dialog, *slides);
        EndDialog(dialog, 1);
      } else if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 1);
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool AskPrintOptions(const DialogHost& host, PrintMode* mode) {
  bool fit_paper = true;
  const DialogFrame frame{host.skin, "Print         "};
  // Any result but 1 counts as not printing: Cancel gives 0, and a dialog that could not be made
  // gives -1.
  if (RunFramedDialog(host.instance, IDD_PRINT_OPTIONS, host.picture, frame, PrintDlgProc, &fit_paper) != 1)
    return false;
  *mode = fit_paper ? PrintMode::kFitPaper : PrintMode::kOriginalSize;
  return true;
}

void ShowWallpaperDialog(const DialogHost& host) {
  const DialogFrame frame{host.skin, "Wallpaper     "};
  // The result is ignored, because OK and Cancel both return 1.
  RunFramedDialog(host.instance, IDD_WALLPAPER, host.picture, frame, WallpaperDlgProc, host.slides);
}

}  // namespace px
