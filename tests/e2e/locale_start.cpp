/*
 * Starts Windows programs through a new wine loader whose environment has LANG and LC_ALL
 * replaced, then finds what they show and attaches a Process to the program that shows it.
 * StartUnderLocale builds the loader's command line and a Unicode environment block, gives the
 * program NUL for its standard handles, and closes the returned handles at once. After that the
 * caller reaches the program only through its windows. The two ...For functions call it and then
 * poll. The window variant first snapshots the windows of the class, so only a newly visible one
 * counts. RequireJapaneseCodePages runs a probe under the Japanese locale and compares the code
 * pages it reports.
 */
#include "tests/e2e/locale_start.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/e2e/wide_names.h"

namespace e2e {
namespace {

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

struct ClassSearch {
  const char* window_class;
  std::set<HWND> windows;
  bool visible_only;
};

// Matches the class case-insensitively and always returns TRUE, so EnumWindows visits every
// top-level window; a class name longer than 63 characters is cut short and cannot match.
BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ClassSearch*>(param);
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (lstrcmpiA(cls, search->window_class) == 0 && (!search->visible_only || IsWindowVisible(window)))
    search->windows.insert(window);
  return TRUE;
}

// A set, so the window search below can tell windows that were already there from new ones.
std::set<HWND> WindowsOfClass(const char* window_class, bool visible_only) {
  ClassSearch search{window_class, {}, visible_only};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

// The wine loader this program runs under, as a Linux path.
std::wstring WineLoader() {
  wchar_t path[MAX_PATH] = L"";
  const DWORD n = GetEnvironmentVariableW(L"WINELOADER", path, MAX_PATH);
  // GetEnvironmentVariableW returns 0 when the variable is unset and the needed size, at least
  // MAX_PATH, when it does not fit; either case falls back to the fixed path.
  return n > 0 && n < MAX_PATH ? path : L"/usr/lib/wine/wine64";
}

// A Linux path as a Windows program names it.
std::wstring WindowsPath(const std::wstring& linux_path) {
  std::wstring path = L"Z:" + linux_path;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

// This program's environment with LANG and LC_ALL set to the locale.
std::vector<wchar_t> EnvironmentWithLocale(const std::string& locale) {
  std::vector<wchar_t> block;
  const auto add = [&](const std::wstring& entry) {
    block.insert(block.end(), entry.begin(), entry.end());
    block.push_back(L'\0');
  };
  wchar_t* strings = GetEnvironmentStringsW();
  // The block is NUL-separated entries ended by an empty one, so the walk stops at the first empty
  // entry.
  for (const wchar_t* entry = strings; entry && *entry; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    // Drops every inherited LANG and LC_ALL so that the only ones are the two added below.
    if (text.compare(0, 5, L"LANG=") != 0 && text.compare(0, 7, L"LC_ALL=") != 0) add(text);
  }
  if (strings) FreeEnvironmentStringsW(strings);
  add(L"LANG=" + Wide(locale));
  add(L"LC_ALL=" + Wide(locale));
  // The second NUL ends the block; CreateProcessW reads entries up to an empty one.
  block.push_back(L'\0');
  return block;
}

}  // namespace

bool StartUnderLocale(const std::string& locale, const std::wstring& command_line) {
  // The loader finds the rest of wine beside the path it was started by, its first argument:
  // that is the Linux path.
  const std::wstring loader = WineLoader();
  // The first argument is the loader's Linux path, while the application name passed to
  // CreateProcessW is its Windows form.
  const std::wstring line = loader + L" " + command_line;
  // CreateProcessW may write into the command line, so it gets a mutable, NUL-terminated copy.
  std::vector<wchar_t> command(line.begin(), line.end());
  command.push_back(L'\0');
  std::vector<wchar_t> environment = EnvironmentWithLocale(locale);
  // The program gets NUL for its standard handles: sharing this program's, it made the output
  // this program wrote afterwards disappear.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  // Inheritable, and inherited through bInheritHandles TRUE below, so the program gets its own
  // copy of the NUL handle.
  HANDLE nowhere = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                               OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = startup.hStdOutput = startup.hStdError = nowhere;
  PROCESS_INFORMATION info{};
  const bool started = nowhere != INVALID_HANDLE_VALUE &&
                       CreateProcessW(WindowsPath(loader).c_str(), command.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &info);
  // The test's copy is closed whether or not the start succeeded; the program keeps its inherited
  // one.
  if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
  if (!started) return false;
  // Wine's handles of a Linux program can be neither awaited nor asked for its end.
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return true;
}

HWND StartUnderLocaleForDialog(const std::string& locale, const std::wstring& command_line, Process* process,
                               int timeout_ms) {
  if (!StartUnderLocale(locale, command_line)) return nullptr;
  HWND dialog = WaitForDialogOfAnyProcess(timeout_ms);
  DWORD id = 0;
  if (dialog) GetWindowThreadProcessId(dialog, &id);
  // Returns nullptr when no dialog showed or the attach to its process failed.
  return dialog && process->Attach(id) ? dialog : nullptr;
}

HWND StartUnderLocaleForWindow(const std::string& locale, const std::wstring& command_line, const char* window_class,
                               Process* process, int timeout_ms) {
  // Hidden windows count too, so a window that already existed and only becomes visible is not
  // taken for the new program's.
  const std::set<HWND> before = WindowsOfClass(window_class, false);
  if (!StartUnderLocale(locale, command_line)) return nullptr;
  HWND window = nullptr;
  WaitUntil([&] {
    for (HWND w : WindowsOfClass(window_class, true))
      if (!before.count(w)) window = w;
    return window != nullptr;
  }, timeout_ms);
  DWORD id = 0;
  if (window) GetWindowThreadProcessId(window, &id);
  return window && process->Attach(id) ? window : nullptr;
}

void RequireJapaneseCodePages() {
  const std::string report = WorkPath("code pages under the Japanese locale.txt");
  DeleteFileA(report.c_str());
  ASSERT_TRUE(StartUnderLocale(kJapaneseLocale, Quoted(Wide(ProbePath("code_page_probe.exe"))) + L" " +
                                                    Quoted(Wide(report))))
      << "the wine loader could not be started";
  // The wait's result is not checked; a report that never came fails the comparison below.
  WaitUntil([&] { return GetFileAttributesA(report.c_str()) != INVALID_FILE_ATTRIBUTES; }, 60000);
  const std::vector<uint8_t> bytes = ReadFileBytes(report);
  const std::string pages(bytes.begin(), bytes.end());
  ASSERT_EQ(pages, "932 932") << "A program started under the Linux locale " << kJapaneseLocale
                              << " ran with the code pages \"" << pages
                              << "\" (ANSI OEM), not with Shift-JIS (932): the locale is missing. scripts/setup.sh "
                                 "makes it (localedef -i ja_JP -f UTF-8 ja_JP.UTF-8).";
}

}  // namespace e2e
