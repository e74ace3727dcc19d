/*
 * Runs regsvr32 silently from the system folder on one library, waits up to a minute, and turns a
 * start failure, a timeout or a non-zero exit code into a sentence in *error.
 */
#include "win/server_registration.h"

#include <windows.h>

#include <vector>

namespace px {

bool RunRegsvr32(const std::string& library_path, bool unregister, std::string* error) {
  char system[MAX_PATH] = "";
  const UINT n = GetSystemDirectoryA(system, MAX_PATH);
  // A result of MAX_PATH or more is the size the path would need, so the buffer was too small.
  if (n == 0 || n >= MAX_PATH) {
    *error = "The system folder cannot be found.";
    return false;
  }
  const std::string program = std::string(system) + "\\regsvr32.exe";
  // For instance "<system>\regsvr32.exe" /s /u "C:\x.dll" when unregistering; both paths are
  // quoted so spaces survive.
  std::string command = "\"" + program + "\" /s " + (unregister ? "/u " : "") + "\"" + library_path + "\"";
  // CreateProcessA may write into its command line, so it gets a writable, zero-terminated copy.
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    *error = "regsvr32 could not be started (error " + std::to_string(GetLastError()) + ").";
    return false;
  }
  // Starts non-zero so that an exit code that could not be read counts as a failure.
  DWORD code = 1;
  const bool ended = WaitForSingleObject(info.hProcess, 60000) == WAIT_OBJECT_0;
  if (ended) GetExitCodeProcess(info.hProcess, &code);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  if (!ended) {
    *error = "regsvr32 did not finish with " + library_path + ".";
    return false;
  }
  if (code != 0) {
    *error = std::string("regsvr32 could not ") + (unregister ? "unregister " : "register ") + library_path +
             " (code " + std::to_string(code) + ").";
    return false;
  }
  return true;
}

}  // namespace px
