#include "installer/uninstaller/self_removal.h"

#include <windows.h>

#include <vector>

#include "installer/core/self_removal_batch.h"

namespace px {
namespace {

std::string TemporaryFolder() {
  char path[MAX_PATH + 1] = "";
  const DWORD n = GetTempPathA(sizeof(path), path);
  return n == 0 || n > MAX_PATH ? std::string() : std::string(path);
}

}  // namespace

bool PrepareSelfRemoval(const std::string& program_path, const std::string& install_folder, std::string* batch_path,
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
    const std::string text = SelfRemovalBatchText(program_path, install_folder, path);
    DWORD written = 0;
    const bool ok = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    if (ok) {
      *batch_path = path;
      return true;
    }
    DeleteFileA(path.c_str());
    break;
  }
  *error = "the batch file that removes it cannot be written in " + temporary;
  return false;
}

bool StartSelfRemoval(const std::string& batch_path) {
  char system[MAX_PATH] = "";
  const UINT n = GetSystemDirectoryA(system, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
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
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(interpreter.c_str(), line.data(), nullptr, nullptr, FALSE,
                      CREATE_SUSPENDED | CREATE_NO_WINDOW | IDLE_PRIORITY_CLASS, nullptr, folder.c_str(), &startup,
                      &info))
    return false;
  SetThreadPriority(info.hThread, THREAD_PRIORITY_IDLE);
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return true;
}

}  // namespace px
