// The authoring program's actions: effect sequences saved and applied, the package size,
// the file type and the property page in the registry, help, About, and every action run
// from the menu bar.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "authoring/main/authoring_ids.h"
#include "authoring/dialogs/window_dialog_ids.h"
#include "common/shell_page_keys.h"
#include "tests/e2e/authoring_fixtures.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/wide_names.h"
#include "tests/e2e/skin_fixtures.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

// A folder of the work area with `count` small pictures; returns it (no trailing backslash).
std::string PicturesFolder(const std::string& name, int count) {
  const std::string folder = WorkPath(name);
  CreateDirectoryA(folder.c_str(), nullptr);
  for (int i = 0; i < count; ++i)
    WriteFileBytes(folder + "\\p" + std::to_string(i) + ".jpg", SolidJpeg(32, 24, px::Rgb{40, 80, 160}));
  return folder;
}

std::vector<std::string> Effects(const AuthoringRun& run) {
  std::vector<std::string> out;
  const std::vector<ListRow> rows = run.Rows();
  for (size_t i = 1; i < rows.size(); ++i) out.push_back(rows[i].effect);
  return out;
}

// Read as wide text: the ANSI form of the message does not cross processes whole under wine.
std::vector<std::string> ListBoxTexts(HWND list) {
  std::vector<std::string> out;
  const int n = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    wchar_t wide[256] = {};
    SendMessageW(list, LB_GETTEXT, WPARAM(i), LPARAM(wide));
    char text[512] = {};
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    out.push_back(text);
  }
  return out;
}

void ClickSequence(const AuthoringRun& run, int index) {
  HWND list = run.Control(ids::kSequenceList);
  SendMessageA(list, LB_SETCURSEL, WPARAM(index), 0);
  PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(ids::kSequenceList, LBN_SELCHANGE), LPARAM(list));
}

// Starts the program with one sequence file in its Effect folder and `pictures` rows
// after the background.
void StartWithSequence(AuthoringRun& run, const std::string& name, const std::string& text, int pictures) {
  CreateDirectoryA(run.Path("Effect").c_str(), nullptr);
  WriteTextFile(run.Path("Effect\\" + name + ".tx"), text);
  const std::string folder = PicturesFolder(name + "_pictures", pictures);
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(ListBoxTexts(run.Control(ids::kSequenceList)), std::vector<std::string>{name});
  run.AddThroughFolderDialog(ids::kAddFolderFlat, folder);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == size_t(pictures) + 1; }, 5000));
}

TEST(AuthoringSequences, SaveWritesTheEffectsAndAClickAppliesThemRepeated) {
  AuthoringRun run("sequences");
  ASSERT_NO_FATAL_FAILURE(StartWithSequence(run, "Spring", "5\r\n7\n9\r", 4));

  // A click applies the sequence, from its start again after its last line.
  ClickSequence(run, 0);
  ASSERT_TRUE(WaitUntil([&] { return Effects(run) == std::vector<std::string>{"5", "7", "9", "5"}; }, 5000));
  EXPECT_EQ(SendMessageA(run.Control(ids::kPerFileEffects), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(IsWindowEnabled(run.Control(ids::kDefaultEffectCombo)));

  // Saved under a new name: one line per picture, each ended by CR LF.
  PostMessageA(run.Main(), WM_COMMAND, ids::kSaveSequence, 0);
  HWND dialog = WaitForDialogTitled(run.Program().Id(), "Effect Sequence", 10000);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(DialogItemText(dialog, IDC_SEQUENCE_PROMPT), "Input Name");
  SetDlgItemTextA(dialog, IDC_SEQUENCE_NAME, "Autumn");
  PressAndExpectClosed(dialog, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(run.Path("Effect\\Autumn.tx")).size() == 12; }, 5000));
  const std::vector<uint8_t> saved = ReadFileBytes(run.Path("Effect\\Autumn.tx"));
  EXPECT_EQ(std::string(saved.begin(), saved.end()), "5\r\n7\r\n9\r\n5\r\n");
  ASSERT_TRUE(WaitUntil([&] { return ListBoxTexts(run.Control(ids::kSequenceList)).size() == 2; }, 5000));
  EXPECT_EQ(ListBoxTexts(run.Control(ids::kSequenceList)), (std::vector<std::string>{"Spring", "Autumn"}));

  // Cancel in the load window applies nothing.
  PostMessageA(run.Main(), WM_COMMAND, ids::kLoadSequence, 0);
  dialog = WaitForDialogTitled(run.Program().Id(), "Effect Sequence", 10000);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(DialogItemText(dialog, IDC_SEQUENCE_PROMPT), "Already Choose Item");
  PressAndExpectClosed(dialog, IDC_SEQUENCE_CANCEL);
  EXPECT_EQ(Effects(run), (std::vector<std::string>{"5", "7", "9", "5"}));
  ASSERT_TRUE(run.Close());
}

