#include "authoring/output/start_output.h"

#include <shellapi.h>

#include <vector>

#include "common/path_names.h"
#include "win/system_message.h"

namespace px {

bool OpenWithShell(HWND owner, const std::string& path, std::string* error) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) return true;
  // Codes below 26 are system error numbers; the shell's own ones say little more than
  // that no program is registered for the file.
  if (result == SE_ERR_NOASSOC || result == SE_ERR_ASSOCINCOMPLETE)
    *error = SystemMessage(ERROR_NO_ASSOCIATION);
  else if (result > 0 && result < 26)
    *error = SystemMessage(DWORD(result));
  else
    *error = "The file could not be opened (" + std::to_string(result) + ").";
  return false;
}

bool StartBuiltProgram(const std::string& path, std::string* error) {
  // The path names the program; the command line only repeats it, quoted, as the
  // program's own name, so no part of the path can become an argument.
  std::string line = "\"" + path + "\"";
  std::vector<char> command(line.begin(), line.end());
  command.push_back('\0');
  const std::string folder = FolderOfPath(path);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    *error = SystemMessage(GetLastError());
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace px
