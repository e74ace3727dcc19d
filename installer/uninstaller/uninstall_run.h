// The uninstaller's one run: check the list file, ask, remove the registry entries, the
// shortcuts, the listed folders and files and the list, then leave a batch file to remove
// the program and its folder once it has ended.
#pragma once

namespace px {

// 0 when the run went through (or the user said No), 1 when it refused to start.
int RunUninstaller();

}  // namespace px
