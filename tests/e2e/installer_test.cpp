// The setup file users download: the wizard driven through its five pages installs the
// whole system, registers it and makes its shortcuts; the uninstaller removes it again and
// nothing beside it. Damaged setup files stop before they write anything.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "authoring/main/authoring_ids.h"
#include "common/byte_order.h"
#include "common/byte_source.h"
#include "harness.h"
#include "installer/core/install_registry.h"
#include "installer/core/setup_file.h"
#include "installer/core/uninstall_list.h"
#include "installer/setup/installer_ids.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/wide_names.h"
#include "win/system_code_page.h"

namespace e2e {
namespace {

namespace ids = installer_ids;

constexpr char kSetupFile[] = "PixoluneSetup.exe";
constexpr char kTitle[] = "Pixolune Install guide";

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = "";
  SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
  return path;
}
std::string ProgramFiles() { return SpecialFolder(TestingI686() ? CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES); }

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The property-page handler whose server is the given library, if one is registered.
bool ShellPageRegisteredFor(const std::string& library) {
  HKEY handlers = OpenRegistryKey(HKEY_CLASSES_ROOT, "*\\shellex\\PropertySheetHandlers");
  if (!handlers) return false;
  bool found = false;
  char name[256];
  for (DWORD i = 0; !found; ++i) {
    DWORD size = sizeof(name);
    if (RegEnumKeyExA(handlers, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    found = lstrcmpiA(RegistryText(HKEY_CLASSES_ROOT, std::string("CLSID\\") + name + "\\InprocServer32", "").c_str(),
                      library.c_str()) == 0;
  }
  RegCloseKey(handlers);
  return found;
}

struct LinkFacts {
  std::string target;
  int show = -1;
};
LinkFacts ReadLink(const std::string& path) {
  LinkFacts facts;
  IShellLinkA* link = nullptr;
  IPersistFile* file = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return facts;
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(wide, STGM_READ))) {
    char target[MAX_PATH] = "";
    link->GetPath(target, MAX_PATH, nullptr, 0);
    facts.target = target;
    link->GetShowCmd(&facts.show);
  }
  if (file) file->Release();
  link->Release();
  return facts;
}

struct ChildSearch {
  int id;
  HWND found;
};
// A control anywhere below the wizard (the pages are child dialogs with their own controls).
HWND Control(HWND wizard, int id) {
  ChildSearch search{id, nullptr};
  EnumChildWindows(
      wizard,
      [](HWND child, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<ChildSearch*>(param);
        if (GetDlgCtrlID(child) != s->id) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Press(HWND wizard, int id) {
  PostMessageA(wizard, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(wizard, id)));
}

// Presses a button and waits for the page that holds `control` to show.
void PressForPage(HWND wizard, int button, int control, int timeout_ms = 10000) {
  Press(wizard, button);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(Control(wizard, control)) != FALSE; }, timeout_ms))
      << "control " << control << " did not show";
}

px::SetupPayload ReadPayload(const std::string& path) {
  px::FileByteSource source;
  px::SetupPayload payload;
  std::string error;
  EXPECT_TRUE(source.Open(path) && px::ReadSetupPayload(&source, px::SystemNameCodePage(), &payload, &error)) << error;
  return payload;
}

// Says yes to the uninstaller's question and waits for it to finish.
void AnswerUninstaller(Process& uninstall, HWND question) {
  ASSERT_NE(MessageBoxText(question).find("completely remove"), std::string::npos) << MessageBoxText(question);
  PostMessageA(question, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 5000));
  HWND done = WaitForDialog(uninstall.Id(), 60000);
  ASSERT_TRUE(done);
  EXPECT_EQ(AnswerMessageBox(done), "UnInstall Complete!");
  EXPECT_TRUE(uninstall.WaitExit(30000));
}

// Runs the uninstaller, says yes to its question and waits for it to finish.
void RunUninstaller(const std::string& path) {
  Process uninstall;
  ASSERT_TRUE(uninstall.Start(path));
  HWND question = WaitForDialog(uninstall.Id(), 30000);
  ASSERT_TRUE(question);
  AnswerUninstaller(uninstall, question);
}

