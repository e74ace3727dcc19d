// What the builder's last question starts: a package file opened by the program the
// shell has registered for it, or a built program run in a normal window.
#pragma once

#include <windows.h>

#include <string>

namespace px {

// Hands the file to the shell with the verb "open"; false (with the system's reason in
// `error`) when nothing could open it.
bool OpenWithShell(HWND owner, const std::string& path, std::string* error);

// Starts a built program (EXE, screensaver or lanternslide) with its path as the
// application name and no arguments; its folder is the working folder.
bool StartBuiltProgram(const std::string& path, std::string* error);

}  // namespace px
