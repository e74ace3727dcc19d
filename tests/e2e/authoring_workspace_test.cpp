// The authoring program's file workspace and picture viewer: a folder chosen in the tree
// lists its pictures with thumbnails, the browser adds to the picture list and deletes
// files, and the editor resizes, turns and saves pictures beside the original.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "authoring/main/authoring_ids.h"
#include "authoring/editor/picture_editor_ids.h"
#include "imaging/jpeg_codec.h"
#include "tests/e2e/authoring_fixtures.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

px::Bitmap24 DecodeFile(const std::string& path) {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  px::Bitmap24 picture;
  std::string error;
  px::DecodeJpeg(bytes.data(), bytes.size(), &picture, &error);
  return picture;
}

// Browser rows by file name: picture size, file size and type texts.
std::map<std::string, std::vector<std::string>> BrowserRows(const AuthoringRun& run) {
  std::map<std::string, std::vector<std::string>> rows;
  for (const auto& texts : run.ListTexts(ids::kBrowserList, 4))
    rows[texts[0]] = std::vector<std::string>(texts.begin() + 1, texts.end());
  return rows;
}

int BrowserRowOf(const AuthoringRun& run, const std::string& name) {
  const auto texts = run.ListTexts(ids::kBrowserList, 1);
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i][0] == name) return int(i);
  return -1;
}

void ClickDialogButton(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

TEST(FolderBrowser, ListsPicturesWithThumbnailsAndAddsThemToThePictureList) {
  AuthoringRun run("browser_list");
  const std::string folder = WorkPath("browser_pictures");
  CreateDirectoryA(folder.c_str(), nullptr);
  WriteFileBytes(folder + "\\small.jpg", SolidJpeg(32, 24, px::Rgb{40, 80, 160}));
  WriteFileBytes(folder + "\\wide.jpg", SolidJpeg(300, 150, px::Rgb{200, 30, 20}));  // blue
  WriteFileBytes(folder + "\\broken.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4, 5, 6});
  WriteFileBytes(folder + "\\notjpeg.jpg", {'B', 'M', 0, 0});
  WriteFileBytes(folder + "\\hidden.jpg", SolidJpeg(8, 8, px::Rgb{0, 0, 0}));
  SetFileAttributesA((folder + "\\hidden.jpg").c_str(), FILE_ATTRIBUTE_HIDDEN);
  WriteTextFile(folder + "\\notes.txt", "not a picture");
  ASSERT_TRUE(run.Start());

  run.ChooseWorkspaceFolder(folder);
  run.AnswerHint("File:" + folder + "\\notjpeg.jpg  error JPEG file", IDOK);
  // Every row has its size once the worker is through.
  ASSERT_TRUE(WaitUntil(
      [&] {
        auto rows = BrowserRows(run);
        return rows.size() == 3 && rows["broken.jpg"][0] == "Size: 0*0" && rows["wide.jpg"][0] != " " &&
               rows["small.jpg"][0] != " ";
      },
      30000))
      << "the thumbnails did not arrive";
  auto rows = BrowserRows(run);
  EXPECT_EQ(rows["small.jpg"], (std::vector<std::string>{"Size: 32*24",
                                                         std::to_string(ReadFileBytes(folder + "\\small.jpg").size()) +
                                                             " Byte",
                                                         "JPEG File"}));
  EXPECT_EQ(rows["wide.jpg"][0], "Size: 300*150");
  for (const char* name : {"small.jpg", "wide.jpg", "broken.jpg"})
    EXPECT_GT(run.ListImage(ids::kBrowserList, BrowserRowOf(run, name)), 0) << name;
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(run.Control(ids::kLoadingLabel)); }, 5000));

  // The thumbnail of the wide picture shows its colour.
  HWND browser = run.Control(ids::kBrowserList);
  RECT icon = run.ListItemRect(ids::kBrowserList, BrowserRowOf(run, "wide.jpg"), LVIR_ICON);
  MapWindowPoints(browser, nullptr, reinterpret_cast<POINT*>(&icon), 2);
  EXPECT_TRUE(Near(CentreColour(icon), px::Rgb{200, 30, 20}, 24)) << Describe(CentreColour(icon));

  // A picture that could not be loaded is refused by the view and by adding.
  const int broken = BrowserRowOf(run, "broken.jpg");
  run.SelectListRows(ids::kBrowserList, {broken});
  PostMessageA(run.Main(), WM_COMMAND, ids::kBrowserView, 0);
  run.AnswerHint(folder + "\\broken.jpg\nError File! Error Load!", IDOK);

  // Selected rows are added one by one; the button says so.
  run.SelectListRows(ids::kBrowserList, {BrowserRowOf(run, "small.jpg"), BrowserRowOf(run, "wide.jpg")});
  EXPECT_TRUE(WaitUntil([&] { return run.Text(ids::kAddAllButton) == "Add Selected Files"; }, 5000));
  PostMessageA(run.Main(), WM_COMMAND, ids::kAddAllButton, 0);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 3; }, 10000));
  std::vector<std::string> paths = run.Paths();
  std::sort(paths.begin() + 1, paths.end());
  EXPECT_EQ(paths[1], folder + "\\small.jpg");
  EXPECT_EQ(paths[2], folder + "\\wide.jpg");

  // With nothing selected the whole folder goes in by extension, the hidden picture too,
  // but not the one that failed.
  run.SelectListRows(ids::kBrowserList, {});
  EXPECT_TRUE(WaitUntil([&] { return run.Text(ids::kAddAllButton) == "Add All Files"; }, 5000));
  PostMessageA(run.Main(), WM_COMMAND, ids::kAddAllButton, 0);
  run.AnswerHint(folder + "\\broken.jpg\nError File! Error Load!", IDOK);
  ASSERT_TRUE(WaitUntil([&] { return run.Rows().size() == 7; }, 10000));
  paths = run.Paths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), folder + "\\hidden.jpg"), paths.end());
  EXPECT_EQ(std::find(paths.begin(), paths.end(), folder + "\\broken.jpg"), paths.end());
  EXPECT_EQ(run.Text(ids::kAmountLabel), "Picture files amount:6");
  ASSERT_TRUE(run.Close());
}