TEST(Installer, InstallsTheWholeSystemAndUninstallsIt) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const px::SetupPayload payload = ReadPayload(DistPath(kSetupFile));
  ASSERT_EQ(payload.archives.size(), 6u);
  const std::string programs = SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\Pixolune";
  const std::string desktop_link = SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\Pixolune.lnk";
  const std::string neighbour = ProgramFiles() + "\\Pixolune3 neighbour\\keep.txt";
  CreateDirectoryA((ProgramFiles() + "\\Pixolune3 neighbour").c_str(), nullptr);
  WriteTextFile(neighbour, "not the installer's");

  Process setup;
  ASSERT_TRUE(setup.Start(DistPath(kSetupFile)));
  HWND wizard = WaitForDialogTitled(setup.Id(), kTitle, 60000);
  ASSERT_TRUE(wizard);
  EXPECT_EQ(DialogItemText(GetParent(Control(wizard, ids::kWelcomeText)), ids::kWelcomeText),
            payload.trailer.welcome);
  PressForPage(wizard, ids::kNext, ids::kLicenceText);
  PressForPage(wizard, ids::kNext, ids::kDestination);
  const std::string destination = DialogItemText(GetParent(Control(wizard, ids::kDestination)), ids::kDestination);
  EXPECT_EQ(destination, ProgramFiles() + "\\Pixolune3\\");
  ASSERT_NE(destination.find(' '), std::string::npos);
  PressForPage(wizard, ids::kNext, ids::kViewReadme, 180000);
  SendMessageA(Control(wizard, ids::kViewReadme), BM_SETCHECK, BST_UNCHECKED, 0);
  Press(wizard, ids::kNext);
  DWORD code = 1;
  if (!setup.WaitExit(120000, &code)) {
    HWND box = WaitForOtherDialog(setup.Id(), wizard, 1000);
    FAIL() << "setup did not end: " << (box ? MessageBoxText(box) : "no message");
  }
  EXPECT_EQ(code, 0u);

  // Every file where the payload says.
  for (const auto& archive : payload.archives)
    for (const px::ArchiveEntry& f : archive) {
      WIN32_FILE_ATTRIBUTE_DATA data{};
      const std::string path = destination + px::PayloadRelativePath(f);
      ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
      EXPECT_EQ(data.nFileSizeLow, f.size) << path;
    }
  // Shortcuts that show their program's window normally, and the quoted registry entries.
  const std::pair<std::string, std::string> links[] = {
      {programs + "\\Pixolune.lnk", "Pixolune.exe"},
      {programs + "\\QPK Viewer.lnk", "Viewer.exe"},
      {programs + "\\Uninstall.lnk", "uninst.exe"},
      {desktop_link, "Pixolune.exe"},
  };
  for (const auto& link : links) {
    const LinkFacts facts = ReadLink(link.first);
    EXPECT_EQ(lstrcmpiA(facts.target.c_str(), (destination + link.second).c_str()), 0) << link.first << " " << facts.target;
    EXPECT_EQ(facts.show, SW_SHOWNORMAL) << link.first;
  }
  const std::string uninstall_key = std::string(px::kUninstallKeyPath) + "\\Pixolune";
  EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, uninstall_key, "DisplayName"), "Pixolune");
  EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, uninstall_key, "UninstallString"),
            "\"" + destination + "uninst.exe\"");
  EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, ".qpk", ""), "qpk.doc");
  EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, "qpk.doc\\shell\\open\\command", ""),
            "\"" + destination + "Viewer.exe\" \"%1\"");
  const bool carries_page = Exists(destination + px::kShellPageLibrary);
  if (carries_page) {
    EXPECT_TRUE(ShellPageRegisteredFor(destination + px::kShellPageLibrary));
  }

  {
    Process authoring;
    ASSERT_TRUE(authoring.Start(destination + "Pixolune.exe"));
    EXPECT_TRUE(WaitForWindow(authoring.Id(), px::authoring_ids::kMainWindowClass, 60000));
    authoring.Kill();
  }

  ASSERT_NO_FATAL_FAILURE(RunUninstaller(destination + "uninst.exe"));
  // The batch removes the uninstaller and then the emptied folder.
  EXPECT_TRUE(WaitUntil([&] { return !Exists(destination); }, 120000)) << destination;
  EXPECT_FALSE(Exists(programs));
  EXPECT_FALSE(Exists(desktop_link));
  EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, uninstall_key));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, ".qpk"));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, "qpk.doc\\shell\\open\\command"));
  if (carries_page) {
    EXPECT_FALSE(ShellPageRegisteredFor(destination + px::kShellPageLibrary));
  }
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey()));
  EXPECT_TRUE(Exists(neighbour));
  CoUninitialize();
}

