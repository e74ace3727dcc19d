// The authoring program: its first start and its settings file, the picture list filled
// through the open dialog and the folder chooser, the row commands, the option controls,
// the hints and the skinned frame.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/main/authoring_ids.h"
#include "imaging/jpeg_codec.h"
#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"
#include "tests/e2e/authoring_fixtures.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/skin_fixtures.h"
#include "tests/e2e/wide_names.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

// Asks the file system for the path's attributes, so it is true for folders as well as files; only
// a failed lookup gives INVALID_FILE_ATTRIBUTES.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Pictures in a folder of the work area; returns the folder (no trailing backslash).
std::string PictureFolder(const std::string& name, const std::vector<std::string>& files) {
  // A CreateDirectoryA failure on an existing folder is ignored, so a second call with the same
  // name adds files to that folder; a nested name such as "x\\inner" works only once "x" exists.
  const std::string folder = WorkPath(name);
  CreateDirectoryA(folder.c_str(), nullptr);
  // Every file gets the same 32 x 24 solid JPEG, whatever its name.
  for (const auto& f : files) WriteFileBytes(folder + "\\" + f, SolidJpeg(32, 24, px::Rgb{40, 80, 160}));
  return folder;
}

// Covers the first start in an empty install folder: the program makes its background picture and
// data folders, and writes its settings file only on closing.
TEST(AuthoringStart, FirstStartMakesTheBackgroundAndWritesDefaultsAtExit) {
  AuthoringRun run("first_start");
  ASSERT_TRUE(run.Start());
  // The white 100 x 100 background picture and the data folders.
  ASSERT_TRUE(Exists(run.Path("Background.jpg")));
  std::vector<uint8_t> jpeg = ReadFileBytes(run.Path("Background.jpg"));
  px::Bitmap24 background;
  std::string error;
  ASSERT_TRUE(px::DecodeJpeg(jpeg.data(), jpeg.size(), &background, &error)) << error;
  EXPECT_EQ(background.Width(), 100);
  EXPECT_EQ(background.Height(), 100);
  // A tolerance of 2 per channel allows for JPEG rounding of the white.
  EXPECT_TRUE(Near(background.Pixel(50, 50), px::Rgb{255, 255, 255}, 2));
  for (const char* folder : {"Background", "Effect", "Icon", "Skins", "Temp"})
    EXPECT_TRUE(Exists(run.Path(folder))) << folder;

  std::vector<ListRow> rows = run.Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].path, run.Path("Background.jpg"));
  EXPECT_EQ(rows[0].effect, "1");
  // The list holds one row, yet the amount reads 0: the background row is not counted as a picture
  // file.
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:0");
  EXPECT_FALSE(Exists(run.Path("Pixolune.ini")));  // nothing is written while running

  // The default window: the screen less 18 x 40, top 3, centred on that width, so that it
  // lies wholly on the screen.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // Worked case: on a 1920 x 1080 screen the window is 1902 x 1040, and centring the 1902 width
  // gives a left of (1920 - 1902) / 2 = 9 on any screen.
  RECT r = WindowRectOf(run.Main());
  EXPECT_EQ(r.right - r.left, sw - 18);
  EXPECT_EQ(r.bottom - r.top, sh - 40);
  EXPECT_EQ(r.top, 3);
  EXPECT_EQ(r.left, 9);

  // Close must come before Settings, because the file appears only at exit.
  ASSERT_TRUE(run.Close());
  px::IniFile ini = run.Settings();
  // Reading with -99 as the fallback tells a missing key apart from a stored 0.
  const std::pair<const char*, int> expected[] = {{"Tx", 1},   {"bk", 1},       {"TxStep", 5}, {"TxIndex", 0},
                                                  {"TxMode", 0}, {"ShowInfo", 0}, {"lv", 0},     {"fc", 0},
                                                  {"Skin", 0}, {"bg", 0},       {"Mode1", 0}};
  for (const auto& [key, value] : expected) EXPECT_EQ(ini.GetInt("USE", key, -99), value) << key;
  // An author key is written even when nothing was typed; File stays absent while no skin file was
  // chosen.
  EXPECT_TRUE(ini.Has("USE", "author"));
  EXPECT_FALSE(ini.Has("USE", "File"));
  EXPECT_EQ(ini.GetInt("WINDOWS", "Width", 0), sw - 18);
  EXPECT_EQ(ini.GetInt("WINDOWS", "Height", 0), sh - 40);
  EXPECT_EQ(ini.GetInt("WINDOWS", "Top", 0), 3);
}

