// The system folder picker with a start folder, a status line and centring on the screen;
// used by the players, the viewer and the installer.
#pragma once

#include <windows.h>

#include <string>

namespace px {

// True and the chosen folder's path (no trailing backslash, except for a drive's root) when
// the user confirms a file-system folder. An empty start folder starts at the picker's
// default; an empty root browses the whole namespace.
bool SelectFolder(HWND owner, const std::string& title, const std::string& start, const std::string& root,
                  std::string* chosen, bool show_status);

}  // namespace px