// An install folder whose property-page library is gone: regsvr32 cannot unregister it, so
// the uninstaller removes the shell's handler key itself, by the page's class identifier.
TEST(Installer, UninstallRemovesThePageHandlerKeyWhenTheLibraryIsGone) {
  const std::string folder = WorkPath("uninstall_without_page") + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(DistPath(px::kUninstallerName).c_str(), (folder + px::kUninstallerName).c_str(), FALSE));
  px::UninstallList list;
  list.files = {px::kShellPageLibrary};
  WriteTextFile(folder + px::kUninstallListName, px::UninstallListText(list));
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey().c_str(), 0, nullptr, 0,
                            KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(px::kQpkClassName),
                 DWORD(sizeof px::kQpkClassName));
  RegCloseKey(key);
  ASSERT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey()));

  ASSERT_NO_FATAL_FAILURE(RunUninstaller(folder + px::kUninstallerName));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey()));
}

// A name in the system's code page from its wide form (the test's source stays ASCII).
std::string SystemCodePageName(const wchar_t* name) {
  char bytes[MAX_PATH] = "";
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, 0, name, -1, bytes, MAX_PATH, nullptr, &lossy);
  EXPECT_FALSE(lossy) << "the system code page has no place for the test's name";
  return bytes;
}

bool HoldsBatchFile(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA((folder + "*.bat").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

// The install folder and the temporary folder are named with an e acute, which the system's code
// page and the console's write differently (0xE9 and 0x82 in Western Windows, and in wine
// under the test's locale): the batch must still find the uninstaller, the folder and itself.
TEST(Installer, UninstallerRemovesItselfFromAFolderWithAnAccent) {
  const wchar_t kAccented[] = L"Pix\u00e9 d\u00e9sinstall";
  char oem[MAX_PATH] = "";
  WideCharToMultiByte(CP_OEMCP, 0, kAccented, -1, oem, MAX_PATH, nullptr, nullptr);
  if (SystemCodePageName(kAccented) == oem)
    std::cout << "note: code pages " << GetACP() << " and " << GetOEMCP() << " write the name alike\n";
  const std::string folder = WorkPath(SystemCodePageName(kAccented)) + "\\";
  const std::string temp = WorkPath(SystemCodePageName(L"Temp \u00e9")) + "\\";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(DistPath(px::kUninstallerName).c_str(), (folder + px::kUninstallerName).c_str(), FALSE));
  WriteTextFile(folder + "ReadMe.txt", "listed");
  px::UninstallList list;
  list.files = {"ReadMe.txt"};
  WriteTextFile(folder + px::kUninstallListName, px::UninstallListText(list));

  // The uninstaller writes its batch where TMP says, as under a user named with an accent.
  char old_tmp[MAX_PATH] = "";
  const DWORD had_tmp = GetEnvironmentVariableA("TMP", old_tmp, MAX_PATH);
  SetEnvironmentVariableA("TMP", temp.c_str());
  RunUninstaller(folder + px::kUninstallerName);
  SetEnvironmentVariableA("TMP", had_tmp ? old_tmp : nullptr);
  if (HasFatalFailure()) return;

  EXPECT_TRUE(WaitUntil([&] { return !Exists(folder); }, 120000)) << "the uninstaller or its folder stayed";
  EXPECT_TRUE(WaitUntil([&] { return !HoldsBatchFile(temp); }, 60000)) << "the batch did not delete itself";
}

// A list far larger than any the installer writes is refused before anything is removed.
TEST(Installer, UninstallerRefusesAnOversizedList) {
  const std::string folder = WorkPath("uninstall_oversized") + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(DistPath(px::kUninstallerName).c_str(), (folder + px::kUninstallerName).c_str(), FALSE));
  WriteTextFile(folder + "ReadMe.txt", "listed");
  px::UninstallList list;
  list.files = {"ReadMe.txt"};
  WriteTextFile(folder + px::kUninstallListName,
                px::UninstallListText(list) + std::string(size_t(px::kMaxTextFileSize), ';'));
  Process uninstall;
  ASSERT_TRUE(uninstall.Start(folder + px::kUninstallerName));
  ExpectMessageThenExit(uninstall, "is damaged");
  EXPECT_TRUE(Exists(folder + "ReadMe.txt"));
  EXPECT_TRUE(Exists(folder + px::kUninstallListName));
}