TEST(AuthoringStart, SecondStartRestoresWindowAndSettings) {
  AuthoringRun run("second_start");
  // The settings are written before Start so that the program reads them on starting; st and Exe
  // are keys the test never touches through the window.
  WriteTextFile(run.Path("Pixolune.ini"),
            "[USE]\r\nTx=0\r\nbk=0\r\nTxStep=7\r\nTxIndex=3\r\nTxMode=1\r\nShowInfo=1\r\nauthor=Ann Lee\r\n"
            "st=3\r\nExe=5\r\n[WINDOWS]\r\nLeft=40\r\nTop=50\r\nWidth=800\r\nHeight=600\r\n");
  // "Line one" (8) plus CR LF (2) plus "Line two" (8) makes the 18 characters counted below.
  WriteTextFile(run.Path("explain.txt"), "Line one\r\nLine two");
  ASSERT_TRUE(run.Start());
  RECT r = WindowRectOf(run.Main());
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);
  EXPECT_EQ(SendMessageA(run.Control(ids::kEffectsCheck), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(run.Control(ids::kRimCheck), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(run.Text(ids::kStepEdit), "7");
  // TxIndex=3 becomes the default effect combo's selection.
  EXPECT_EQ(SendMessageA(run.Control(ids::kDefaultEffectCombo), CB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(SendMessageA(run.Control(ids::kPerFileEffects), BM_GETCHECK, 0, 0), BST_CHECKED);
  // TxMode=1 turns per-file effects on, and that keeps the default effect combo disabled.
  EXPECT_FALSE(IsWindowEnabled(run.Control(ids::kDefaultEffectCombo)));  // per-file effects on
  EXPECT_EQ(SendMessageA(run.Control(ids::kShowCommentaryCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(run.Text(ids::kAuthorEdit), "Ann Lee");
  EXPECT_EQ(run.Text(ids::kAboutEdit), "Line one\r\nLine two");
  EXPECT_EQ(run.Text(ids::kAboutCounter), "18");  // the line break counts as two

  ASSERT_TRUE(run.Close());
  px::IniFile ini = run.Settings();
  EXPECT_EQ(ini.GetInt("USE", "Tx", -1), 0);
  EXPECT_EQ(ini.GetInt("USE", "TxStep", -1), 7);
  EXPECT_EQ(ini.GetInt("USE", "TxIndex", -1), 3);
  EXPECT_EQ(ini.GetInt("USE", "TxMode", -1), 1);
  EXPECT_EQ(ini.GetString("USE", "author", ""), "Ann Lee");
  // st is written back at exit even though the test never opened the window that sets it.
  EXPECT_EQ(ini.GetInt("USE", "st", -1), 3);  // the EXE options window's choice comes back
  EXPECT_EQ(ini.GetInt("WINDOWS", "Left", 0), 40);
  EXPECT_EQ(ini.GetInt("WINDOWS", "Width", 0), 800);
  // The about text is saved back unchanged, still 18 bytes.
  EXPECT_EQ(ReadFileBytes(run.Path("explain.txt")).size(), 18u);
}

// Each value is out of range: TxStep below 1 gives 5, TxIndex 30 gives 0, bg 9 past the two
// entries gives 0, and Skin=1 with a missing file keeps the system frame and is saved back as 0.
TEST(AuthoringStart, OutOfRangeSettingsFallBackToDefaults) {
  AuthoringRun run("range_start");
  WriteTextFile(run.Path("Pixolune.ini"), "[USE]\r\nTxStep=0\r\nTxIndex=30\r\nbg=9\r\nSkin=1\r\nFile=C:\\nowhere.skin\r\n");
  // One picture in Background plus the program folder's Background.jpg gives the combo its two
  // entries.
  CreateDirectoryA(run.Path("Background").c_str(), nullptr);
  WriteFileBytes(run.Path("Background\\Sea.jpg"), SolidJpeg(60, 40, px::Rgb{200, 100, 0}));
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(run.Text(ids::kStepEdit), "5");
  EXPECT_EQ(SendMessageA(run.Control(ids::kDefaultEffectCombo), CB_GETCURSEL, 0, 0), 0);
  // bg past the list selects position 0 and keeps Background.jpg as the background row.
  EXPECT_EQ(SendMessageA(run.Control(ids::kBackgroundCombo), CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageA(run.Control(ids::kBackgroundCombo), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(run.Paths().at(0), run.Path("Background.jpg"));
  EXPECT_TRUE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);  // the missing skin leaves the frame
  ASSERT_TRUE(run.Close());
  px::IniFile ini = run.Settings();
  EXPECT_EQ(ini.GetInt("USE", "TxStep", -1), 5);
  EXPECT_EQ(ini.GetInt("USE", "TxIndex", -1), 0);
  EXPECT_EQ(ini.GetInt("USE", "Skin", -1), 0);
}

// notes.txt is not a picture, so the combo holds three entries. Sorted by path, "Background.jpg"
// comes before "Background\\a.jpg" because '.' sorts below '\\', giving Background.jpg, a.jpg,
// b.jpg, so index 2 is b.jpg.
TEST(AuthoringStart, BackgroundListChoosesTheBackgroundRowAndIsRestored) {
  AuthoringRun run("backgrounds");
  CreateDirectoryA(run.Path("Background").c_str(), nullptr);
  for (const char* name : {"b.jpg", "a.jpg"})
    WriteFileBytes(run.Path("Background\\") + name, SolidJpeg(640, 480, px::Rgb{0, 120, 200}));
  WriteFileBytes(run.Path("Background\\notes.txt"), {1, 2, 3});
  ASSERT_TRUE(run.Start());
  HWND combo = run.Control(ids::kBackgroundCombo);
  ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  // Sorted by path: the program folder's picture first.
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
  // CB_SETCURSEL raises no notification, so the test sends CBN_SELCHANGE to the combo's parent
  // itself.
  SendMessageA(combo, CB_SETCURSEL, 2, 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(ids::kBackgroundCombo, CBN_SELCHANGE), LPARAM(combo));
  // The chosen background becomes the list's first row.
  EXPECT_EQ(run.Paths().at(0), run.Path("Background\\b.jpg"));
  ASSERT_TRUE(run.Close());
  // bg stores the combo index, not the path.
  EXPECT_EQ(run.Settings().GetInt("USE", "bg", -1), 2);

  // The second Start reuses the same install folder and the settings file written by the first
  // Close.
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(SendMessageA(run.Control(ids::kBackgroundCombo), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(run.Paths().at(0), run.Path("Background\\b.jpg"));
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringStart, HiddenWorkspaceLetsThePagesFillTheArea) {
  AuthoringRun run("workspace");
  ASSERT_TRUE(run.Start());
  HWND workspace = run.Control(ids::kWorkspacePanel);
  HWND pages = GetParent(run.Control(ids::kFileListPage));
  ASSERT_TRUE(workspace && pages);
  RECT shown = WindowRectOf(pages);
  // 251 is the page height while the workspace shows; the second start checks it again.
  EXPECT_EQ(shown.bottom - shown.top, 251);
  EXPECT_TRUE(IsWindowVisible(workspace));
  // The same command hides the workspace and, sent again, shows it.
  run.Command(ids::kViewWorkspace);
  EXPECT_FALSE(IsWindowVisible(workspace));
  // The pages' parent is the area they should fill top to bottom once the workspace is gone.
  RECT middle = WindowRectOf(GetParent(pages));
  RECT filled = WindowRectOf(pages);
  EXPECT_EQ(filled.top, middle.top);
  EXPECT_EQ(filled.bottom, middle.bottom);
  // The Clear list button is expected to hide along with the workspace.
  EXPECT_FALSE(IsWindowVisible(run.Control(ids::kClearListButton)));
  ASSERT_TRUE(run.Close());
  // fc=1 records the hidden workspace, and the next start reads it.
  EXPECT_EQ(run.Settings().GetInt("USE", "fc", -1), 1);

  // The next start keeps the workspace hidden; showing it restores the page height.
  ASSERT_TRUE(run.Start());
  EXPECT_FALSE(IsWindowVisible(run.Control(ids::kWorkspacePanel)));
  run.Command(ids::kViewWorkspace);
  RECT again = WindowRectOf(GetParent(run.Control(ids::kFileListPage)));
  EXPECT_EQ(again.bottom - again.top, 251);
  ASSERT_TRUE(run.Close());
  // Showing the workspace again stores fc as 0.
  EXPECT_EQ(run.Settings().GetInt("USE", "fc", -1), 0);
}

TEST(AuthoringStart, SplittersResizeTheWorkspaceAndThePages) {
  AuthoringRun run("splitters");
  ASSERT_TRUE(run.Start());
  HWND workspace = run.Control(ids::kWorkspacePanel);
  HWND pages = GetParent(run.Control(ids::kFileListPage));
  HWND tree = GetWindow(workspace, GW_CHILD);
  // The first splitter among `w` and the siblings after it.
  auto splitter_from = [](HWND w) {
    for (; w; w = GetWindow(w, GW_HWNDNEXT)) {
      char cls[64] = {};
      GetClassNameA(w, cls, sizeof cls);
      if (lstrcmpiA(cls, "PixoluneSplitter") == 0) return w;
    }
    return HWND(nullptr);
  };
  auto drag = [](HWND splitter, int dx, int dy) {
    // The press, move and release are posted so that they queue in order without blocking the
    // test; they start at client point (1, 1) and end dx, dy further on. Results are therefore
    // awaited with WaitUntil.
    PostMessageA(splitter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    PostMessageA(splitter, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1 + dx, 1 + dy));
    PostMessageA(splitter, WM_LBUTTONUP, 0, MAKELPARAM(1 + dx, 1 + dy));
  };
  auto width = [](HWND w) { RECT r = WindowRectOf(w); return int(r.right - r.left); };
  auto height = [](HWND w) { RECT r = WindowRectOf(w); return int(r.bottom - r.top); };

  // The folder tree on the left grows as its splitter moves right, and the browser's
  // "FileName" column keeps to the list's width less 340.
  HWND browser = run.Control(ids::kBrowserList);
  const auto list_width = [&] {
    RECT rc;
    GetClientRect(browser, &rc);
    return int(rc.right);
  };
  // Column 0 of the browser is its "FileName" column.
  const auto name_column = [&] { return int(SendMessageA(browser, LVM_GETCOLUMNWIDTH, 0, 0)); };
  // Column widths only apply in the report view, so it is switched on before measuring.
  run.Command(ids::kViewReport);  // the columns show in the report view
  // A width above 540 keeps the expected name column, width - 340, above 200 pixels.
  ASSERT_GT(list_width(), 540);
  EXPECT_EQ(name_column(), list_width() - 340);
  // Dragging 40 pixels right should take the tree from 237 to 277.
  ASSERT_EQ(width(tree), 237);
  // The tree's splitter stands among the siblings after the tree.
  HWND tree_splitter = splitter_from(GetWindow(tree, GW_HWNDNEXT));
  ASSERT_TRUE(tree_splitter);
  drag(tree_splitter, 40, 0);
  EXPECT_TRUE(WaitUntil([&] { return width(tree) == 277; }, 3000)) << width(tree);
  EXPECT_TRUE(WaitUntil([&] { return name_column() == list_width() - 340; }, 3000))
      << name_column() << " for a list " << list_width() << " wide";
  // The browser has flat scroll bars; the sequence list's rows are 18 pixels.
  EXPECT_TRUE(SendMessageA(browser, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FLATSB);
  EXPECT_EQ(SendMessageA(run.Control(ids::kSequenceList), LB_GETITEMHEIGHT, 0, 0), 18);
  // The pages below shrink as the splitter above them moves down.
  ASSERT_EQ(height(pages), 251);
  // The page splitter is looked for from the first child of the pages' parent.
  HWND page_splitter = splitter_from(GetWindow(GetParent(pages), GW_CHILD));
  ASSERT_TRUE(page_splitter);
  drag(page_splitter, 0, 30);
  // Moving 30 pixels down takes the pages from 251 to 221 high.
  EXPECT_TRUE(WaitUntil([&] { return height(pages) == 221; }, 3000)) << height(pages);
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringList, OpenDialogAddsRowsThatMoveAndDelete) {
  AuthoringRun run("list_rows");
  const std::string folder = PictureFolder("list_rows_pictures", {"a.jpg", "b.jpg", "c.jpg"});
  ASSERT_TRUE(run.Start());
  run.AddThroughOpenDialog(folder, {"a.jpg", "b.jpg", "c.jpg"});
  // Four rows are the background row plus the three chosen files.
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 4; }, 5000)) << run.Rows().size();
  const std::string a = folder + "\\a.jpg", b = folder + "\\b.jpg", c = folder + "\\c.jpg";
  const std::string bg = run.Path("Background.jpg");
  std::vector<std::string> paths = run.Paths();
  ASSERT_EQ(paths.size(), 4u);
  EXPECT_EQ(paths[0], bg);
  // The dialog's order: what was chosen, each once.
  std::vector<std::string> chosen(paths.begin() + 1, paths.end());
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<std::string>{a, b, c}));
  for (const auto& row : run.Rows()) EXPECT_EQ(row.effect, "1");
  // The amount counts the three added rows and leaves out the background.
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:3");

  // Trace from [bg, s1, s2, s3]: up from row 3 gives [bg, s1, s3, s2], up again gives [bg, s3, s1,
  // s2], a third up leaves it, down gives [bg, s1, s3, s2], and delete drops s3 from row 2.
  const std::vector<std::string> start = run.Paths();
  run.SelectRow(3);
  run.Command(ids::kUpButton);
  EXPECT_EQ(run.Paths(), (std::vector<std::string>{bg, start[1], start[3], start[2]}));
  run.Command(ids::kUpButton);
  EXPECT_EQ(run.Paths(), (std::vector<std::string>{bg, start[3], start[1], start[2]}));
  run.Command(ids::kUpButton);  // row 1 stays below the background
  EXPECT_EQ(run.Paths(), (std::vector<std::string>{bg, start[3], start[1], start[2]}));
  run.Command(ids::kDownButton);
  EXPECT_EQ(run.Paths(), (std::vector<std::string>{bg, start[1], start[3], start[2]}));
  run.Command(ids::kDeleteButton);  // the moved row is still selected
  EXPECT_EQ(run.Paths(), (std::vector<std::string>{bg, start[1], start[2]}));
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:2");
  // Row 0 is the background and cannot be deleted, so three rows remain.
  run.SelectRow(0);
  run.Command(ids::kDeleteButton);  // the background row stays
  EXPECT_EQ(run.Paths().size(), 3u);

  // Effect and commentary of a row.
  run.SelectRow(1);
  // Selection 6 is stored as effect "7", one above the combo index; the selection change is
  // announced by hand, as CB_SETCURSEL sends none.
  SendMessageA(run.Control(ids::kEffectCombo), CB_SETCURSEL, 6, 0);
  SendMessageA(run.Main(), WM_COMMAND, MAKEWPARAM(ids::kEffectCombo, CBN_SELCHANGE),
               LPARAM(run.Control(ids::kEffectCombo)));
  // Typed text (a multi-line edit reports no change for WM_SETTEXT).
  SendMessageA(run.Control(ids::kCommentaryEdit), EM_REPLACESEL, FALSE, LPARAM("At the sea"));
  // "At the sea" is 10 characters, which the group caption counts.
  EXPECT_EQ(run.Text(ids::kCommentaryGroup), "Append commentary [Count:10]");
  // Replace writes the editors' effect and commentary into the selected row 1.
  run.Command(ids::kReplaceButton);
  EXPECT_EQ(run.Rows()[1].effect, "7");
  EXPECT_EQ(run.Rows()[1].commentary, "At the sea");

  // A click on a row puts its commentary and effect into the editors.
  run.ClickRow(2);
  EXPECT_TRUE(WaitUntil([&] { return run.Text(ids::kCommentaryEdit).empty(); }, 3000));
  EXPECT_EQ(SendMessageA(run.Control(ids::kEffectCombo), CB_GETCURSEL, 0, 0), 0);
  run.ClickRow(1);
  EXPECT_TRUE(WaitUntil([&] { return run.Text(ids::kCommentaryEdit) == "At the sea"; }, 3000));
  EXPECT_EQ(SendMessageA(run.Control(ids::kEffectCombo), CB_GETCURSEL, 0, 0), 6);

  // Clearing leaves only the background row.
  run.Command(ids::kClearListButton);
  EXPECT_EQ(run.Paths(), std::vector<std::string>{bg});
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:0");
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringList, FolderScanAddsThePicturesOfTheFolder) {
  AuthoringRun run("folder_scan");
  const std::string folder = PictureFolder("folder_scan_pictures", {"one.jpg", "two.jpg"});
  // A text file in the folder must not become a row.
  WriteTextFile(folder + "\\notes.txt", "not a picture");
  // Made after the outer folder exists, so the nested CreateDirectoryA succeeds.
  PictureFolder("folder_scan_pictures\\inner", {"deep.jpg"});
  ASSERT_TRUE(run.Start());
  // The flat add takes only the folder's own two pictures: 1 + 2 = 3 rows.
  run.AddThroughFolderDialog(ids::kAddFolderFlat, folder);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 3; }, 5000)) << run.Rows().size();
  std::vector<std::string> paths = run.Paths();
  // Sorting from row 1 keeps the background row in place.
  std::sort(paths.begin() + 1, paths.end());
  EXPECT_EQ(paths[1], folder + "\\one.jpg");
  EXPECT_EQ(paths[2], folder + "\\two.jpg");

  // The deep add takes one, two and inner\\deep again as new rows, so 3 + 3 = 6 rows, 5 counted.
  run.AddThroughFolderDialog(ids::kAddFolderDeep, folder);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 6; }, 5000)) << run.Rows().size();
  EXPECT_EQ(run.Paths()[3], folder + "\\inner\\deep.jpg");  // sub-folders first
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:5");
  ASSERT_TRUE(run.Close());
}

// Under code page 932 a folder's last character may end in the backslash's code ("表" is
// 95 5C): the next Add Folder still starts the chooser in the folder added last.
TEST(AuthoringList, FolderChooserStartsInTheLastFolderNamedInDoubleByteCharacters) {
  // ASSERT_NO_FATAL_FAILURE ends the test here if the check fails fatally.
  ASSERT_NO_FATAL_FAILURE(RequireJapaneseCodePages());
  AuthoringRun run("folder_start_932");
  const std::wstring parent = Wide(WorkPath("folder_start_932_pictures")), folder = parent + L"\\" + kHyou;
  // CreateDirectoryW fails on an existing folder, so any earlier folder is removed first.
  ASSERT_NO_FATAL_FAILURE(RemoveWideFolder(parent));
  ASSERT_TRUE(CreateDirectoryW(parent.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::vector<uint8_t> jpeg = SolidJpeg(32, 24, px::Rgb{40, 80, 160});
  ASSERT_NO_FATAL_FAILURE(WriteWideFile(folder + L"\\one.jpg", std::string(jpeg.begin(), jpeg.end())));
  ASSERT_TRUE(run.StartUnderLocale(kJapaneseLocale));
  // The program runs under code page 932, so the folder and its leaf are passed as Shift JIS, as
  // the picker shows them.
  run.AddThroughFolderDialog(ids::kAddFolderFlat, ShiftJis(folder), ShiftJis(kHyou));
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 2; }, 5000)) << run.Rows().size();

  // Posted with the bare command number, as a menu would send it, so the test is not blocked while
  // the modal chooser runs.
  PostMessageA(run.Main(), WM_COMMAND, ids::kAddFolderFlat, 0);
  HWND picker = WaitForDialog(run.Program().Id());
  ASSERT_TRUE(picker) << "no folder dialog";
  // Only watches the chooser: success means the program itself started it in the folder added
  // last.
  EXPECT_TRUE(WaitForPickerSelection(run.Program().Id(), picker, ShiftJis(kHyou), 10000));
  // Cancel leaves the list as it was.
  PressAndExpectClosed(picker, IDCANCEL);
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringOptions, ControlsKeepTheirLimitsAndRulesAndSaveTheirValues) {
  AuthoringRun run("options");
  ASSERT_TRUE(run.Start());
  // Shows the options page, whose controls the test reads next.
  run.Command(ids::kShowOptions);
  HWND password = run.Control(ids::kPasswordEdit);
  EXPECT_FALSE(IsWindowEnabled(password));
  // BM_CLICK toggles the check box and notifies the parent, and that enables the password edit.
  SendMessageA(run.Control(ids::kPasswordCheck), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(password));
  SendMessageA(password, EM_REPLACESEL, FALSE, LPARAM("123456789012"));
  // The edit's limit keeps 11 of the 12 typed characters.
  EXPECT_EQ(run.Text(ids::kPasswordEdit), "12345678901");
  EXPECT_EQ(SendMessageA(run.Control(ids::kCaptionEdit), EM_GETLIMITTEXT, 0, 0), 255);
  EXPECT_EQ(SendMessageA(run.Control(ids::kAuthorEdit), EM_GETLIMITTEXT, 0, 0), 127);
  EXPECT_EQ(SendMessageA(run.Control(ids::kAboutEdit), EM_GETLIMITTEXT, 0, 0), 1023);
  EXPECT_EQ(run.Text(ids::kCaptionEdit), "My picture");
  EXPECT_EQ(run.Text(ids::kIntervalEdit), "10");
  EXPECT_FALSE(IsWindowEnabled(run.Control(ids::kIntervalEdit)));
  EXPECT_EQ(run.Text(ids::kToolbarFontEdit), "MS Sans Serif");
  EXPECT_EQ(run.Text(ids::kFontSizeEdit), "8");

  // The information strip runs while the page shows; its link stops and starts it.
  EXPECT_TRUE(IsWindowVisible(run.Control(ids::kInfoStrip)));
  EXPECT_EQ(run.Text(ids::kAnimationLink), "Stop Animation");
  HWND animation = run.Control(ids::kAnimationLink);
  // STN_CLICKED is sent to the link's parent by hand; each click flips the link between stopping
  // and starting.
  SendMessageA(GetParent(animation), WM_COMMAND, MAKEWPARAM(ids::kAnimationLink, STN_CLICKED), LPARAM(animation));
  EXPECT_EQ(run.Text(ids::kAnimationLink), "Start Animation");
  SendMessageA(GetParent(animation), WM_COMMAND, MAKEWPARAM(ids::kAnimationLink, STN_CLICKED), LPARAM(animation));
  EXPECT_EQ(run.Text(ids::kAnimationLink), "Stop Animation");

  // Clicking per-file effects twice disables and then re-enables the default effect combo.
  SendMessageA(run.Control(ids::kPerFileEffects), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowEnabled(run.Control(ids::kDefaultEffectCombo)));
  SendMessageA(run.Control(ids::kPerFileEffects), BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(run.Control(ids::kDefaultEffectCombo)));

  // Each click flips a setting from its first-start default: Tx and bk go from 1 to 0, ShowInfo
  // from 0 to 1, TxMode from 0 to 1.
  SendMessageA(run.Control(ids::kEffectsCheck), BM_CLICK, 0, 0);
  SendMessageA(run.Control(ids::kRimCheck), BM_CLICK, 0, 0);
  SendMessageA(run.Control(ids::kShowCommentaryCheck), BM_CLICK, 0, 0);
  SendMessageA(run.Control(ids::kPerFileEffects), BM_CLICK, 0, 0);
  SendMessageA(run.Control(ids::kDefaultEffectCombo), CB_SETCURSEL, 12, 0);
  // The control numbered one after the step edit is taken as its spin; 99 is held to the spin's
  // top of 10, which TxStep stores.
  SendMessageA(run.Control(ids::kStepEdit + 1), UDM_SETPOS32, 0, 99);  // the spin keeps 1..10
  SendMessageA(run.Control(ids::kAuthorEdit), WM_SETTEXT, 0, LPARAM("B. Wright"));
  // Hiding the workspace makes fc 1 at exit.
  run.Command(ids::kViewWorkspace);
  ASSERT_TRUE(run.Close());

  px::IniFile ini = run.Settings();
  EXPECT_EQ(ini.GetInt("USE", "Tx", -1), 0);
  EXPECT_EQ(ini.GetInt("USE", "bk", -1), 0);
  EXPECT_EQ(ini.GetInt("USE", "ShowInfo", -1), 1);
  EXPECT_EQ(ini.GetInt("USE", "TxMode", -1), 1);
  EXPECT_EQ(ini.GetInt("USE", "TxIndex", -1), 12);
  EXPECT_EQ(ini.GetInt("USE", "TxStep", -1), 10);
  EXPECT_EQ(ini.GetString("USE", "author", ""), "B. Wright");
  EXPECT_EQ(ini.GetInt("USE", "fc", -1), 1);
}

