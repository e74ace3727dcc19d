// Starting programs under another Linux locale. Wine gives a process the code pages of the
// Linux locale its loader starts under (LANG, LC_ALL), and a program started by a Windows
// program keeps the locale its parent's loader had. So a program that must run under another
// locale is started through a new wine loader, a Linux program that takes its environment
// from this one; that program is then no child of the test program.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/harness.h"

namespace e2e {

// Japanese Windows: code page 932 (Shift-JIS) for both the ANSI and the OEM code page.
constexpr char kJapaneseLocale[] = "ja_JP.UTF-8";

// Starts a Windows program (a command line whose names need not fit the test's own code
// page) under `locale`; its end is not awaited.
bool StartUnderLocale(const std::string& locale, const std::wstring& command_line);

// Starts it and waits for its first dialog (a dialog of any other process: the test shows
// none), then attaches `process` to the program that shows it. The dialog, or nullptr when
// none showed.
HWND StartUnderLocaleForDialog(const std::string& locale, const std::wstring& command_line, Process* process,
                               int timeout_ms);

// Starts it and waits for a visible top-level window of the class that was not there before,
// then attaches `process` to the program that shows it. The window, or nullptr when none
// showed.
HWND StartUnderLocaleForWindow(const std::string& locale, const std::wstring& command_line, const char* window_class,
                               Process* process, int timeout_ms);

// Fails the test unless programs started under the Japanese locale run with code page 932,
// saying that the locale is missing and how the machine gets it.
void RequireJapaneseCodePages();

}  // namespace e2e