TEST(FolderBrowser, DeletesSelectedFilesAndKeepsTheRowOfOneThatStays) {
  AuthoringRun run("browser_delete");
  const std::string folder = WorkPath("browser_delete_pictures");
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
    WriteFileBytes(folder + "\\" + name, SolidJpeg(16, 16, px::Rgb{10, 200, 10}));
  ASSERT_TRUE(run.Start());
  run.ChooseWorkspaceFolder(folder);
  ASSERT_TRUE(WaitUntil([&] { return BrowserRows(run).size() == 3; }, 30000));

  // One file held open without sharing its deletion cannot be deleted.
  HANDLE held = CreateFileA((folder + "\\b.jpg").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  run.SelectListRows(ids::kBrowserList, {0, 1, 2});
  PostMessageA(run.Main(), WM_COMMAND, ids::kBrowserDelete, 0);
  run.AnswerHint("Are you sure you want to delete all files!", IDYES);
  run.AnswerHint("These files could not be deleted:\n" + folder + "\\b.jpg", IDOK);
  CloseHandle(held);
  EXPECT_FALSE(Exists(folder + "\\a.jpg"));
  EXPECT_TRUE(Exists(folder + "\\b.jpg"));
  EXPECT_FALSE(Exists(folder + "\\c.jpg"));
  auto rows = BrowserRows(run);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->first, "b.jpg");

  // One row asks with its path.
  run.SelectListRows(ids::kBrowserList, {0});
  PostMessageA(run.Main(), WM_COMMAND, ids::kBrowserDelete, 0);
  run.AnswerHint("Are you sure you want to delete " + folder + "\\b.jpg", IDYES);
  EXPECT_TRUE(WaitUntil([&] { return !Exists(folder + "\\b.jpg"); }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return BrowserRows(run).empty(); }, 5000));
  ASSERT_TRUE(run.Close());
}