// Rests the mouse on a point of the screen: the cursor goes there and the window under it
// hears of the move.
void RestMouse(HWND window, POINT screen) {
  // Moving the real cursor makes later position checks see it; the posted move makes sure the
  // window gets a move message even if the cursor already stood there.
  SetCursorPos(screen.x, screen.y);
  POINT client = screen;
  ScreenToClient(window, &client);
  // WM_MOUSEMOVE carries client coordinates, so the screen point is converted for `window` first.
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
}

// Integer halves of the sums, so a rectangle from 10 to 21 has its centre at 15.
POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST(AuthoringHints, ControlsShowTheirHintsInTheFlatWindow) {
  AuthoringRun run("hints");
  ASSERT_TRUE(run.Start());
  const DWORD pid = run.Program().Id();
  auto hint_after_rest = [&](HWND control, POINT at) -> HWND {
    RestMouse(control, at);
    // The hint is a window of class "PixoluneHint" in the program's process, found within 5
    // seconds.
    HWND hint = WaitForWindow(pid, "PixoluneHint", 5000);
    return hint;
  };

  HWND up = run.Control(ids::kUpButton);
  HWND hint = hint_after_rest(up, CentreOf(WindowRectOf(up)));
  ASSERT_TRUE(hint);
  EXPECT_EQ(WindowTitle(hint), "Move up");
  // Cream ground inside a grey border, a navy arrow at the left; below the cursor.
  const px::Rgb cream{240, 251, 255}, navy_blue{128, 0, 0};  // blue, green, red
  RECT hr{};
  px::Bitmap24 shot;
  // The wait's result is not asserted; the checks below report a hint that never painted.
  WaitUntil([&] {  // until it is painted
    hr = WindowRectOf(hint);
    shot = CaptureScreen(hr);
    // A width above 3 keeps the sample at width - 3 inside the shot.
    return shot.Width() > 3 && Near(At(shot, shot.Width() - 3, 1), cream, 8);
  }, 5000);
  // The hint's top lies below the point where the cursor rests.
  EXPECT_GT(hr.top, CentreOf(WindowRectOf(up)).y);
  SaveScreenshot(shot, "hint.bmp");
  const int w = hr.right - hr.left, h = hr.bottom - hr.top;
  // The left edge at half height is the grey border.
  EXPECT_TRUE(Near(At(shot, 0, h / 2), px::Rgb{128, 128, 128}, 8)) << Describe(At(shot, 0, h / 2));
  EXPECT_TRUE(Near(At(shot, w - 3, 1), cream, 8)) << Describe(At(shot, w - 3, 1));
  // Columns 1 to 11 hold the arrow; its columns of 7, 5, 3 and 1 pixels add up to 16.
  int navy = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 1; x < 12; ++x) navy += Near(At(shot, x, y), navy_blue, 8);
  EXPECT_EQ(navy, 16);  // a triangle of columns 7, 5, 3 and 1 high

  // One button of the toolbar has its own hint; from one hint to the next it changes quickly.
  struct Find {
    HWND toolbar = nullptr;
  } find;
  // Finds the toolbar holding the Add Files command: TB_COMMANDTOINDEX gives -1 on toolbars
  // without it, and returning FALSE stops the walk at the first match.
  EnumChildWindows(run.Main(), [](HWND child, LPARAM p) -> BOOL {
    char cls[64] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, TOOLBARCLASSNAMEA) == 0 && SendMessageA(child, TB_COMMANDTOINDEX, ids::kAddFiles, 0) >= 0) {
      reinterpret_cast<Find*>(p)->toolbar = child;
      return FALSE;
    }
    return TRUE;
  }, LPARAM(&find));
  ASSERT_TRUE(find.toolbar);
  RECT button{};
  {
    // TB_GETRECT writes through its pointer inside the toolbar's process, so the rectangle goes
    // into memory allocated there and is read back; the buffer, declared last, is destroyed before
    // the process handle it uses.
    const OpenedProcess process(pid);
    const RemoteBuffer remote(process.Get(), sizeof button);
    SendMessageA(find.toolbar, TB_GETRECT, ids::kAddFiles, LPARAM(remote.Address()));
    remote.Read(&button, sizeof button);
  }
  // Two points treat the RECT as its corners; a null target maps them to screen coordinates.
  MapWindowPoints(find.toolbar, nullptr, reinterpret_cast<POINT*>(&button), 2);
  RestMouse(find.toolbar, CentreOf(button));
  // The same hint window is reused: only its title changes.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hint) && WindowTitle(hint) == "Add Files"; }, 5000))
      << WindowTitle(hint);

  // A disabled control shows its hint too; leaving the controls puts the hint away.
  run.Command(ids::kShowOptions);
  HWND password = run.Control(ids::kPasswordEdit);
  ASSERT_FALSE(IsWindowEnabled(password));
  // The move goes to the parent, which has to find the control under the point itself, since the
  // control is disabled.
  RestMouse(GetParent(password), CentreOf(WindowRectOf(password)));
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(hint) && WindowTitle(hint) == "Less than 12 characters!"; },
                        5000))
      << WindowTitle(hint);
  // The status bar is the amount label's parent; a point 5 pixels inside its right edge lies away
  // from the hinted controls.
  HWND status = GetParent(run.Control(ids::kAmountLabel));
  RECT sr = WindowRectOf(status);
  RestMouse(status, POINT{sr.right - 5, (sr.top + sr.bottom) / 2});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(hint); }, 5000));
  SetCursorPos(0, 0);  // away from where the next tests' windows stand
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringPages, PicturesBesideTheLinksActAsTheLinks) {
  AuthoringRun run("link_pictures");
  ASSERT_TRUE(run.Start());
  auto click = [&](unsigned id) {
    HWND picture = run.Control(id);
    ASSERT_TRUE(picture) << id;
    // The press and release are posted to the picture beside a link.
    PostMessageA(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(picture, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessageA(picture, WM_NULL, 0, 0);
  };
  HWND file_page = run.Control(ids::kFileListPage), option_page = run.Control(ids::kOptionPage),
       info_page = run.Control(ids::kInfoPage);
  click(ids::kOptionLinkPicture);
  // Each picture moves to another page: option, then info, then back to the file list.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(option_page) && !IsWindowVisible(file_page); }, 3000));
  click(ids::kOptionInfoLinkPicture);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(info_page) && !IsWindowVisible(option_page); }, 3000));
  click(ids::kInfoReturnLinkPicture);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(file_page) && !IsWindowVisible(info_page); }, 3000));

  // With the workspace hidden the filelist page's pictures move up with their links.
  auto top_in_panel = [&] { return RectInParent(run.Control(ids::kInfoLinkPicture)).top; };
  // Hiding the workspace should move the picture up from 54 to 31 within its panel.
  EXPECT_EQ(top_in_panel(), 54);
  run.Command(ids::kViewWorkspace);
  EXPECT_EQ(top_in_panel(), 31);
  ASSERT_TRUE(run.Close());
}