// A Linux path for a Windows one, through Wine's own export of that conversion.
std::string UnixPath(const std::string& windows_path) {
  using Convert = char*(CDECL*)(const wchar_t*);
  const auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!convert) return std::string();
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, windows_path.c_str(), -1, wide, MAX_PATH);
  char* unix_path = convert(wide);
  const std::string result = unix_path ? unix_path : "";
  if (unix_path) HeapFree(GetProcessHeap(), 0, unix_path);
  return result;
}

// Starts a Linux program (Wine runs them from Windows programs); its end is not awaited.
bool StartLinuxTool(const std::string& tool, const std::vector<std::string>& arguments) {
  std::string line = tool;
  for (const std::string& a : arguments) line += " \"" + a + "\"";
  std::vector<char> command(line.begin(), line.end());
  command.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return false;
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return true;
}

bool IsReparsePoint(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Wine makes no junction of its own (CreateSymbolicLink does nothing, FSCTL_SET_REPARSE_POINT
// is refused) but shows a symbolic link of the Linux file system to a folder as a reparse
// point, which is what a junction is to a Windows program.
bool MakeFolderLink(const std::string& link, const std::string& target) {
  const std::string unix_link = UnixPath(link), unix_target = UnixPath(target);
  if (unix_link.empty() || unix_target.empty()) return false;
  return StartLinuxTool("Z:\\bin\\ln", {"-s", "-n", unix_target, unix_link}) &&
         WaitUntil([&] { return IsReparsePoint(link); }, 10000);
}

// Removes a folder with everything in it, links as links.
void RemoveFolder(const std::string& folder) {
  if (!Exists(folder)) return;
  const std::string unix_folder = UnixPath(folder);
  ASSERT_FALSE(unix_folder.empty());
  ASSERT_TRUE(StartLinuxTool("Z:\\bin\\rm", {"-rf", unix_folder}));
  EXPECT_TRUE(WaitUntil([&] { return !Exists(folder); }, 10000)) << folder;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = entry.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  return names;
}

// A setup file of the built installer around the given archives, installing below the
// program-files folder into `folder`, with `folder` as its group. It is written to the work
// folder as `file_name`, by default `folder` + " setup.exe".
std::string SmallSetup(const std::string& folder, const std::vector<std::vector<px::PayloadFile>>& archives,
                       const std::string& file_name = "") {
  px::SetupTrailer trailer;
  trailer.title = kTitle;
  trailer.default_folder = folder;
  trailer.group = folder;
  trailer.main_program = archives.front().front().name;
  trailer.main_shortcut = folder;
  px::MemoryByteSink out;
  std::string error;
  EXPECT_TRUE(px::WriteSetupFile(ReadFileBytes(DistPath("Instavo.exe")), trailer, archives, &out, &error)) << error;
  const std::string path = WorkPath(file_name.empty() ? folder + " setup.exe" : file_name);
  WriteFileBytes(path, out.Take());
  return path;
}

std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Starts a setup file and takes its wizard to the destination page; nullptr when it fails.
HWND WizardAtDestination(Process& setup, const std::string& setup_path) {
  EXPECT_TRUE(setup.Start(setup_path));
  HWND wizard = WaitForDialogTitled(setup.Id(), kTitle, 60000);
  EXPECT_TRUE(wizard);
  if (!wizard) return nullptr;
  PressForPage(wizard, ids::kNext, ids::kLicenceText);
  PressForPage(wizard, ids::kNext, ids::kDestination);
  return wizard;
}

// Runs a setup file through its pages to the install, which must stop: the message it
// shows, after which the wizard is on the destination page again and is cancelled.
std::string InstallThatStops(const std::string& setup_path) {
  Process setup;
  HWND wizard = WizardAtDestination(setup, setup_path);
  if (!wizard) return std::string();
  Press(wizard, ids::kNext);
  HWND box = WaitForOtherDialog(setup.Id(), wizard, 60000);
  EXPECT_TRUE(box) << "the install did not stop";
  if (!box) return std::string();
  const std::string text = AnswerMessageBox(box);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Control(wizard, ids::kDestination)) != FALSE; }, 10000));
  Press(wizard, ids::kCancel);
  EXPECT_TRUE(setup.WaitExit(10000));
  return text;
}