TEST(PictureEditor, ResizeTurnAndReplaceWriteNewPicturesBesideTheOriginal) {
  AuthoringRun run("editor_replace");
  const std::string folder = WorkPath("editor_pictures");
  CreateDirectoryA(folder.c_str(), nullptr);
  WriteFileBytes(folder + "\\a.jpg", SolidJpeg(64, 48, px::Rgb{40, 80, 160}));
  WriteFileBytes(folder + "\\b.jpg", SolidJpeg(20, 10, px::Rgb{40, 80, 160}));
  WriteTextFile(folder + "\\pic0.jpg", "taken");  // never overwritten
  ASSERT_TRUE(run.Start());
  run.AddThroughOpenDialog(folder, {"a.jpg", "b.jpg"});
  ASSERT_EQ(run.Rows().size(), 3u);
  const std::string a = folder + "\\a.jpg";
  run.SelectRow(run.Paths()[1] == a ? 1 : 2);
  const int row = run.Paths()[1] == a ? 1 : 2;
  PostMessageA(run.Main(), WM_COMMAND, ids::kViewFile, 0);
  HWND editor = WaitForDialogTitled(run.Program().Id(), a, 10000);
  ASSERT_TRUE(editor) << "no editor for " << a;

  // A small picture gets the narrowest window: 528 wide, 48 + 80 high.
  RECT r = WindowRectOf(editor);
  EXPECT_EQ(r.right - r.left, 528);
  EXPECT_EQ(r.bottom - r.top, 128);
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_WIDTH), "64");
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_HEIGHT), "48");

  // "Replace" before any change writes nothing.
  ClickDialogButton(editor, IDC_EDITOR_REPLACE);
  SendMessageA(editor, WM_NULL, 0, 0);
  EXPECT_FALSE(Exists(folder + "\\pic1.jpg"));

  // The height follows a typed width; "Resize" and "Replace" write the first free name.
  SendMessageA(GetDlgItem(editor, IDC_EDITOR_WIDTH), WM_SETTEXT, 0, LPARAM("32"));
  EXPECT_TRUE(WaitUntil([&] { return DialogItemText(editor, IDC_EDITOR_HEIGHT) == "24"; }, 5000));
  ClickDialogButton(editor, IDC_EDITOR_RESIZE);
  ClickDialogButton(editor, IDC_EDITOR_REPLACE);
  ASSERT_TRUE(WaitUntil([&] { return Exists(folder + "\\pic1.jpg"); }, 10000));
  px::Bitmap24 written = DecodeFile(folder + "\\pic1.jpg");
  EXPECT_EQ(written.Width(), 32);
  EXPECT_EQ(written.Height(), 24);
  EXPECT_EQ(ReadFileBytes(folder + "\\pic0.jpg").size(), 5u);
  EXPECT_TRUE(WaitUntil([&] { return run.Paths()[size_t(row)] == folder + "\\pic1.jpg"; }, 5000));

  // A quarter turn of what is shown, saved under the next free name.
  ClickDialogButton(editor, IDC_EDITOR_ROTATE_CW);
  ClickDialogButton(editor, IDC_EDITOR_REPLACE);
  ASSERT_TRUE(WaitUntil([&] { return Exists(folder + "\\pic2.jpg"); }, 10000));
  written = DecodeFile(folder + "\\pic2.jpg");
  EXPECT_EQ(written.Width(), 24);
  EXPECT_EQ(written.Height(), 32);
  EXPECT_TRUE(Exists(a));

  // Next steps to the other picture row and shows its file.
  ClickDialogButton(editor, IDC_EDITOR_NEXT);
  const std::string b = folder + "\\b.jpg";
  EXPECT_TRUE(WaitUntil([&] { return WindowTitle(editor) == b; }, 5000)) << WindowTitle(editor);
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_WIDTH), "20");
  PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 5000));
  ASSERT_TRUE(run.Close());
}