TEST(AuthoringSkin, SkinnedFrameDrawsAndSwitchesOff) {
  AuthoringRun run("skin");
  WriteFileBytes(run.Path("Blue.skin"), BuiltInSkin("Skin1.skin"));
  // Skin=1 with a File path makes the program draw its own frame from the start.
  WriteTextFile(run.Path("Pixolune.ini"), "[USE]\r\nSkin=1\r\nFile=" + run.Path("Blue.skin") +
                                              "\r\n[WINDOWS]\r\nLeft=20\r\nTop=20\r\nWidth=800\r\nHeight=600\r\n");
  ASSERT_TRUE(run.Start());
  // The skinned frame drops the system caption, so the title is drawn in the client area.
  EXPECT_FALSE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);
  // The title piece stands at the window's top-left corner.
  px::LoadedSkin skin;
  ASSERT_TRUE(LoadBuiltInSkin("Skin1.skin", &skin));
  const px::Bitmap24& title = skin.Piece(px::kSkinTitle);
  RECT client{};
  px::Bitmap24 shot;
  // Samples the 40 x 40 corner of the client area until pixel (10, 10) is within 24 of the skin's
  // title piece.
  WaitUntil([&] {  // until the frame is painted
    client = ClientRectOnScreen(run.Main());
    shot = CaptureScreen(RECT{client.left, client.top, client.left + 40, client.top + 40});
    return Near(At(shot, 10, 10), title.Pixel(10, 10), 24);
  }, 5000);
  EXPECT_TRUE(Near(At(shot, 10, 10), title.Pixel(10, 10), 24))
      << Describe(At(shot, 10, 10)) << " vs " << Describe(title.Pixel(10, 10));
  // The content stands inside the frame.
  const px::FrameGeometry g = px::FrameGeometryOf(skin);
  POINT origin{0, 0};
  ClientToScreen(run.Main(), &origin);
  HWND first = GetWindow(run.Main(), GW_CHILD);
  RECT inner = WindowRectOf(first);
  EXPECT_EQ(inner.left - origin.x, g.left_width);
  EXPECT_EQ(inner.top - origin.y, g.title_height);

  // The frame answers the hit test itself: caption buttons and the caption.
  const int w = client.right - client.left;
  // The hit test is taken halfway down the title band. With w 784, strip_width 100 and
  // button_offset 10, the buttons start at client.left + 694; each probe is 1 pixel into minimize,
  // maximize and close.
  const int band_y = client.top + g.title_height / 2;
  const int buttons = client.left + w - g.strip_width + g.button_offset;
  // WM_NCHITTEST takes screen coordinates, and client already holds them.
  auto hit = [&](int x) { return SendMessageA(run.Main(), WM_NCHITTEST, 0, MAKELPARAM(x, band_y)); };
  EXPECT_EQ(hit(buttons + 1), HTMINBUTTON);
  EXPECT_EQ(hit(buttons + g.button_width + 1), HTMAXBUTTON);
  EXPECT_EQ(hit(buttons + 2 * g.button_width + 1), HTCLOSE);
  EXPECT_EQ(hit(client.left + w / 2), HTCAPTION);

  // Switching to the Windows frame restores the caption and puts the content at the client origin.
  run.Command(ids::kWindowsSkin);
  EXPECT_TRUE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);
  inner = WindowRectOf(first);
  origin = POINT{0, 0};
  ClientToScreen(run.Main(), &origin);
  EXPECT_EQ(inner.left - origin.x, 0);
  ASSERT_TRUE(run.Close());
  // The switch is saved as Skin=0.
  EXPECT_EQ(run.Settings().GetInt("USE", "Skin", -1), 0);
}