// Under the Japanese code page (932) a sequence name is read by whole characters: "ソフト"
// (83 5C ...) holds no backslash, "LPTｲ" names no device (B2 is a half-width katakana there,
// no superscript two), and "ア" and "ヂ" (83 41 and 83 61) are two names. The test program
// keeps its own code page, so it hands the names over in their wide form.
TEST(AuthoringSequences, DoubleByteNamesAreSavedUnderTheJapaneseCodePage) {
  ASSERT_NO_FATAL_FAILURE(RequireJapaneseCodePages());
  AuthoringRun run("sequences_932");
  CreateDirectoryA(run.Path("Effect").c_str(), nullptr);
  WriteTextFile(run.Path("Effect\\Spring.tx"), "5\r\n");
  const std::string pictures = PicturesFolder("sequences_932_pictures", 2);
  ASSERT_TRUE(run.StartUnderLocale(kJapaneseLocale));
  run.AddThroughFolderDialog(ids::kAddFolderFlat, pictures);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 3; }, 5000));

  const std::wstring effect_folder = Wide(run.Path("Effect\\"));
  const wchar_t* const names[] = {L"\u30BD\u30D5\u30C8", L"LPT\uFF72", L"\u30A2", L"\u30C2"};
  for (size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE("name " + std::to_string(i + 1));
    PostMessageA(run.Main(), WM_COMMAND, ids::kSaveSequence, 0);
    HWND dialog = WaitForDialogTitled(run.Program().Id(), "Effect Sequence", 10000);
    ASSERT_TRUE(dialog);
    SetDlgItemTextW(dialog, IDC_SEQUENCE_NAME, names[i]);
    PressAndExpectClosed(dialog, IDOK);
    const std::wstring file = effect_folder + names[i] + L".tx";
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000))
        << "the sequence was not saved";
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(run.Control(ids::kSequenceList), LB_GETCOUNT, 0, 0) == LRESULT(i + 2); },
                          5000))
        << "the sequence is not listed";
  }
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringSequences, TextsThatNameNoEffectAreShownAndReported) {
  AuthoringRun run("sequence_texts");
  ASSERT_NO_FATAL_FAILURE(StartWithSequence(run, "Odd", "3\r\nFade\r\n", 2));
  ClickSequence(run, 0);
  run.AnswerHint("The effect sequence Odd holds texts that are not effect numbers from 1 to 29:\nline 2: \"Fade\"\n"
                 "The pictures that get them are packaged without an effect.",
                 IDOK);
  EXPECT_EQ(Effects(run), (std::vector<std::string>{"3", "Fade"}));
  ASSERT_TRUE(run.Close());
}