// A folder link inside the install folder would carry the files out of it: the install
// stops, naming the entry, and takes back what it had written.
TEST(Installer, RefusesToWriteThroughALinkInTheInstallFolder) {
  const std::string destination = ProgramFiles() + "\\PixoluneLinked\\";
  const std::string outside = WorkPath("outside the install folder") + "\\";
  ASSERT_NO_FATAL_FAILURE(RemoveFolder(destination));
  CreateDirectoryA(destination.c_str(), nullptr);
  CreateDirectoryA(outside.c_str(), nullptr);
  ASSERT_TRUE(MakeFolderLink(destination + "Skins", outside));
  const std::string setup = SmallSetup("PixoluneLinked", {{{"one.txt", "", Text("one")}, {"two.txt", "Skins", Text("two")}},
                                                          {{"three.txt", "Skins", Text("three")}}});

  const std::string text = InstallThatStops(setup);
  EXPECT_NE(text.find("The entry Skins\\two.txt would be written through " + destination + "Skins"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Every file and folder it had written has been removed again"), std::string::npos) << text;
  EXPECT_TRUE(FolderNames(outside).empty());
  EXPECT_EQ(FolderNames(destination), std::vector<std::string>{"Skins"});
  EXPECT_TRUE(IsReparsePoint(destination + "Skins"));
  RemoveFolder(destination);
}

// A file of an earlier install that is in use cannot be replaced: the install stops, says
// so, removes every file and folder it made and leaves the earlier files as they were.
TEST(Installer, AStoppedInstallLeavesNothingItWrote) {
  const std::string destination = ProgramFiles() + "\\PixoluneHeld\\";
  ASSERT_NO_FATAL_FAILURE(RemoveFolder(destination));
  CreateDirectoryA(destination.c_str(), nullptr);
  WriteTextFile(destination + "held.txt", "earlier");
  WriteTextFile(destination + "kept.txt", "earlier");
  const std::string setup =
      SmallSetup("PixoluneHeld", {{{"one.txt", "", Text("one")}, {"kept.txt", "", Text("new")},
                                   {"two.txt", "Skins\\Deep", Text("two")}},
                                  {{"held.txt", "", Text("new")}, {"three.txt", "", Text("three")}}});
  HANDLE held = CreateFileA((destination + "held.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const std::string text = InstallThatStops(setup);
  CloseHandle(held);
  EXPECT_NE(text.find("The file " + destination + "held.txt is in use or cannot be replaced"), std::string::npos)
      << text;
  EXPECT_NE(text.find("The installation has stopped. Every file and folder it had written has been removed again"),
            std::string::npos)
      << text;
  std::vector<std::string> names = FolderNames(destination);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"held.txt", "kept.txt"}));
  EXPECT_EQ(ReadFileBytes(destination + "held.txt"), Text("earlier"));
  EXPECT_EQ(ReadFileBytes(destination + "kept.txt"), Text("earlier"));
  RemoveFolder(destination);
}

// An install over an earlier one replaces its files, read-only ones too, and leaves no
// temporary file and no kept-aside copy behind.
TEST(Installer, InstallOverAnEarlierOneReplacesItsFiles) {
  const std::string destination = ProgramFiles() + "\\PixoluneAgain\\";
  ASSERT_NO_FATAL_FAILURE(RemoveFolder(destination));
  CreateDirectoryA(destination.c_str(), nullptr);
  CreateDirectoryA((destination + "Skins").c_str(), nullptr);
  WriteTextFile(destination + "one.txt", "earlier");
  WriteTextFile(destination + "Skins\\two.txt", "earlier");
  SetFileAttributesA((destination + "Skins\\two.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  WriteTextFile(destination + "mine.txt", "the user's");
  const std::string setup =
      SmallSetup("PixoluneAgain", {{{"one.txt", "", Text("one")}, {"two.txt", "Skins", Text("two")}}});
  Process wizard_process;
  HWND wizard = WizardAtDestination(wizard_process, setup);
  ASSERT_TRUE(wizard);
  PressForPage(wizard, ids::kNext, ids::kViewReadme, 60000);
  wizard_process.Kill();
  wizard_process.WaitExit(10000);
  std::vector<std::string> names = FolderNames(destination);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Skins", "mine.txt", "one.txt"}));
  EXPECT_EQ(FolderNames(destination + "Skins\\"), std::vector<std::string>{"two.txt"});
  EXPECT_EQ(ReadFileBytes(destination + "one.txt"), Text("one"));
  EXPECT_EQ(ReadFileBytes(destination + "Skins\\two.txt"), Text("two"));
  EXPECT_EQ(ReadFileBytes(destination + "mine.txt"), Text("the user's"));
  RemoveFolder(destination);
  RemoveFolder(SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\PixoluneAgain");
}

// Keys pressed while the files are written were meant for the page that showed then: the
// last page waits for the user instead of finishing at once.
TEST(Installer, KeysPressedWhileInstallingAreDropped) {
  const std::string destination = ProgramFiles() + "\\PixoluneKeys\\";
  ASSERT_NO_FATAL_FAILURE(RemoveFolder(destination));
  const std::string setup = SmallSetup("PixoluneKeys", {{{"one.txt", "", Text("one")}}});
  Process wizard_process;
  HWND wizard = WizardAtDestination(wizard_process, setup);
  ASSERT_TRUE(wizard);
  // Next, Escape and Enter reach the queue together while the wizard's thread stands still,
  // so that both keys are certainly queued behind the install.
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(wizard, nullptr));
  ASSERT_TRUE(thread);
  ASSERT_NE(SuspendThread(thread), DWORD(-1));
  Press(wizard, ids::kNext);
  for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
    PostMessageA(wizard, WM_KEYDOWN, key, 1);
    PostMessageA(wizard, WM_KEYUP, key, 0xC0000001);
  }
  ResumeThread(thread);
  CloseHandle(thread);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(Control(wizard, ids::kViewReadme)) != FALSE; }, 60000));
  Sleep(1000);
  EXPECT_TRUE(wizard_process.Running()) << "the wizard finished on keys pressed during the install";
  EXPECT_TRUE(IsWindowVisible(Control(wizard, ids::kViewReadme)));
  wizard_process.Kill();
  wizard_process.WaitExit(10000);
  RemoveFolder(destination);
  RemoveFolder(SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\PixoluneKeys");
}

