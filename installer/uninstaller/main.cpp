// uninst.exe: removes what the installer put on the machine, after one question. It has no
// window of its own; it talks through message boxes.
#include <windows.h>
#include <commctrl.h>

#include "installer/uninstaller/uninstall_run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  InitCommonControls();
  return px::RunUninstaller();
}
