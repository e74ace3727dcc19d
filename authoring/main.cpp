// Pixolune, the authoring program: collects pictures and the options of a package.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "authoring/main/main_window.h"
#include "authoring/dialogs/splash.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  // Paired with the OleUninitialize after the message loop.
  OleInitialize(nullptr);
  px::ui::RegisterClasses(instance);

  const px::ProgramFiles files = px::LocateProgramFiles();
  px::EnsureDataFolders(files);
  auto splash = std::make_unique<px::Splash>();
  // The result is ignored: a missing or unreadable logo just means no splash is shown.
  splash->Show(files.Path("logo.jpg"));

  px::MainWindow main_window(files);
  if (!main_window.Create()) return 1;
  // The splash is released only once the main window exists, so it stays up while the main window
  // is created.
  splash.reset();

  MSG msg;
  // GetMessageA returns 0 for WM_QUIT and -1 on error; both end the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    main_window.Watch(msg);
    // Messages taken by the main window's key handling or by dialog navigation are not translated
    // or dispatched.
    if (main_window.TranslateKeys(&msg)) continue;
    if (IsDialogMessageA(main_window.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  OleUninitialize();
  return 0;
}