// The width of the picture the editor shows, measured along the middle row of its
// picture area (the picture is one colour on the area's ground).
int ShownPictureWidth(HWND editor, px::Rgb colour) {
  const RECT area = ClientRectOnScreen(GetDlgItem(editor, IDC_EDITOR_PICTURE));
  const px::Bitmap24 shot = CaptureScreen(area);
  int width = 0;
  for (int x = 0; x < shot.Width(); ++x) width += Near(shot.Pixel(x, shot.Height() / 2), colour, 16);
  return width;
}

void TypeInto(HWND edit, const std::string& text) {
  for (char c : text) PostMessageA(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 0);
}

// Starts the program with one 64 x 48 picture of `colour`, folder/a.jpg, in its list and
// opens the editor on it; nullptr when the editor did not open.
HWND EditorOnOnePicture(AuthoringRun& run, const std::string& folder, px::Rgb colour) {
  CreateDirectoryA(folder.c_str(), nullptr);
  WriteFileBytes(folder + "\\a.jpg", SolidJpeg(64, 48, colour));
  if (!run.Start()) return nullptr;
  run.AddThroughOpenDialog(folder, {"a.jpg"});
  if (run.Rows().size() != 2u) return nullptr;
  run.SelectRow(1);
  PostMessageA(run.Main(), WM_COMMAND, ids::kViewFile, 0);
  return WaitForDialogTitled(run.Program().Id(), folder + "\\a.jpg", 10000);
}

// A size being typed is left as typed (an emptied field is not refilled), and the other
// field follows each value in range. With one picture in the list, Next shows the file as
// stored again: the resize is gone, and "Replace" has nothing to write.
TEST(PictureEditor, TypedSizesStayAsTypedAndNextWithOnePictureReloadsIt) {
  AuthoringRun run("editor_typing");
  const std::string folder = WorkPath("editor_typing_pictures"), a = folder + "\\a.jpg";
  const px::Rgb colour{40, 80, 160};
  HWND editor = EditorOnOnePicture(run, folder, colour);
  ASSERT_TRUE(editor) << "no editor for " << a;
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 64; }, 5000));

  HWND width = GetDlgItem(editor, IDC_EDITOR_WIDTH);
  SendMessageA(width, WM_SETTEXT, 0, LPARAM(""));
  SendMessageA(editor, WM_NULL, 0, 0);
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_WIDTH), "");
  TypeInto(width, "640");
  EXPECT_TRUE(WaitUntil([&] { return DialogItemText(editor, IDC_EDITOR_HEIGHT) == "480"; }, 5000))
      << DialogItemText(editor, IDC_EDITOR_HEIGHT);
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_WIDTH), "640");

  // Resize to half, then Next with the one picture row.
  SendMessageA(width, WM_SETTEXT, 0, LPARAM("32"));
  EXPECT_TRUE(WaitUntil([&] { return DialogItemText(editor, IDC_EDITOR_HEIGHT) == "24"; }, 5000));
  ClickDialogButton(editor, IDC_EDITOR_RESIZE);
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 32; }, 5000));
  ClickDialogButton(editor, IDC_EDITOR_NEXT);
  EXPECT_TRUE(WaitUntil([&] { return DialogItemText(editor, IDC_EDITOR_WIDTH) == "64"; }, 5000));
  EXPECT_EQ(DialogItemText(editor, IDC_EDITOR_HEIGHT), "48");
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 64; }, 5000))
      << ShownPictureWidth(editor, colour);
  EXPECT_EQ(WindowTitle(editor), a);
  ClickDialogButton(editor, IDC_EDITOR_REPLACE);
  SendMessageA(editor, WM_NULL, 0, 0);
  EXPECT_FALSE(Exists(folder + "\\pic0.jpg"));
  PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 5000));
  ASSERT_TRUE(run.Close());
}

