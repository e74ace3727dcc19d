// GazletC: the lanternslide player. The full-screen show with its music, steered from a
// small toolbar dialog.
#include <windows.h>
#include <commctrl.h>

#include "saver/GazletC/player_toolbar.h"
#include "saver/shared/full_screen_show.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  if (!px::OpenOwnPackage(px::Show())) return 2;
  HWND show = px::CreateShowWindow(instance, px::ShowProgram::kLanternslide);
  if (!show) return 3;
  px::RunPlayerToolbar(instance, show);
  return px::RunShowMessageLoop();
}
