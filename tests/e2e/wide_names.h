// Names in Shift-JIS, the system code page under the Japanese locale, where the second byte
// of "表" (95 5C) and "ソ" (83 5C) is the backslash's code. The test program keeps its own code
// page, so it handles these names, and the texts that show them, in their wide form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

constexpr wchar_t kHyou[] = L"\u8868", kSo[] = L"\u30BD";

std::string ShiftJis(const std::wstring& name);
std::string Utf8(const std::wstring& text);
// A text of the test's own code page.
std::wstring Wide(const std::string& text);

bool WideExists(const std::wstring& path);
void WriteWideFile(const std::wstring& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::vector<uint8_t> ReadWideFile(const std::wstring& path);
// The names in a folder (without "." and ".."), sorted, in UTF-8.
std::vector<std::string> WideFolderNames(const std::wstring& folder);
// Removes a folder with everything in it, when it is there.
void RemoveWideFolder(const std::wstring& folder);

// A control's text in another process, whatever that process's code page.
std::wstring WideDialogItemText(HWND dialog, int id);
void SetWideDialogItemText(HWND dialog, int id, const std::wstring& text);

}  // namespace e2e
