// Instavo.exe: the setup wizard. The payload it installs is appended to its own file.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "installer/setup/wizard.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int result = px::RunSetupWizard(instance);
  CoUninitialize();
  return result;
}
