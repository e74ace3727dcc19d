#include "installer/uninstaller/uninstall_run.h"

#include <windows.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "common/file_types.h"
#include "common/shell_page_keys.h"
#include "installer/core/install_registry.h"
#include "installer/core/uninstall_list.h"
#include "installer/uninstaller/self_removal.h"
#include "installer/uninstaller/tree_removal.h"
#include "win/file_type_keys.h"
#include "win/install_folders.h"
#include "win/module_path.h"
#include "win/reparse_points.h"
#include "win/server_registration.h"
#include "win/system_code_page.h"

namespace px {
namespace {

constexpr char kCaption[] = "UnInstall";
constexpr char kErrorCaption[] = "Uninstall Error!";

// Deletes a registry key with everything below it; a key that is not there counts as gone.
void RemoveKeyTree(HKEY root, const char* root_name, const std::string& path, std::vector<std::string>* failures) {
  const DWORD rc = SHDeleteKeyA(root, path.c_str());
  if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) failures->push_back(std::string(root_name) + "\\" + path);
}

// The property page is unregistered while its library is still there, and the shell's
// handler key goes by the class identifier in any case, so that no file's properties ask
// for a library that is gone; then the uninstall entry and the package file type go.
void RemoveRegistration(const UninstallList& list, const std::string& folder, std::vector<std::string>* failures) {
  const std::string library = folder + kShellPageLibrary;
  std::string error;
  if (GetFileAttributesA(library.c_str()) != INVALID_FILE_ATTRIBUTES && !RunRegsvr32(library, true, &error))
    failures->push_back(error);
  RemoveKeyTree(HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT", ShellPageHandlerKey(), failures);
  if (!list.reg_name.empty())
    RemoveKeyTree(HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE", std::string(kUninstallKeyPath) + "\\" + list.reg_name,
                  failures);
  if (!UnregisterPackageType(PackageFileType::kQpk, &error)) failures->push_back(error);
}

void RemoveBelow(const std::string& folder, const std::vector<std::string>& paths, bool trees,
                 std::vector<std::string>* failures) {
  for (const std::string& relative : paths) {
    if (PassesReparsePoint(folder, relative)) {
      failures->push_back(folder + relative + " (it lies behind a link)");
      continue;
    }
    if (trees) RemoveTree(folder + relative, failures);
    else RemoveFile(folder + relative, failures);
  }
}

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "\r\n- " + item;
  return text;
}

}  // namespace

int RunUninstaller() {
  const InstallFolders shell = LocateInstallFolders();
  const std::string folder = OwnProgramFolder();
  const std::string list_path = folder + kUninstallListName;
  std::vector<uint8_t> bytes;
  const CappedRead read = FileExists(list_path) ? ReadFileUpTo(list_path, kMaxTextFileSize, &bytes)
                                                : CappedRead::kCannotRead;
  if (read == CappedRead::kCannotRead) {
    const std::string text = "File\"" + list_path + "\"does not exist.Cannot uninstall.";
    MessageBoxA(nullptr, text.c_str(), kErrorCaption, MB_OK | MB_ICONERROR);
    return 1;
  }
  UninstallList list;
  std::string error;
  if (read == CappedRead::kTooLarge) error = "it is far larger than any list the installer writes";
  if (!error.empty() ||
      !ParseUninstallList(std::string(bytes.begin(), bytes.end()), SystemNameCodePage(), &list, &error)) {
    const std::string text = "The list " + list_path + " is damaged: " + error + ".\r\nNothing has been removed.";
    MessageBoxA(nullptr, text.c_str(), kErrorCaption, MB_OK | MB_ICONERROR);
    return 1;
  }
  if (MessageBoxA(nullptr, "Do you want to completely remove the selectd application and all of its components?",
                  kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return 0;

  std::vector<std::string> failures;
  RemoveRegistration(list, folder, &failures);
  if (!list.group.empty() && !shell.programs.empty()) RemoveTree(shell.programs + "\\" + list.group, &failures);
  if (!list.desktop_link.empty() && !shell.desktop.empty())
    RemoveFile(shell.desktop + "\\" + list.desktop_link + ".lnk", &failures);
  RemoveBelow(folder, list.dirs, true, &failures);
  RemoveBelow(folder, list.files, false, &failures);
  RemoveFile(list_path, &failures);

  // The batch is started (held until this program ends) before the result is shown, so
  // that a batch that cannot start is reported with the rest.
  SelfRemoval self_removal;
  if (!self_removal.Start(OwnProgramPath(), folder, &error))
    failures.push_back(OwnProgramPath() + " and its folder: " + error);
  if (failures.empty())
    MessageBoxA(nullptr, "UnInstall Complete!", kCaption, MB_OK | MB_ICONINFORMATION);
  else
    MessageBoxA(nullptr, ("UnInstall Complete! These could not be removed:" + Listed(failures)).c_str(), kCaption,
                MB_OK | MB_ICONWARNING);
  // Let go last, so that the program ends at once and the batch finds its file free.
  self_removal.Release();
  return 0;
}

}  // namespace px
