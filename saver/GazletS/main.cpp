// GazletS: the screensaver player.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "player/core/saver_settings.h"
#include "saver/GazletS/options_dialog.h"
#include "saver/shared/full_screen_show.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  // The first argument picks the mode; with no argument, the empty string goes to ParseSaverMode.
  const std::string first = __argc > 1 ? __argv[1] : "";
  switch (px::ParseSaverMode(first)) {
    case px::SaverMode::kShow:
      return px::RunFullScreenShow(instance);
    case px::SaverMode::kConfigure:
      // Only configuration opens the package here; RunFullScreenShow opens it itself, and both
      // paths return 2 when opening fails.
      if (!px::OpenOwnPackage(px::Show())) return 2;
      OleInitialize(nullptr);  // the folder picker of its Release dialog is a shell object
      px::RunOptionsDialog(instance);
      return 0;
    case px::SaverMode::kPreview:
    case px::SaverMode::kChangePassword:
      return 0;
  }
  return 0;
}
