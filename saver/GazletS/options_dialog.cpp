#include "saver/GazletS/options_dialog.h"

#include <string>

#include "common/ini_file.h"
#include "player/core/commands/player_keys.h"
#include "player/core/saver_settings.h"
#include "player/core/slide_fit.h"
#include "player/dialogs/player_dialogs.h"
#include "saver/GazletS/settings_replace.h"
#include "saver/res/saver_ids.h"
#include "saver/shared/full_screen_show.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

WNDPROC g_static_proc = nullptr;  // the preview control's own class procedure

// The preview control paints itself: the button face with the current picture over it, so
// that no erasing or redrawing of the dialog can wipe the picture out.
LRESULT CALLBACK PreviewProc(HWND preview, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      const SlideState& s = Show().slides;
      PaintDC dc(preview);
      RECT rc;
      GetClientRect(preview, &rc);
      FillRect(dc.Get(), &rc, GetSysColorBrush(COLOR_BTNFACE));
      if (!s.Displayed().Empty()) DrawBitmap(dc.Get(), s.x0, s.y0, s.Displayed());
      return 0;
    }
  }
  return CallWindowProcW(g_static_proc, preview, message, wparam, lparam);
}

// Shows entry `index` fitted into the preview (no transition, no commentary) and advances
// index. Entries that cannot be read or decoded are passed over, as in the show.
void PreviewSlide(HWND preview) {
  SlideState& s = Show().slides;
  s.fitted.Clear();
  if (!LoadCurrentPicture(s)) {
    s.picture.Clear();
    s.decoded.Clear();
    s.fitted_flag = false;
  } else {
    // Fitted when larger than the preview, never enlarged.
    s.fixed_size = false;
    s.fitted_flag = true;
    PlacePicture(preview, s, false);
    s.index = NextSlideIndex(s.index, s.Count());
  }
  InvalidateRect(preview, nullptr, FALSE);
}

std::string EditText(HWND dialog, int control) {
  char text[64] = {};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// Writes the typed values, unchanged, into the settings file; false (after saying so)
// when the file cannot be written.
bool SaveSettings(HWND dialog) {
  SaverDialogSettings values;
  values.use_desktop = IsDlgButtonChecked(dialog, IDC_OPTIONS_DESKTOP) == BST_CHECKED;
  values.transition_step = TypedSettingNumber(EditText(dialog, IDC_OPTIONS_TX_STEP));
  values.time_step_seconds = TypedSettingNumber(EditText(dialog, IDC_OPTIONS_TIME_STEP));
  const std::string& path = Show().settings_path;
  IniFile ini;
  ini.Load(path);
  WriteDialogSettings(values, &ini);
  if (ReplaceSettingsFile(path, ini.Text())) return true;
  const std::string text = "The settings cannot be written to " + path + ".";
  MessageBoxA(dialog, text.c_str(), "Error", MB_OK | MB_ICONERROR);
  return false;
}

DialogHost HostFor(HWND dialog) {
  DialogHost host;
  host.instance = Show().instance;
  host.picture = dialog;
  host.slides = &Show().slides;
  return host;  // no skin: captioned dialogs
}

void OnInit(HWND dialog) {
  SlideState& s = Show().slides;
  HWND preview = GetDlgItem(dialog, IDC_OPTIONS_PREVIEW);
  g_static_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(preview, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PreviewProc)));
  s.rim = s.Options().rim;
  s.index = 1;
  PreviewSlide(preview);
  IniFile ini;
  ini.Load(Show().settings_path);
  const SaverDialogSettings values = ReadDialogSettings(ini);
  CheckDlgButton(dialog, IDC_OPTIONS_DESKTOP, values.use_desktop ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemInt(dialog, IDC_OPTIONS_TX_STEP, UINT(values.transition_step), TRUE);
  SetDlgItemInt(dialog, IDC_OPTIONS_TIME_STEP, UINT(values.time_step_seconds), TRUE);
}

void OnRelease(HWND dialog) {
  const PackageOptions& o = Show().slides.Options();
  if (o.password_on && !AskPackagePassword(Show().instance, nullptr, o.password, dialog)) return;
  ShowReleaseAllDialog(HostFor(dialog));
}

INT_PTR CALLBACK ConfigDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  SlideState& s = Show().slides;
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      break;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          if (SaveSettings(dialog)) EndDialog(dialog, 1);
          break;
        case IDCANCEL:
          EndDialog(dialog, 0);
          break;
        case IDC_OPTIONS_ABOUT:
          ShowAboutDialog(HostFor(dialog));
          break;
        case IDC_OPTIONS_PREVIOUS:
          s.index = PreviousSlideIndex(s.index, s.Count());
          PreviewSlide(GetDlgItem(dialog, IDC_OPTIONS_PREVIEW));
          break;
        case IDC_OPTIONS_NEXT:
          PreviewSlide(GetDlgItem(dialog, IDC_OPTIONS_PREVIEW));
          break;
        case IDC_OPTIONS_WALLPAPER:
          ShowWallpaperDialog(HostFor(dialog));
          break;
        case IDC_OPTIONS_RELEASE:
          OnRelease(dialog);
          break;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR RunOptionsDialog(HINSTANCE instance) {
  Show().instance = instance;
  return DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SAVER_OPTIONS), nullptr, ConfigDialogProc, 0);
}

}  // namespace px
