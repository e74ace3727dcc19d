/*
 * Runs the screensaver and lanternslide options as a framed modal dialog. Its SlideshowWindow data
 * ties the icon list box to the caller's SlideshowChoices. WM_INITDIALOG copies the choices into
 * the controls, and the "..." and "Clear" buttons only change the music box's text. WM_DESTROY
 * reads every control back into the choices, so OK, Cancel and the close box all keep the edits.
 */
#include "authoring/output/slideshow_options_window.h"

#include "authoring/output/icon_list_box.h"
#include "authoring/output/output_dialog_ids.h"
#include "authoring/ui/window.h"
#include "player/dialogs/framed_dialog.h"
#include "win/file_dialogs.h"

namespace px {
namespace {

constexpr const char* kCaption = "Create screensaver procedure or lanternslide";
constexpr const char* kSkinnedTitle = "Screensaver or lanternslide";

struct SlideshowWindow {
  const std::vector<std::string>* icons;
  SlideshowChoices* choices;
  IconListBox icon_list;
};

INT_PTR SlideshowWindowBody(HWND window, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  auto* w = static_cast<SlideshowWindow*>(data);
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(window, IDC_SCREENSAVER, IDC_LANTERNSLIDE,
                       w->choices->screensaver ? IDC_SCREENSAVER : IDC_LANTERNSLIDE);
      SetDlgItemTextA(window, IDC_MUSIC, w->choices->music.c_str());
      // The icon list draws its own entries, which is why WM_DRAWITEM below is passed on to it.
      w->icon_list.Attach(GetDlgItem(window, IDC_ICON_LIST), *w->icons, w->choices->icon);
      return TRUE;
    case WM_DRAWITEM:
      return w->icon_list.DrawInDialog(window, lparam);
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_MUSIC_BROWSE: {
          std::string path;
          // A cancelled file dialog leaves the music box unchanged.
          if (AskOpenFileName(window, "Open", "Music (mp3)|*.mp3", "mp3", &path))
            SetDlgItemTextA(window, IDC_MUSIC, path.c_str());
          return TRUE;
        }
        case IDC_MUSIC_CLEAR:
          SetDlgItemTextA(window, IDC_MUSIC, "");
          return TRUE;
        case IDOK:
        case IDCANCEL:
          EndDialog(window, IDOK);
          return TRUE;
      }
      return FALSE;
    case WM_DESTROY: {
      SlideshowChoices& c = *w->choices;
      // It counts as a screensaver unless the lanternslide button is checked, so having neither
      // button checked still means screensaver.
      c.screensaver = IsDlgButtonChecked(window, IDC_LANTERNSLIDE) != BST_CHECKED;
      c.music = ui::TextOf(GetDlgItem(window, IDC_MUSIC));
      const int icon = w->icon_list.Selected();
      // A negative Selected() means no icon is selected, and the earlier icon is then kept.
      if (icon >= 0) c.icon = icon;
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

void RunSlideshowOptionsWindow(HINSTANCE instance, HWND owner, const LoadedSkin* skin,
                               const std::vector<std::string>& icons, SlideshowChoices* choices) {
  SlideshowWindow w{&icons, choices, {}};
  const std::string title = skin ? std::string(kSkinnedTitle) + std::string(8, ' ') : std::string(kCaption);
  RunFramedDialog(instance, IDD_SLIDESHOW_OPTIONS, owner, DialogFrame{skin, title}, SlideshowWindowBody, &w);
}

}  // namespace px
