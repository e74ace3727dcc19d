/*
 * Carries out the installation's effects on the machine. InstallFiles unpacks every archive
 * through an InstallTransaction, then either commits it or rolls it back and turns the rollback's
 * leftovers into the user's error text. CreateStartMenuGroup and RunFinishSteps add shortcuts, the
 * uninstall key, the readme, the property-page registration and the file type. Their failures are
 * only appended to the failures list, so later steps still run. Paths are joined as destination
 * plus a name, so destination must end in a separator.
 */
#include "installer/setup/install_steps.h"

#include <commctrl.h>
#include <shellapi.h>

#include <new>

#include "common/file_types.h"
#include "installer/core/install_registry.h"
#include "installer/setup/install_transaction.h"
#include "win/file_type_keys.h"
#include "win/server_registration.h"
#include "win/shell_link.h"
#include "win/system_code_page.h"
#include "win/system_message.h"

namespace px {
namespace {

// The working folder is always the install folder. A failure stores CreateShortcut's own message
// and does not stop the caller.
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
      // Once a value fails, rc keeps that error and the remaining values are skipped, but the key
      // is still closed, so the first failure is the one reported.
      if (rc == ERROR_SUCCESS) rc = RegSetValueExA(key, v.first, 0, REG_SZ, bytes.data(), DWORD(bytes.size()));
    }
    RegCloseKey(key);
  }
  if (rc != ERROR_SUCCESS) *error = "The uninstall entry HKEY_LOCAL_MACHINE\\" + path + " cannot be written: " +
                                    SystemMessage(DWORD(rc));
  return rc == ERROR_SUCCESS;
}

}  // namespace

bool InstallFiles(ByteSource* setup, const SetupPayload& payload, const std::string& destination, HWND progress,
                  std::vector<std::string>* failures, std::string* error) {
  const int count = int(payload.streams.size());
  // The range is 0 to archives + 1 and the bar starts at 1, so with 3 archives it shows 1 before
  // unpacking and then 2, 3 and 4, reaching the end with the last archive.
  SendMessageA(progress, PBM_SETRANGE32, 0, count + 1);
  SendMessageA(progress, PBM_SETPOS, 1, 0);
  UpdateWindow(progress);
  // The transaction's destructor rolls back unless Commit or RollBack ran, so an exception other
  // than bad_alloc still undoes what was written.
  InstallTransaction files(destination);
  bool ok = false;
  try {
    ok = files.CreateInstallFolder(error);
    for (int i = 0; ok && i < count; ++i) {
      // The transaction is the sink, so each file goes into a temporary file beside its final
      // place. No existing file is replaced before PlaceAll.
      ok = UnpackSetupArchive(setup, payload, size_t(i), SystemNameCodePage(), &files, error);
      SendMessageA(progress, PBM_SETPOS, i + 2, 0);
      UpdateWindow(progress);
    }
    // PlaceAll runs only after every archive has unpacked without error.
    ok = ok && files.PlaceAll(error);
  } catch (const std::bad_alloc&) {
    *error = "There is not enough memory to install the files.";
    ok = false;
  }
  if (ok) {
    files.Commit(failures);
    return true;
  }
  // RollBack returns what it could not remove or restore, and each of those paths is listed for
  // the user.
  const std::vector<std::string> left = files.RollBack();
  *error += "\r\n\r\nThe installation has stopped. ";
  if (left.empty()) {
    *error += "Every file and folder it had written has been removed again; files it was replacing are as they were.";
  } else {
    *error += "It could not remove everything it had written; these are left:";
    for (const std::string& path : left) *error += "\r\n- " + path;
  }
  return false;
}

void CreateStartMenuGroup(const SetupTrailer& t, const InstallFolders& folders, const std::string& destination,
                          std::vector<std::string>* failures) {
  const std::string group = folders.programs + "\\" + t.group;
  std::string error;
  bool made = false;
  // Both a missing programs folder and a group folder that cannot be made are reported, and no
  // shortcut is tried.
  if (folders.programs.empty() || !EnsureFolder(group, &made, &error)) {
    failures->push_back(folders.programs.empty() ? "The Start menu's programs folder cannot be found." : error);
    return;
  }
  // The main shortcut's description is the group name, while the second and third use their own
  // shortcut names. The third never gets arguments.
  Shortcut(group + "\\" + t.main_shortcut + ".lnk", destination + t.main_program, t.main_arguments, destination,
           t.group, failures);
  if (!t.second_program.empty())
    Shortcut(group + "\\" + t.second_shortcut + ".lnk", destination + t.second_program, t.second_arguments,
             destination, t.second_shortcut, failures);
  if (!t.third_program.empty())
    Shortcut(group + "\\" + t.third_shortcut + ".lnk", destination + t.third_program, "", destination,
             t.third_shortcut, failures);
  Shortcut(group + "\\Uninstall.lnk", destination + "uninst.exe", "", destination, "", failures);
  // Opening the group shows it in the shell. The result is not checked, so a failure here adds
  // nothing to failures.
  ShellExecuteA(nullptr, "open", group.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void RunFinishSteps(const SetupTrailer& t, const InstallFolders& folders, const std::string& destination,
                    const FinishChoices& choices, bool carries_shell_page, HWND owner,
                    std::vector<std::string>* failures) {
  std::string error;
  // Each step only records its failure, so a refused uninstall key still lets the shortcut, readme
  // and registrations follow.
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
    // ShellExecuteA returns a value above 32 on success, so 32 or less is failure.
    if (reinterpret_cast<INT_PTR>(
            ShellExecuteA(owner, "open", readme.c_str(), nullptr, destination.c_str(), SW_SHOWNORMAL)) <= 32)
      failures->push_back("The readme " + readme + " cannot be opened.");
  }
  // regsvr32 runs only when the payload carried the property-page library.
  if (carries_shell_page && !RunRegsvr32(destination + kShellPageLibrary, false, &error))
    failures->push_back(error);
  if (!RegisterPackageType(PackageFileType::kQpk, destination + "Viewer.exe", &error)) failures->push_back(error);
}

}  // namespace px