TEST(Installer, DamagedSetupFilesStopBeforeWritingAnything) {
  const std::vector<uint8_t> program = ReadFileBytes(DistPath("Instavo.exe"));
  px::SetupTrailer trailer;
  trailer.title = "Hostile";
  trailer.default_folder = "PixoluneHostile";
  trailer.group = "PixoluneHostile";
  trailer.main_program = "ok.txt";
  px::MemoryByteSink traversal;
  std::string error;
  const std::vector<uint8_t> text = {'x'};
  ASSERT_TRUE(px::WriteSetupFile(program, trailer,
                                 {{{"ok.txt", "", text}, {"pixolune-evil.txt", "..\\..", text}}}, &traversal, &error));
  std::vector<uint8_t> truncated = ReadFileBytes(DistPath(kSetupFile));
  ASSERT_GT(truncated.size(), program.size() + 20000);
  truncated.erase(truncated.end() - px::kSetupTrailerSize - 10000, truncated.end() - px::kSetupTrailerSize);
  // Five archives, each declaring just under the size one archive may have: together more
  // than a setup file may unpack to, refused from the declared sizes before any is inflated.
  px::MemoryByteSink oversized_sink;
  ASSERT_TRUE(px::WriteSetupFile(program, trailer, std::vector<std::vector<px::PayloadFile>>(5, {{"ok.txt", "", text}}),
                                 &oversized_sink, &error));
  std::vector<uint8_t> oversized = oversized_sink.Take();
  for (size_t i = 0; i < 5; ++i) {
    const size_t table = program.size(), stream = table + 5 * 8 + px::GetU32(&oversized[table + 8 * i]);
    px::PutU32(&oversized[stream], px::kMaxInflatedArchive - 1);
  }

  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"traversal setup.exe", traversal.Take()},
      {"truncated setup.exe", truncated},
      {"oversized setup.exe", oversized},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    WriteFileBytes(WorkPath(c.first), c.second);
    Process setup;
    ASSERT_TRUE(setup.Start(WorkPath(c.first)));
    HWND box = WaitForDialog(setup.Id(), 60000);
    ASSERT_TRUE(box);
    EXPECT_NE(MessageBoxText(box).find("The setup file is damaged"), std::string::npos) << MessageBoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    DWORD code = 0;
    EXPECT_TRUE(setup.WaitExit(10000, &code));
    EXPECT_EQ(code, 1u);
  }
  EXPECT_FALSE(Exists(ProgramFiles() + "\\PixoluneHostile"));
  EXPECT_FALSE(Exists(ProgramFiles() + "\\..\\pixolune-evil.txt"));
  EXPECT_FALSE(Exists(ProgramFiles() + "\\Pixolune3"));
}

