// Names the installer and the uninstaller share: where the uninstall entry lives, and the
// property-page library's file name (common/shell_page_keys.h).
#pragma once

#include "common/shell_page_keys.h"

namespace px {

// Below HKEY_LOCAL_MACHINE; the entry is the sub-key named after the group.
constexpr char kUninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr char kUninstallerName[] = "uninst.exe";
constexpr char kUninstallListName[] = "uninst.dat";

}  // namespace px