// A sequence saved over a file that cannot be replaced leaves that file as it was, and says why.
TEST(AuthoringSequences, SavingOverAReadOnlyFileKeepsItWhole) {
  AuthoringRun run("sequence_read_only");
  ASSERT_NO_FATAL_FAILURE(StartWithSequence(run, "Summer", "5\r\n7\r\n", 3));
  const std::string path = run.Path("Effect\\Summer.tx");
  const std::vector<uint8_t> before = ReadFileBytes(path);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  PostMessageA(run.Main(), WM_COMMAND, ids::kSaveSequence, 0);
  HWND dialog = WaitForDialogTitled(run.Program().Id(), "Effect Sequence", 10000);
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, IDC_SEQUENCE_NAME, "Summer");
  PressAndExpectClosed(dialog, IDOK);
  HWND box = WaitForDialogTitled(run.Program().Id(), "Hint", 20000);
  ASSERT_TRUE(box);
  const std::string said = MessageBoxText(box);
  EXPECT_NE(said.find("read-only"), std::string::npos) << said;
  PressAndExpectClosed(box, IDOK);
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringActions, PackageSizeCountsEveryRowInTensOfKilobytes) {
  AuthoringRun run("package_size");
  const std::string folder = WorkPath("package_size_files");
  CreateDirectoryA(folder.c_str(), nullptr);
  // Two files of 45 000 bytes each with a JPEG's first bytes.
  std::vector<uint8_t> bytes(45000, 0);
  bytes[0] = 0xFF, bytes[1] = 0xD8, bytes[2] = 0xFF;
  for (const char* name : {"a.jpg", "b.jpg"}) WriteFileBytes(folder + "\\" + name, bytes);
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kPackageSize, 0);
  run.AnswerHint("Picture files amount is 0!", IDOK);
  run.AddThroughFolderDialog(ids::kAddFolderFlat, folder);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 3; }, 5000));
  const uint64_t background = ReadFileBytes(run.Path("Background.jpg")).size();
  const uint64_t kb = (background + 90000) / 10000 * 10;
  PostMessageA(run.Main(), WM_COMMAND, ids::kPackageSize, 0);
  HWND box = WaitForDialogTitled(run.Program().Id(), "~", 10000);
  ASSERT_TRUE(box);
  EXPECT_EQ(AnswerMessageBox(box),
            "QPK file:" + std::to_string(kb) + " KB\rEXE file:" + std::to_string(kb + 90) + " KB");
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringActions, FileTypeIsRegisteredQuotedAndCancelled) {
  AuthoringRun run("file type");  // a blank in the path
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kRegisterType, 0);
  run.AnswerHint("Succeed!", IDOK);
  const std::string viewer = run.Path("Viewer.exe");
  EXPECT_EQ(ClassesDefault(".qpk"), "qpk.doc");
  EXPECT_EQ(ClassesDefault("qpk.doc"), "QPK picture package");
  EXPECT_EQ(ClassesDefault("qpk.doc\\DefaultIcon"), "\"" + viewer + "\",1");
  EXPECT_EQ(ClassesDefault("qpk.doc\\shell\\open\\command"), "\"" + viewer + "\" \"%1\"");

  PostMessageA(run.Main(), WM_COMMAND, ids::kCancelType, 0);
  run.AnswerHint("Succeed!", IDOK);
  EXPECT_EQ(ClassesDefault(".qpk"), "(missing)");
  EXPECT_EQ(ClassesDefault("qpk.doc\\shell\\open\\command"), "(missing)");
  EXPECT_EQ(ClassesDefault("qpk.doc\\DefaultIcon"), "(missing)");
  EXPECT_EQ(ClassesDefault("qpk.doc"), "QPK picture package");  // the class key stays
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringActions, HelpOpensTheHelpFileOrSaysItIsMissing) {
  AuthoringRun run("help");
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kHelp, 0);
  run.AnswerHint("Can't find help file!", IDOK);
  ASSERT_TRUE(run.Close());
  ASSERT_TRUE(CopyFileA(DistPath("help.chm").c_str(), run.Path("help.chm").c_str(), FALSE));
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kHelp, 0);
  // The help viewer's window shows the file's title.
  HWND help = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (help = FindWindowA(nullptr, "Pixolune Help")) != nullptr; }, 20000));
  PostMessageA(help, WM_CLOSE, 0, 0);
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringActions, AboutShowsTheContactsWithoutALogo) {
  AuthoringRun run("about");
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kAbout, 0);
  HWND about = WaitForDialogTitled(run.Program().Id(), "About <Pixolune>", 10000);
  ASSERT_TRUE(about);
  for (int i = 0; i < 7; ++i) EXPECT_NE(DialogItemText(about, IDC_CONTACT_BASE + i).find('@'), std::string::npos);
  PressAndExpectClosed(about, IDC_ABOUT_CLOSE);
  ASSERT_TRUE(run.Close());
}

// The property page beside the program is registered through the system's regsvr32 and
// read back from the registry; cancelling removes the shell's handler key only. Without
// the library the registration says so.
TEST(AuthoringActions, AttributePageIsRegisteredAndItsHandlerKeyRemoved) {
  AuthoringRun run("attribute page");  // a blank in the library's path
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kRegisterPage, 0);
  run.AnswerHint("The attribute page was not registered: " + run.Path("QpkShell.dll") + " does not exist.", IDOK);

  ASSERT_TRUE(CopyFileA(DistPath("QpkShell.dll").c_str(), run.Path("QpkShell.dll").c_str(), FALSE));
  const std::string clsid = px::kQpkClassId;
  PostMessageA(run.Main(), WM_COMMAND, ids::kRegisterPage, 0);
  run.AnswerHint("Succeed!", IDOK);
  EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey(), nullptr), "Qpk Class");
  const std::string server = RegistryText(HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\InprocServer32", nullptr);
  EXPECT_EQ(lstrcmpiA(server.c_str(), run.Path("QpkShell.dll").c_str()), 0) << server;

  PostMessageA(run.Main(), WM_COMMAND, ids::kCancelPage, 0);
  run.AnswerHint("Succeed!", IDOK);
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, px::ShellPageHandlerKey()));
  EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, "CLSID\\" + clsid));  // the class stays
  ASSERT_TRUE(run.Close());
  EXPECT_EQ(RunRegsvr32("/u /s", run.Path("QpkShell.dll")), 0u);
}