std::wstring WideSpecialFolder(int csidl) {
  wchar_t path[MAX_PATH] = L"";
  SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE);
  return path;
}

// Install folders whose names end in such characters, beside a plain one, and a list that
// names its Start-menu group, folders and files with them: the uninstaller, run under the
// Japanese code page, removes everything listed, the group, and at last itself with its folder.
TEST(Installer, UninstallerRemovesFoldersNamedInDoubleByteCharacters) {
  ASSERT_NO_FATAL_FAILURE(RequireJapaneseCodePages());
  const std::wstring program_files =
      WideSpecialFolder(TestingI686() ? CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES) + L"\\";
  const std::wstring programs = WideSpecialFolder(CSIDL_COMMON_PROGRAMS) + L"\\";
  const std::wstring hyou = kHyou, so = kSo;
  const struct {
    std::wstring folder, group, listed_folder, listed_file;
  } cases[] = {
      {L"AccPlain", L"AccPlain", L"Skins", L"ReadMe.txt"},
      {L"Acc" + hyou, L"AccHyou", L"Skins", L"ReadMe.txt"},
      {L"Acc" + so, L"AccSo", L"Skins", L"ReadMe.txt"},
      {L"AccListed", L"Acc" + hyou, L"Skins" + so, hyou + L".txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.folder));
    const std::wstring folder = program_files + c.folder + L"\\", group = programs + c.group + L"\\";
    ASSERT_NO_FATAL_FAILURE(RemoveWideFolder(folder));
    ASSERT_NO_FATAL_FAILURE(RemoveWideFolder(group));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + c.listed_folder).c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(group.c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(Wide(DistPath(px::kUninstallerName)).c_str(), (folder + L"uninst.exe").c_str(), FALSE));
    ASSERT_NO_FATAL_FAILURE(WriteWideFile(folder + c.listed_file, "listed"));
    ASSERT_NO_FATAL_FAILURE(WriteWideFile(folder + c.listed_folder + L"\\" + hyou + L".skin", "listed"));
    ASSERT_NO_FATAL_FAILURE(WriteWideFile(group + L"Uninstall.lnk", "listed"));
    px::UninstallList list;
    list.group = ShiftJis(c.group);
    list.dirs = {ShiftJis(c.listed_folder)};
    list.files = {ShiftJis(c.listed_file)};
    ASSERT_NO_FATAL_FAILURE(WriteWideFile(folder + L"uninst.dat", px::UninstallListText(list)));

    Process uninstall;
    HWND question = StartUnderLocaleForDialog(kJapaneseLocale, L"\"" + folder + L"uninst.exe\"", &uninstall, 60000);
    ASSERT_TRUE(question) << "the uninstaller showed nothing";
    ASSERT_NO_FATAL_FAILURE(AnswerUninstaller(uninstall, question));
    EXPECT_FALSE(WideExists(group)) << "the Start-menu group stayed";
    EXPECT_TRUE(WaitUntil([&] { return !WideExists(folder); }, 120000)) << "the uninstaller or its folder stayed";
  }
}

