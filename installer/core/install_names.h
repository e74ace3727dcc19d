// Which names from a setup file or an uninstall list may become paths below the install
// folder. Anything that could leave the folder (a parent step, a drive, a rooted path) or
// that Windows does not store and open as written (a device name such as "NUL" or "com1.txt", a
// name ending in a dot or a blank) is refused, so nothing is ever written or removed
// outside the folder the user chose. Names are in the system's code page (`code_page`): the
// second byte of a double-byte character is part of it whatever its value ("表" is 95 5C
// in Shift-JIS), never a separator or a forbidden sign, and a device name is one in that
// code page.
#pragma once

#include <string>

#include "common/windows_names.h"

namespace px {

// One name without any separator: "Viewer.exe".
bool IsSafeFileName(const std::string& name, const NameCodePage& code_page);
// A relative path of one or more safe names joined by "\": "Skins\Blue". Empty is refused;
// callers that allow "the folder itself" test for empty first.
bool IsSafeRelativePath(const std::string& path, const NameCodePage& code_page);

}  // namespace px
