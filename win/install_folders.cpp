/*
 * Finds the folders an installation writes into: the Start menu programs and desktop folders, per
 * user on the Windows 9x family and for all users otherwise, and the program-files folder.
 */
#include "win/install_folders.h"

#include <windows.h>
#include <shlobj.h>

#include "common/path_names.h"
#include "win/system_code_page.h"

namespace px {
namespace {

bool IsWindows9x() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);
  return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  // TRUE lets the shell create a missing folder; any failure yields an empty string.
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, TRUE)) return std::string();
  return WithoutTrailingSeparators(path, SystemLeadBytes());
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