// The editor's toolbar: previous, next, a separator and the two quarter turns, image
// buttons 23 pixels high; a click on a turn turns the picture shown.
TEST(PictureEditor, ToolbarHoldsFourImageButtonsThatTurnThePicture) {
  AuthoringRun run("editor_toolbar");
  const px::Rgb colour{40, 80, 160};
  HWND editor = EditorOnOnePicture(run, WorkPath("editor_toolbar_pictures"), colour);
  ASSERT_TRUE(editor);
  HWND toolbar = GetDlgItem(editor, IDC_EDITOR_TOOLBAR);
  ASSERT_TRUE(toolbar);
  EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 5);
  EXPECT_NE(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0), 0);
  EXPECT_EQ(HIWORD(SendMessageA(toolbar, TB_GETBUTTONSIZE, 0, 0)), 23);
  const int commands[] = {IDC_EDITOR_PREVIOUS, IDC_EDITOR_NEXT, 0, IDC_EDITOR_ROTATE_CW, IDC_EDITOR_ROTATE_CCW};
  for (int i = 0; i < 5; ++i) {
    if (!commands[i]) continue;
    EXPECT_EQ(SendMessageA(toolbar, TB_COMMANDTOINDEX, commands[i], 0), i);
    EXPECT_EQ(SendMessageA(toolbar, TB_GETBITMAP, commands[i], 0), i < 2 ? i : i - 1);
  }
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 64; }, 5000));
  const auto click = [&](int index) {
    const RECT r = ToolbarItemRect(run.Program().Id(), toolbar, index);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageA(toolbar, WM_MOUSEMOVE, 0, at);
    PostMessageA(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(toolbar, WM_LBUTTONUP, 0, at);
  };
  click(3);  // clockwise
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 48; }, 5000))
      << ShownPictureWidth(editor, colour);
  click(4);  // and back
  EXPECT_TRUE(WaitUntil([&] { return ShownPictureWidth(editor, colour) == 64; }, 5000))
      << ShownPictureWidth(editor, colour);
  PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 5000));
  ASSERT_TRUE(run.Close());
}

TEST(PictureEditor, BackgroundColourRepaintsTheProgramBackground) {
  AuthoringRun run("editor_colour");
  ASSERT_TRUE(run.Start());
  HWND backgrounds = run.Control(ids::kBackgroundCombo);
  SendMessageA(backgrounds, CB_SETCURSEL, 0, 0);
  PostMessageA(run.Main(), WM_COMMAND, MAKEWPARAM(ids::kBackgroundCombo, CBN_SELCHANGE), LPARAM(backgrounds));
  HWND editor = WaitForDialogTitled(run.Program().Id(), "Background color", 10000);
  ASSERT_TRUE(editor);
  RECT r = WindowRectOf(editor);
  EXPECT_EQ(r.right - r.left, 320);
  EXPECT_EQ(r.bottom - r.top, 320);
  HWND colours = GetDlgItem(editor, IDC_EDITOR_COLOUR_LIST);
  ASSERT_TRUE(colours);
  SendMessageA(colours, CB_SETCURSEL, 9, 0);  // "Red"
  PostMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_COLOUR_LIST, CBN_SELCHANGE), LPARAM(colours));
  px::Bitmap24 background;
  ASSERT_TRUE(WaitUntil(
      [&] {
        background = DecodeFile(run.Path("Background.jpg"));
        return background.Width() == 200;
      },
      10000));
  EXPECT_EQ(background.Height(), 200);
  EXPECT_TRUE(Near(background.Pixel(100, 100), px::Rgb{0, 0, 255}, 4)) << Describe(background.Pixel(100, 100));
  EXPECT_EQ(run.Paths()[0], run.Path("Background.jpg"));
  PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(editor); }, 5000));
  ASSERT_TRUE(run.Close());
}

}  // namespace
}  // namespace e2e