// A setup file whose install folder and sub-folders are named with such characters,
// installed under the Japanese code page: every level is made whole, and each file lands
// where the payload says.
TEST(Installer, InstallsIntoFoldersNamedInDoubleByteCharacters) {
  ASSERT_NO_FATAL_FAILURE(RequireJapaneseCodePages());
  const std::wstring name = L"Acc" + std::wstring(kHyou);
  const std::wstring destination =
      WideSpecialFolder(TestingI686() ? CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES) + L"\\" + name + L"\\";
  const std::wstring group = WideSpecialFolder(CSIDL_COMMON_PROGRAMS) + L"\\" + name;
  const std::wstring sub_folder = std::wstring(kHyou) + L"\\" + kSo, deep_file = std::wstring(kSo) + L".txt";
  ASSERT_NO_FATAL_FAILURE(RemoveWideFolder(destination));
  const std::vector<std::vector<px::PayloadFile>> archives = {
      {{"one.txt", "", Text("one")}, {ShiftJis(deep_file), ShiftJis(sub_folder), Text("deep")}}};
  const std::string setup = SmallSetup(ShiftJis(name), archives, "double-byte setup.exe");

  Process setup_process;
  HWND wizard = StartUnderLocaleForDialog(kJapaneseLocale, L"\"" + Wide(setup) + L"\"", &setup_process, 60000);
  ASSERT_TRUE(wizard) << "the setup showed nothing";
  ASSERT_EQ(WindowTitle(wizard), kTitle) << MessageBoxText(wizard);
  PressForPage(wizard, ids::kNext, ids::kLicenceText);
  PressForPage(wizard, ids::kNext, ids::kDestination);
  wchar_t shown[MAX_PATH] = L"";
  SendMessageW(Control(wizard, ids::kDestination), WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(shown));
  EXPECT_EQ(Utf8(shown), Utf8(destination));
  PressForPage(wizard, ids::kNext, ids::kViewReadme, 60000);
  setup_process.Kill();
  setup_process.WaitExit(10000);

  EXPECT_TRUE(WideExists(destination + L"one.txt"));
  EXPECT_TRUE(WideExists(destination + sub_folder + L"\\" + deep_file));
  RemoveWideFolder(destination);
  RemoveWideFolder(group);
}

}  // namespace
}  // namespace e2e
