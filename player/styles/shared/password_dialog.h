#pragma once

#include <windows.h>

#include <string>

namespace px {

// Asks for the package password (dialog 800). True when it matched; false when the user
// chose Exit or closed the dialog.
bool AskPackagePassword(HINSTANCE instance, HWND owner, const std::string& password);

}  // namespace px
