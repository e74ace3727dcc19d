/*
 * Helpers for Windows end-to-end tests that handle names outside the ANSI code page through the
 * wide-character Win32 calls. They convert names between encodings, write, read, list and delete
 * files and folders, and read and set dialog item text. Failures are reported through gtest
 * expectations rather than return codes.
 */
#include "tests/e2e/wide_names.h"

#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace e2e {

// Converts into a MAX_PATH buffer; if any character has no code page 932 form the test fails, but
// the converted bytes are still returned.
std::string ShiftJis(const std::wstring& name) {
  char bytes[MAX_PATH] = "";
  BOOL lossy = FALSE;
  WideCharToMultiByte(932, 0, name.c_str(), -1, bytes, MAX_PATH, nullptr, &lossy);
  EXPECT_FALSE(lossy) << "code page 932 has no place for a name of the test";
  return bytes;
}

std::string Utf8(const std::wstring& text) {
  // Allows up to four UTF-8 bytes for each of MAX_PATH characters; the result is mostly used in
  // failure messages.
  char bytes[4 * MAX_PATH] = "";
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}

std::wstring Wide(const std::string& text) {
  wchar_t wide[MAX_PATH] = L"";
  // Reads the bytes in the process ANSI code page.
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, MAX_PATH);
  return wide;
}

bool WideExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteWideFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // ASSERT_NE returns from this void function, so no write or close is tried on an invalid handle.
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << Utf8(path);
  DWORD written = 0;
  // A short write fails the check just as a false return does.
  EXPECT_TRUE(WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size());
  CloseHandle(file);
}

std::vector<uint8_t> ReadWideFile(const std::wstring& path) {
  std::vector<uint8_t> bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  uint8_t block[65536];
  DWORD got = 0;
  while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.insert(bytes.end(), block, block + got);
  CloseHandle(file);
  return bytes;
}

std::vector<std::string> WideFolderNames(const std::wstring& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Sorting lets callers compare against an expected list whatever order the search returned.
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveWideFolder(const std::wstring& folder) {
  if (!WideExists(folder)) return;
  std::wstring from = folder;
  while (!from.empty() && from.back() == L'\\') from.pop_back();
  from.push_back(L'\0');  // the list of names ends with an empty one
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationW(&operation);
  EXPECT_FALSE(WideExists(folder)) << Utf8(folder);
}

std::wstring WideDialogItemText(HWND dialog, int id) {
  // WM_GETTEXT carries its text across processes (GetWindowText would not reach another
  // process's edits).
  wchar_t text[2048] = L"";
  // wParam is the buffer length in characters, so text past 2047 characters is cut.
  SendMessageW(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text / sizeof *text, reinterpret_cast<LPARAM>(text));
  return text;
}

void SetWideDialogItemText(HWND dialog, int id, const std::wstring& text) {
  SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace e2e
