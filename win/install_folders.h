// The shell folders an installation puts its shortcuts into, and the program-files folder.
// On the Windows 9x family the user's own Start menu and desktop, otherwise the common
// (all users) ones; the installer and the uninstaller use the same rule.
#pragma once

#include <string>

namespace px {

struct InstallFolders {
  std::string programs;       // Start menu programs; no trailing backslash
  std::string desktop;        // no trailing backslash
  std::string program_files;  // no trailing backslash
};

InstallFolders LocateInstallFolders();

}  // namespace px
