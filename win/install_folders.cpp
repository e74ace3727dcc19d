#include "win/install_folders.h"

#include <windows.h>
#include <shlobj.h>

namespace px {
namespace {

bool IsWindows9x() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);
  return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, TRUE)) return std::string();
  std::string s = path;
  while (s.size() > 3 && s.back() == '\\') s.pop_back();
  return s;
}

}  // namespace

InstallFolders LocateInstallFolders() {
  const bool own = IsWindows9x();
  InstallFolders f;
  f.programs = SpecialFolder(own ? CSIDL_PROGRAMS : CSIDL_COMMON_PROGRAMS);
  f.desktop = SpecialFolder(own ? CSIDL_DESKTOPDIRECTORY : CSIDL_COMMON_DESKTOPDIRECTORY);
  f.program_files = SpecialFolder(CSIDL_PROGRAM_FILES);
  return f;
}

}  // namespace px
