// The authoring program's actions: effect sequences saved and applied, the package size,
// the file type in the registry, help, About, and actions run from the menu bar.
#include <windows.h>

#include <gtest/gtest.h>

#include "authoring/authoring_ids.h"
#include "authoring/window_dialog_ids.h"
#include "tests/e2e/authoring_fixtures.h"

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

TEST(AuthoringActions, AttributePageRegistrationSaysWhenTheLibraryIsMissing) {
  AuthoringRun run("attribute_page");
  ASSERT_TRUE(run.Start());
  PostMessageA(run.Main(), WM_COMMAND, ids::kRegisterPage, 0);
  run.AnswerHint("The attribute page was not registered: " + run.Path("QpkShell.dll") + " does not exist.", IDOK);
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

// The menu bar's columns open from the table and run their commands by the captions'
// mnemonics (another process cannot read a menu's texts under wine: the keys stand in).
TEST(AuthoringActions, MenuBarRunsActionsByTheirCaptionsHotKeys) {
  AuthoringRun run("menus");
  ASSERT_TRUE(run.Start());
  auto choose = [&](int column, char key) {
    PostMessageA(run.Main(), WM_COMMAND, ids::kOpenMenuBase + column, 0);
    HWND popup = WaitForWindow(run.Program().Id(), "#32768");
    ASSERT_TRUE(popup) << column;
    PostMessageA(popup, WM_CHAR, WPARAM(key), 0);
  };
  choose(1, 'p');  // "&Edit", "&Picture Package Size ..."
  run.AnswerHint("Picture files amount is 0!", IDOK);
  choose(3, 'c');  // "&System", "&Cancel File Type (.qpk)"
  run.AnswerHint("Succeed!", IDOK);
  choose(3, 'e');  // "R&egister Attribute Page"
  run.AnswerHint("The attribute page was not registered: " + run.Path("QpkShell.dll") + " does not exist.", IDOK);
  choose(4, 'a');  // "&Help", "&About..."
  HWND about = WaitForDialogTitled(run.Program().Id(), "About <Pixolune>", 10000);
  ASSERT_TRUE(about);
  PressAndExpectClosed(about, IDC_ABOUT_CLOSE);
  choose(2, 'v');  // "&View", "&View File WorkSpace"
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Control(ids::kWorkspacePanel)); }, 5000));
  ASSERT_TRUE(run.Close());
}

}  // namespace
}  // namespace e2e
