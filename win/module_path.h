// The running program's own file.
#pragma once

#include <string>

namespace px {

std::string OwnProgramPath();
// Folder of the running program, with a trailing backslash.
std::string OwnProgramFolder();

}  // namespace px