// Points the shell's open command for web addresses at cmd.exe writing the address into a
// file, for the scope of the object; the command it replaced comes back afterwards.
class WebAddressCatcher {
 public:
  explicit WebAddressCatcher(const std::string& file) : file_(file) {
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kKey, 0, nullptr, 0, KEY_READ | KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key_,
                        nullptr) != ERROR_SUCCESS) {
      ADD_FAILURE() << "cannot open HKEY_CLASSES_ROOT\\" << kKey;
      return;
    }
    char old[1024] = {};
    DWORD size = sizeof old - 1, type = 0;
    had_old_ = RegQueryValueExA(key_, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS &&
               type == REG_SZ;
    old_ = old;
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    Set(std::string("\"") + system + "\\cmd.exe\" /c echo %1>\"" + file + "\"");
  }
  ~WebAddressCatcher() {
    if (!key_) return;
    if (had_old_) Set(old_);
    else RegDeleteValueA(key_, nullptr);
    RegCloseKey(key_);
  }
  // Waits for an address to arrive and returns it; the file is emptied for the next one.
  std::string Caught() {
    std::string text;
    WaitUntil([&] {
      const std::vector<uint8_t> bytes = ReadFileBytes(file_);
      text.assign(bytes.begin(), bytes.end());
      return text.find("\r\n") != std::string::npos;
    }, 20000);
    DeleteFileA(file_.c_str());
    return text.substr(0, text.find("\r\n"));
  }

 private:
  static constexpr char kKey[] = "http\\shell\\open\\command";
  void Set(const std::string& value) {
    RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), DWORD(value.size() + 1));
  }
  std::string file_;
  HKEY key_ = nullptr;
  bool had_old_ = false;
  std::string old_;
};

