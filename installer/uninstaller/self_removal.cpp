#include "installer/uninstaller/self_removal.h"

#include <vector>

#include "installer/core/self_removal_batch.h"
#include "win/system_code_page.h"

namespace px {
namespace {

std::string TemporaryFolder() {
  char path[MAX_PATH + 1] = "";
  const DWORD n = GetTempPathA(sizeof(path), path);
  return n == 0 || n > MAX_PATH ? std::string() : std::string(path);
}

std::wstring Widened(const std::string& text, UINT code_page) {
  const int n = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), &wide[0], n);
  return wide;
}

// False when a character has no place in the code page (no look-alike is put in its stead).
bool Narrowed(const std::wstring& wide, UINT code_page, std::string* out) {
  BOOL lossy = FALSE;
  // UTF-8 takes neither the flag nor the question.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL* lossy_out = utf8 ? nullptr : &lossy;
  const int n = WideCharToMultiByte(code_page, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, lossy_out);
  if (n <= 0 || lossy) return false;
  out->assign(size_t(n), '\0');
  WideCharToMultiByte(code_page, flags, wide.data(), int(wide.size()), &(*out)[0], n, nullptr, lossy_out);
  return !lossy;
}

// The command interpreter reads a batch file in the console's code page (the OEM one), not
// in the system's: "é" is 0xE9 in Western ANSI but 0x82 on the console. A path the console's
// code page cannot show is written by its short name, where the volume keeps one.
bool ConsolePathBytes(const std::string& path, std::string* encoded) {
  const std::wstring wide = Widened(path, CP_ACP);
  if (wide.empty()) return false;
  if (Narrowed(wide, GetOEMCP(), encoded)) return true;
  std::wstring short_name(MAX_PATH, L'\0');
  const DWORD n = GetShortPathNameW(wide.c_str(), &short_name[0], MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  short_name.resize(n);
  return Narrowed(short_name, GetOEMCP(), encoded);
}

// Creates the batch under a name no other file has; false with *error naming what failed.
bool WriteBatch(const std::string& program_path, const std::string& install_folder, std::string* batch_path,
                std::string* error) {
  const std::string temporary = TemporaryFolder();
  if (temporary.empty()) {
    *error = "the temporary folder cannot be found";
    return false;
  }
  for (int n = 0; n < 1000; ++n) {
    const std::string path = temporary + "PixoluneUninstall" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(n) + ".bat";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) continue;
      break;
    }
    std::string text, failed;
    bool ok =
        SelfRemovalBatchText(program_path, install_folder, path, SystemLeadBytes(), ConsolePathBytes, &text, &failed);
    DWORD written = 0;
    ok = ok && WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    if (ok) {
      *batch_path = path;
      return true;
    }
    DeleteFileA(path.c_str());
    *error = failed.empty() ? "the batch file that removes it cannot be written in " + temporary
                            : "the batch file that removes it cannot name " + failed;
    return false;
  }
  *error = "the batch file that removes it cannot be written in " + temporary;
  return false;
}

}  // namespace

SelfRemoval::~SelfRemoval() { Release(); }

bool SelfRemoval::Start(const std::string& program_path, const std::string& install_folder, std::string* error) {
  std::string batch_path;
  if (!WriteBatch(program_path, install_folder, &batch_path, error)) return false;
  char system[MAX_PATH] = "";
  const UINT n = GetSystemDirectoryA(system, MAX_PATH);
  const std::string interpreter = std::string(system) + "\\cmd.exe";
  // cmd drops the outer pair of quotes of a /c command line and runs the quoted path.
  const std::string command = "\"" + interpreter + "\" /c \"\"" + batch_path + "\"\"";
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  const std::string folder = batch_path.substr(0, batch_path.find_last_of('\\') + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  if (n == 0 || n >= MAX_PATH ||
      !CreateProcessA(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE,
                      CREATE_SUSPENDED | CREATE_NO_WINDOW | IDLE_PRIORITY_CLASS, nullptr, folder.c_str(), &startup,
                      &batch_)) {
    DeleteFileA(batch_path.c_str());
    batch_ = PROCESS_INFORMATION{};
    *error = "the batch file that removes it cannot be started";
    return false;
  }
  SetThreadPriority(batch_.hThread, THREAD_PRIORITY_IDLE);
  return true;
}

void SelfRemoval::Release() {
  if (!batch_.hThread) return;
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
  ResumeThread(batch_.hThread);
  CloseHandle(batch_.hThread);
  CloseHandle(batch_.hProcess);
  batch_ = PROCESS_INFORMATION{};
}

}  // namespace px
