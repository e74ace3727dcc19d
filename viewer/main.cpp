// Viewer: shows picture packages, older packages and picture files.
#include <windows.h>

#include <string>

namespace px {
int ViewerMain(HINSTANCE instance, const std::string& argument);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The one argument: a path, quoted when it holds blanks. Further arguments are ignored.
  std::string argument;
  if (__argc >= 2 && __argv[1]) argument = __argv[1];
  return px::ViewerMain(instance, argument);
}
