#include "installer/setup/install_steps.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "common/file_types.h"
#include "installer/core/install_registry.h"
#include "win/file_type_keys.h"
#include "win/server_registration.h"
#include "win/shell_link.h"

namespace px {
namespace {

std::string SystemMessage(DWORD code) {
  char text[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof(text),
                 nullptr);
  std::string s = text;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s.empty() ? "error " + std::to_string(code) : s;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates `path` (no trailing separator) when it is not a folder yet.
bool MakeFolder(const std::string& path, std::string* error) {
  if (IsFolder(path) || CreateDirectoryA(path.c_str(), nullptr) || IsFolder(path)) return true;
  *error = "The folder " + path + " cannot be created: " + SystemMessage(GetLastError()) + ".";
  return false;
}

// Creates each level of `relative` below `base` (which ends in "\").
bool MakeFolders(const std::string& base, const std::string& relative, std::string* error) {
  for (size_t end = 0; end != std::string::npos;) {
    end = relative.find('\\', end ? end + 1 : 0);
    if (!MakeFolder(base + relative.substr(0, end), error)) return false;
  }
  return true;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only copy is replaced too
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD code = GetLastError();
  bool ok = file != INVALID_HANDLE_VALUE;
  for (size_t done = 0; ok && done < bytes.size();) {
    DWORD written = 0;
    const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1 << 20));
    ok = ::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
    if (!ok) code = GetLastError();
    done += written;
  }
  if (file != INVALID_HANDLE_VALUE && !CloseHandle(file) && ok) {
    ok = false;
    code = GetLastError();
  }
  if (!ok) *error = "The file " + path + " cannot be written: " + SystemMessage(code) + ".";
  return ok;
}

void Shortcut(const std::string& link, const std::string& target, const std::string& arguments,
              const std::string& destination, const std::string& description, std::vector<std::string>* failures) {
  ShortcutSpec spec;
  spec.target = target;
  spec.arguments = arguments;
  spec.working_folder = destination;
  spec.description = description;
  std::string error;
  if (!CreateShortcut(link, spec, &error)) failures->push_back(error);
}

bool WriteUninstallKey(const SetupTrailer& t, const std::string& destination, std::string* error) {
  const std::string path = std::string(kUninstallKeyPath) + "\\" + t.group;
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                            nullptr, &key, nullptr);
  if (rc == ERROR_SUCCESS) {
    const std::pair<const char*, std::string> values[] = {
        {"DisplayName", t.group},
        {"UninstallString", "\"" + destination + "uninst.exe\""},
    };
    for (const auto& v : values) {
      const std::vector<unsigned char> bytes = RegistryStringBytes(v.second);
      if (rc == ERROR_SUCCESS) rc = RegSetValueExA(key, v.first, 0, REG_SZ, bytes.data(), DWORD(bytes.size()));
    }
    RegCloseKey(key);
  }
  if (rc != ERROR_SUCCESS) *error = "The uninstall entry HKEY_LOCAL_MACHINE\\" + path + " cannot be written: " +
                                    SystemMessage(DWORD(rc)) + ".";
  return rc == ERROR_SUCCESS;
}

}  // namespace

bool CreateInstallFolder(const std::string& destination, std::string* error) {
  std::string path = destination;
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  // Skip the root ("C:\" or "\\server\share\"), which cannot be created.
  size_t start = 3;
  if (path.compare(0, 2, "\\\\") == 0) {
    start = path.find('\\', 2);
    start = start == std::string::npos ? path.size() : path.find('\\', start + 1);
    if (start == std::string::npos) start = path.size();
  }
  for (size_t end = start; end <= path.size(); ++end)
    if ((end == path.size() || path[end] == '\\') && end > 2 && !MakeFolder(path.substr(0, end), error)) return false;
  return true;
}

bool InstallFiles(const SetupPayload& payload, const std::string& destination, HWND progress, std::string* error) {
  const int count = int(payload.archives.size());
  SendMessageA(progress, PBM_SETRANGE32, 0, count + 1);
  SendMessageA(progress, PBM_SETPOS, 1, 0);
  UpdateWindow(progress);
  for (int i = 0; i < count; ++i) {
    for (const PayloadFile& file : payload.archives[size_t(i)]) {
      if (!file.sub_folder.empty() && !MakeFolders(destination, file.sub_folder, error)) return false;
      if (!WriteFileBytes(destination + PayloadRelativePath(file), file.bytes, error)) return false;
    }
    SendMessageA(progress, PBM_SETPOS, i + 2, 0);
    UpdateWindow(progress);
  }
  return true;
}

void CreateStartMenuGroup(const SetupTrailer& t, const InstallFolders& folders, const std::string& destination,
                          std::vector<std::string>* failures) {
  const std::string group = folders.programs + "\\" + t.group;
  std::string error;
  if (folders.programs.empty() || !MakeFolder(group, &error)) {
    failures->push_back(folders.programs.empty() ? "The Start menu's programs folder cannot be found." : error);
    return;
  }
  Shortcut(group + "\\" + t.main_shortcut + ".lnk", destination + t.main_program, t.main_arguments, destination,
           t.group, failures);
  if (!t.second_program.empty())
    Shortcut(group + "\\" + t.second_shortcut + ".lnk", destination + t.second_program, t.second_arguments,
             destination, t.second_shortcut, failures);
  if (!t.third_program.empty())
    Shortcut(group + "\\" + t.third_shortcut + ".lnk", destination + t.third_program, "", destination,
             t.third_shortcut, failures);
  Shortcut(group + "\\Uninstall.lnk", destination + "uninst.exe", "", destination, "", failures);
  ShellExecuteA(nullptr, "open", group.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void RunFinishSteps(const SetupTrailer& t, const InstallFolders& folders, const std::string& destination,
                    const FinishChoices& choices, bool carries_shell_page, HWND owner,
                    std::vector<std::string>* failures) {
  std::string error;
  if (!WriteUninstallKey(t, destination, &error)) failures->push_back(error);
  if (choices.desktop_shortcut) {
    if (folders.desktop.empty())
      failures->push_back("The desktop folder cannot be found.");
    else
      Shortcut(folders.desktop + "\\" + t.group + ".lnk", destination + t.main_program, t.main_arguments,
               destination, t.group, failures);
  }
  if (choices.view_readme && !t.readme.empty()) {
    const std::string readme = destination + t.readme;
    if (reinterpret_cast<INT_PTR>(
            ShellExecuteA(owner, "open", readme.c_str(), nullptr, destination.c_str(), SW_SHOWNORMAL)) <= 32)
      failures->push_back("The readme " + readme + " cannot be opened.");
  }
  if (carries_shell_page && !RunRegsvr32(destination + kShellPageLibrary, false, &error))
    failures->push_back(error);
  if (!RegisterPackageType(PackageFileType::kQpk, destination + "Viewer.exe", &error)) failures->push_back(error);
}

}  // namespace px