TEST(AuthoringSkin, DamagedSkinKeepsTheSystemFrameWithAMessage) {
  AuthoringRun run("bad_skin");
  std::vector<uint8_t> bytes = BuiltInSkin("Skin1.skin");
  // Halving the file cuts off its last pieces.
  bytes.resize(bytes.size() / 2);  // the last pieces leave the file
  WriteFileBytes(run.Path("Cut.skin"), bytes);
  WriteTextFile(run.Path("Pixolune.ini"), "[USE]\r\nSkin=1\r\nFile=" + run.Path("Cut.skin") + "\r\n");
  // Program().Start is used rather than run.Start, since the message box comes before any main
  // window.
  ASSERT_TRUE(run.Program().Start(run.Path("Pixolune.exe")));
  HWND box = WaitForDialog(run.Program().Id(), 20000);
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("Cut.skin"), std::string::npos) << MessageBoxText(box);
  // Posting IDOK dismisses the box without waiting on its modal loop.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(run.WaitReady());
  EXPECT_TRUE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);
  ASSERT_TRUE(run.Close());
  // The refused skin is saved as Skin=0.
  EXPECT_EQ(run.Settings().GetInt("USE", "Skin", -1), 0);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

TEST(AuthoringSkin, LoadSkinTakesAGoodFileWholeAndRefusesADamagedOne) {
  AuthoringRun run("load_skin");
  WriteFileBytes(run.Path("Good.skin"), BuiltInSkin("Skin2.skin"));
  std::vector<uint8_t> bad = BuiltInSkin("Skin1.skin");
  // Changes bytes 96 + 8 * 5 = 136 and 139 of the file.
  bad[96 + 8 * 5] = 0xF0;  // piece 5's offset points far outside the file
  bad[96 + 8 * 5 + 3] = 0x7F;
  WriteFileBytes(run.Path("Bad.skin"), bad);
  ASSERT_TRUE(run.Start());
  // There is no settings file, so the program starts with the system frame.
  EXPECT_TRUE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);

  run.ChooseInOpenDialog(ids::kLoadSkin, run.Path("Good.skin"));
  ASSERT_TRUE(WaitUntil([&] { return !(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION); }, 5000));
  px::LoadedSkin skin;
  ASSERT_TRUE(LoadBuiltInSkin("Skin2.skin", &skin));
  const px::FrameGeometry g = px::FrameGeometryOf(skin);
  auto content_top = [&] {
    return WindowRectOf(GetWindow(run.Main(), GW_CHILD)).top - WindowRectOf(run.Main()).top;
  };
  // Once the frame changes, the content should sit title_height below the window's top.
  EXPECT_TRUE(WaitUntil([&] { return content_top() == g.title_height; }, 5000)) << content_top();

  // The damaged skin is refused with a message; the frame keeps the good skin.
  run.ChooseInOpenDialog(ids::kLoadSkin, run.Path("Bad.skin"));
  HWND box = WaitForDialog(run.Program().Id());
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("Bad.skin"), std::string::npos) << MessageBoxText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // The box must be gone before the frame's state is checked.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_FALSE(GetWindowLongA(run.Main(), GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(content_top(), g.title_height);

  ASSERT_TRUE(run.Close());
  px::IniFile ini = run.Settings();
  // The saved skin is still the good one.
  EXPECT_EQ(ini.GetInt("USE", "Skin", -1), 1);
  EXPECT_EQ(ini.GetString("USE", "File", ""), run.Path("Good.skin"));
}

TEST(AuthoringStart, SplashPictureFadesInBeforeTheMainWindow) {
  AuthoringRun run("splash");
  // A logo.jpg in the install folder is what the splash window shows, sized to the picture's 120 x
  // 80.
  WriteFileBytes(run.Path("logo.jpg"), SolidJpeg(120, 80, px::Rgb{0, 0, 200}));
  // The program is started directly so that the splash can be found before WaitReady takes the
  // main window.
  ASSERT_TRUE(run.Program().Start(run.Path("Pixolune.exe")));
  HWND splash = WaitForWindow(run.Program().Id(), "PixoluneForm", 20000);
  ASSERT_TRUE(splash);
  EXPECT_EQ(WindowTitle(splash), "Logo");
  RECT r = WindowRectOf(splash);
  EXPECT_EQ(r.right - r.left, 120);
  EXPECT_EQ(r.bottom - r.top, 80);
  ASSERT_TRUE(run.WaitReady());
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(splash); }, 5000));  // freed once the main window stands
  ASSERT_TRUE(run.Close());
}

}  // namespace
}  // namespace e2e