// Every action of the command table is chosen from the menu bar as a user would with the
// keyboard: its column opens, its caption's mnemonic (another process cannot read a menu's
// texts under wine: the keys stand in for them) or, for the one caption without a mnemonic,
// Up and Enter choose it, and what the action shows or changes is checked.
TEST(AuthoringActions, EveryActionIsReachableFromTheMenuBar) {
  AuthoringRun run("menus");
  CreateDirectoryA(run.Path("Effect").c_str(), nullptr);
  WriteTextFile(run.Path("Effect\\Spring.tx"), "5\r\n");
  WriteFileBytes(run.Path("Blue.skin"), BuiltInSkin("Skin2.skin"));
  const std::string pictures = PicturesFolder("menus_pictures", 1);
  WebAddressCatcher web(WorkPath("menus_address.txt"));
  ASSERT_TRUE(run.Start());
  run.AddThroughFolderDialog(ids::kAddFolderFlat, pictures);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 2; }, 5000));

  const DWORD id = run.Program().Id();
  const auto closed_by = [&](const char* title, int button) {
    HWND dialog = WaitForDialogTitled(id, title, 10000);
    ASSERT_TRUE(dialog) << "no window " << title;
    PressAndExpectClosed(dialog, button);
  };
  // Without an icon in the Icon folder the program builders stop with a message once their
  // option windows are closed.
  const auto no_icon = [&] {
    HWND box = nullptr;
    WaitUntil([&] {
      if (HWND skins = WaitForDialogTitled(id, "Select Skin", 0)) PostMessageA(skins, WM_COMMAND, IDOK, 0);
      return (box = WaitForDialogTitled(id, "Hint", 0)) != nullptr;
    }, 10000);
    ASSERT_TRUE(box) << "no message";
    EXPECT_EQ(MessageBoxText(box).find("There is no icon for the program"), 0u) << MessageBoxText(box);
    PressAndExpectClosed(box, IDOK);
  };
  const auto folder_dialog = [&] {
    HWND dialog = WaitForDialog(id);
    ASSERT_TRUE(dialog) << "no folder dialog";
    EXPECT_TRUE(FindChild(dialog, "SysTreeView32"));
    PressAndExpectClosed(dialog, IDCANCEL);
  };
  const auto sequence_dialog = [&](const char* prompt) {
    HWND dialog = WaitForDialogTitled(id, "Effect Sequence", 10000);
    ASSERT_TRUE(dialog) << "no sequence window";
    EXPECT_EQ(DialogItemText(dialog, IDC_SEQUENCE_PROMPT), prompt);
    PressAndExpectClosed(dialog, IDC_SEQUENCE_CANCEL);
  };
  const auto page_shown = [&](unsigned page) {
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(run.Control(page)) != 0; }, 5000)) << page;
  };
  const auto captioned = [&] { return (GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION) != 0; };
  const std::string missing_library =
      "The attribute page was not registered: " + run.Path("QpkShell.dll") + " does not exist.";

  struct Entry {
    int column;
    char mnemonic;  // 0: the column's last entry
    const char* caption;
    std::function<void()> check;
  };
  const Entry entries[] = {
      {0, 'e', "Create &EXE Package ...",
       [&] {
         closed_by("Executable EXE picture package option", IDOK);
         no_icon();
       }},
      {0, 'k', "Create QP&K Package ...", [&] { closed_by("Save As", IDCANCEL); }},
      {0, 's', "Create &Screensaver/Lanternslide ...",
       [&] {
         closed_by("Create screensaver procedure or lanternslide", IDOK);
         no_icon();
       }},
      {1, 'a', "&Add Files ...", [&] { closed_by("Open", IDCANCEL); }},
      {1, 'd', "A&dd Directory (All Subdirectory) ...", folder_dialog},
      {1, 'i', "Add D&irectory (No Subdirectory) ...", folder_dialog},
      {1, 'l', "&Load Effect Sequence...", [&] { sequence_dialog("Already Choose Item"); }},
      {1, 's', "&Save Effect Sequence...", [&] { sequence_dialog("Input Name"); }},
      {1, 'p', "&Picture Package Size ...",
       [&] {
         HWND box = WaitForDialogTitled(id, "~", 10000);
         ASSERT_TRUE(box);
         EXPECT_EQ(AnswerMessageBox(box).find("QPK file:"), 0u);
       }},
      {1, 'c', "&Clear Filelist", [&] { EXPECT_TRUE(WaitUntil([&] { return run.Rows().size() == 1; }, 5000)); }},
      {2, 'i', "&Information", [&] { page_shown(ids::kInfoPage); }},
      {2, 'o', "&Options", [&] { page_shown(ids::kOptionPage); }},
      {2, 'f', "&FileList", [&] { page_shown(ids::kFileListPage); }},
      {2, 'v', "&View File WorkSpace",
       [&] { EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Control(ids::kWorkspacePanel)); }, 5000)); }},
      {2, 'v', "&View File WorkSpace",
       [&] { EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(run.Control(ids::kWorkspacePanel)) != 0; }, 5000)); }},
      {2, 'l', "&Load Skin  ...",
       [&] {
         run.AnswerFileDialog("Open", run.Path("Blue.skin"));
         EXPECT_TRUE(WaitUntil([&] { return !captioned(); }, 5000));
       }},
      {2, 0, "Windows Skin", [&] { EXPECT_TRUE(WaitUntil(captioned, 5000)); }},
      {3, 'r', "&Register File Type (.qpk)",
       [&] {
         run.AnswerHint("Succeed!", IDOK);
         EXPECT_EQ(ClassesDefault(".qpk"), "qpk.doc");
       }},
      {3, 'c', "&Cancel File Type (.qpk)",
       [&] {
         run.AnswerHint("Succeed!", IDOK);
         EXPECT_EQ(ClassesDefault(".qpk"), "(missing)");
       }},
      {3, 'e', "R&egister Attribute Page", [&] { run.AnswerHint(missing_library, IDOK); }},
      {3, 'a', "C&ancel Attribute Page", [&] { run.AnswerHint("Succeed!", IDOK); }},
      {4, 'h', "&Help ...", [&] { run.AnswerHint("Can't find help file!", IDOK); }},
      {4, 'o', "H&omepage ...", [&] { EXPECT_EQ(web.Caught(), "http://www.pixolune.example/"); }},
      {4, 'a', "&About...", [&] { closed_by("About <Pixolune>", IDC_ABOUT_CLOSE); }},
      {4, 'i', "&Internet Service and Support..", [&] { EXPECT_EQ(web.Caught(), "http://www.pixolune.example/"); }},
      {0, 'x', "E&xit", [&] { EXPECT_TRUE(run.Program().WaitExit(20000)); }},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.caption);
    PostMessageA(run.Main(), WM_COMMAND, ids::kOpenMenuBase + entry.column, 0);
    HWND popup = WaitForWindow(id, "#32768");
    ASSERT_TRUE(popup) << "the column did not open";
    if (entry.mnemonic) {
      PostMessageA(popup, WM_CHAR, WPARAM(entry.mnemonic), 0);
    } else {
      PostMessageA(popup, WM_KEYDOWN, VK_UP, 0);
      PostMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
    }
    ASSERT_NO_FATAL_FAILURE(entry.check());
  }
}

}  // namespace
}  // namespace e2e
