/*
 * Registers a window class with the arrow cursor and the given procedure, icon, brush and menu,
 * treating an existing class of that name as success.
 */
#include "win/window_class.h"

namespace px {

bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, HICON icon,
                         HBRUSH background, const char* menu) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszMenuName = menu;
  wc.lpszClassName = name;
  // A class already registered under this name, for example by an earlier call, also counts as
  // success.
  return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace px
