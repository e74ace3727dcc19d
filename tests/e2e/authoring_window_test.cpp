// The authoring window keeps what the user typed and where the window stood: Esc and Enter
// in the multi-line editors, logoff, settings and About files it cannot hold or cannot
// write, a saved place off the screen, number boxes, the bars' widths and the painting at
// several sizes, and the actions' images on the toolbar and in the menus.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <utility>

#include "authoring/main/authoring_ids.h"
#include "tests/e2e/authoring_fixtures.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

void PostKey(HWND window, UINT vk, UINT scan) {
  PostMessageA(window, WM_KEYDOWN, vk, LPARAM(1 | (scan << 16)));
  PostMessageA(window, WM_KEYUP, vk, LPARAM(1 | (scan << 16) | (3u << 30)));
}

TEST(AuthoringWindow, EscAndEnterInTheEditorsKeepTheirPanelsAndText) {
  AuthoringRun run("editor_keys");
  ASSERT_TRUE(run.Start());
  for (unsigned id : {ids::kAboutEdit, ids::kCommentaryEdit}) {
    HWND edit = run.Control(id);
    ASSERT_TRUE(edit);
    HWND panel = GetParent(edit);
    SendMessageA(edit, WM_SETTEXT, 0, LPARAM("first"));
    SendMessageA(edit, EM_SETSEL, 5, 5);
    PostKey(edit, VK_RETURN, 0x1C);
    EXPECT_TRUE(WaitUntil([&] { return run.Text(id).find("\r\n") != std::string::npos; }, 5000))
        << id << ": Enter gave no new line, text " << run.Text(id);
    PostKey(edit, VK_ESCAPE, 0x01);
    // Esc has been answered, and what it posted, once two selections posted after it came
    // through the loop in turn.
    for (int end : {3, 2}) {
      PostMessageA(edit, EM_SETSEL, 0, end);
      EXPECT_TRUE(WaitUntil([&] {
        const LRESULT sel = SendMessageA(edit, EM_GETSEL, 0, 0);
        return !IsWindow(edit) || (LOWORD(sel) == 0 && HIWORD(sel) == end);
      }, 5000));
    }
    EXPECT_TRUE(IsWindow(panel)) << id;
    EXPECT_TRUE(IsWindow(edit)) << id;
  }
  SendMessageA(run.Control(ids::kAboutEdit), WM_SETTEXT, 0, LPARAM("first\r\nsecond"));
  ASSERT_TRUE(run.Close());
  EXPECT_EQ(ReadFileBytes(run.Path("explain.txt")),
            (std::vector<uint8_t>{'f', 'i', 'r', 's', 't', '\r', '\n', 's', 'e', 'c', 'o', 'n', 'd'}));
}

TEST(AuthoringWindow, LogoffSavesTheSettingsAndTheAboutText) {
  AuthoringRun run("end_session");
  ASSERT_TRUE(run.Start());
  SendMessageA(run.Control(ids::kAboutEdit), WM_SETTEXT, 0, LPARAM("Kept at logoff"));
  SendMessageA(run.Control(ids::kAuthorEdit), WM_SETTEXT, 0, LPARAM("Ann"));
  EXPECT_TRUE(SendMessageA(run.Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
  SendMessageA(run.Main(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  // The system ends the process after WM_ENDSESSION: what was saved is all there is.
  run.Program().Kill();
  EXPECT_EQ(ReadFileBytes(run.Path("explain.txt")).size(), 14u);
  EXPECT_EQ(run.Settings().GetString("USE", "author", ""), "Ann");
}

// An About file the box cannot hold as it stands stays as it is unless the text is changed.
TEST(AuthoringWindow, AboutFileTheBoxCannotHoldIsLeftAloneUnlessChanged) {
  const std::vector<uint8_t> utf16 = {0xFF, 0xFE, 'H', 0, 'i', 0, 0xE9, 0};
  const std::vector<uint8_t> with_zero = {'a', 'b', 0, 'c', 'd'};
  for (const auto& file : {utf16, with_zero}) {
    AuthoringRun run("about_file");
    WriteFileBytes(run.Path("explain.txt"), file);
    ASSERT_TRUE(run.Start());
    EXPECT_FALSE(run.Text(ids::kAboutEdit).empty());
    ASSERT_TRUE(run.Close());
    EXPECT_EQ(ReadFileBytes(run.Path("explain.txt")), file);

    ASSERT_TRUE(run.Start());
    SendMessageA(run.Control(ids::kAboutEdit), WM_SETTEXT, 0, LPARAM("New"));
    ASSERT_TRUE(run.Close());
    EXPECT_EQ(ReadFileBytes(run.Path("explain.txt")), (std::vector<uint8_t>{'N', 'e', 'w'}));
  }
}

TEST(AuthoringWindow, OversizedSettingsFileIsNotReadNorWritten) {
  AuthoringRun run("big_settings");
  const std::string text = "[USE]\r\nTx=0\r\nTxStep=7\r\n" + std::string(2 * 1024 * 1024, ';');
  WriteTextFile(run.Path("Pixolune.ini"), text);
  ASSERT_TRUE(run.Program().Start(run.Path("Pixolune.exe")));
  HWND box = WaitForDialog(run.Program().Id(), 20000);
  ASSERT_TRUE(box);
  EXPECT_NE(AnswerMessageBox(box).find("larger than a settings file can be"), std::string::npos);
  ASSERT_TRUE(run.WaitReady());
  EXPECT_EQ(run.Text(ids::kStepEdit), "5");  // the defaults
  ASSERT_TRUE(run.Close());
  EXPECT_EQ(ReadFileBytes(run.Path("Pixolune.ini")).size(), text.size());
}

// A settings or About file that cannot be written (read-only) is said once at exit, even
// when a second close arrives while the box stands, and the old file keeps every byte.
TEST(AuthoringWindow, FilesThatCannotBeWrittenAreReportedOnceAndKept) {
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"Pixolune.ini", "; mine\r\n[USE]\r\nTxStep=7\r\n"}, {"explain.txt", "Old about text"}};
  for (const auto& file : files) {
    AuthoringRun run(std::string("read_only_") + file.name);
    const std::string path = run.Path(file.name);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // left by an earlier run
    WriteTextFile(path, file.text);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(run.Start());
    SendMessageA(run.Control(ids::kAboutEdit), WM_SETTEXT, 0, LPARAM("Changed about text"));
    PostMessageA(run.Main(), WM_CLOSE, 0, 0);
    HWND box = WaitForDialogTitled(run.Program().Id(), "Hint", 20000);
    ASSERT_TRUE(box) << file.name << ": no message box";
    PostMessageA(run.Main(), WM_CLOSE, 0, 0);
    const std::string said = AnswerMessageBox(box);
    EXPECT_EQ(said, "Cannot write " + path);
    DWORD code = 1;
    EXPECT_TRUE(run.Program().WaitExit(20000, &code)) << file.name << ": a second message box?";
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(ReadFileBytes(path), std::vector<uint8_t>(file.text.begin(), file.text.end())) << file.name;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST(AuthoringWindow, PlaceOffTheScreenComesBackAndAMinimisedWindowKeepsItsPlace) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  AuthoringRun run("window_place");
  WriteTextFile(run.Path("Pixolune.ini"), "[WINDOWS]\r\nLeft=5000\r\nTop=4000\r\nWidth=700\r\nHeight=500\r\n");
  ASSERT_TRUE(run.Start());
  RECT r = WindowRectOf(run.Main());
  EXPECT_GE(r.left, 0);
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.right, sw);
  EXPECT_LE(r.bottom, sh);
  EXPECT_EQ(r.right - r.left, 700);
  ASSERT_TRUE(run.Close());

  WriteTextFile(run.Path("Pixolune.ini"), "[WINDOWS]\r\nLeft=40\r\nTop=50\r\nWidth=700\r\nHeight=500\r\n");
  for (int show : {SW_MINIMIZE, SW_MAXIMIZE}) {
    ASSERT_TRUE(run.Start());
    ShowWindow(run.Main(), show);
    ASSERT_TRUE(WaitUntil([&] { return show == SW_MINIMIZE ? IsIconic(run.Main()) : IsZoomed(run.Main()); }, 5000));
    ASSERT_TRUE(run.Close());
    px::IniFile ini = run.Settings();
    EXPECT_EQ(ini.GetInt("WINDOWS", "Left", 0), 40) << show;
    EXPECT_EQ(ini.GetInt("WINDOWS", "Top", 0), 50) << show;
    EXPECT_EQ(ini.GetInt("WINDOWS", "Width", 0), 700) << show;
    EXPECT_EQ(ini.GetInt("WINDOWS", "Height", 0), 500) << show;
  }
}

TEST(AuthoringWindow, NumberBoxShowsTheValueItStandsFor) {
  AuthoringRun run("spin_value");
  ASSERT_TRUE(run.Start());
  HWND step = run.Control(ids::kStepEdit);
  SendMessageA(step, WM_SETTEXT, 0, LPARAM("99"));
  SendMessageA(run.Main(), WM_COMMAND, MAKEWPARAM(ids::kStepEdit, EN_KILLFOCUS), LPARAM(step));
  EXPECT_EQ(run.Text(ids::kStepEdit), "10");
  ASSERT_TRUE(run.Close());
  EXPECT_EQ(run.Settings().GetInt("USE", "TxStep", 0), 10);
}

// The right edge of a toolbar's last button, in its own client coordinates.
int LastButtonRight(DWORD process_id, HWND toolbar) {
  const int count = int(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
  return int(ToolbarItemRect(process_id, toolbar, count - 1).right);
}

// The bars show every menu title and button, and at three window sizes the page shows no
// stray scroll bar and the animation link stays above the strip; the screenshots are kept
// for looking at the painting.
TEST(AuthoringWindow, BarsShowEveryItemAndPagesRepaintAtEverySize) {
  AuthoringRun run("window_sizes");
  ASSERT_TRUE(run.Start());
  std::vector<HWND> toolbars;
  EnumChildWindows(run.Main(), [](HWND child, LPARAM found) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, TOOLBARCLASSNAMEA) == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
  }, LPARAM(&toolbars));
  ASSERT_EQ(toolbars.size(), 2u);  // the menu bar and the toolbar
  for (HWND toolbar : toolbars) {
    RECT client;
    GetClientRect(toolbar, &client);
    EXPECT_LE(LastButtonRight(run.Program().Id(), toolbar), client.right) << "a bar cuts its last item";
  }

  run.Command(ids::kShowOptions);
  HWND list = run.Control(ids::kPictureListView);
  HWND link = run.Control(ids::kAnimationLink);
  const SIZE sizes[] = {{1000, 720}, {760, 560}, {560, 460}};
  for (const SIZE& size : sizes) {
    SetWindowPos(run.Main(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(run.Main()).right - WindowRectOf(run.Main()).left == size.cx; },
                          5000));
    if (IsWindowVisible(link)) {
      const RECT l = WindowRectOf(link);
      const POINT centre{(l.left + l.right) / 2, (l.top + l.bottom) / 2};
      EXPECT_EQ(ChildWindowFromPointEx(GetParent(link), [&] {
                  POINT p = centre;
                  ScreenToClient(GetParent(link), &p);
                  return p;
                }(), CWP_SKIPINVISIBLE), link) << size.cx;
    }
    RedrawWindow(run.Main(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(CaptureScreen(WindowRectOf(run.Main())), "window_options_" + std::to_string(size.cx) + ".bmp");
  }
  run.Command(ids::kShowFileList);
  for (const SIZE& size : sizes) {
    SetWindowPos(run.Main(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(run.Main()).right - WindowRectOf(run.Main()).left == size.cx; },
                          5000));
    RECT client;
    GetClientRect(list, &client);
    if (client.right > 400) EXPECT_FALSE(GetWindowLongA(list, GWL_STYLE) & WS_HSCROLL) << size.cx;
    RedrawWindow(run.Main(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(CaptureScreen(WindowRectOf(run.Main())), "window_list_" + std::to_string(size.cx) + ".bmp");
  }
}

// Pictures in the strip x0..x1 of a capture, one above the other: runs of at least
// `min_height` rows that hold something other than `ground`, a run going on over a gap of
// up to two rows (a picture's own blank rows), so a border or a separator line is no
// picture.
int InkedRuns(const px::Bitmap24& shot, int x0, int x1, px::Rgb ground, int min_height) {
  int runs = 0, height = 0, gap = 0;
  for (int y = 0; y <= shot.Height(); ++y) {
    bool inked = false;
    for (int x = x0; y < shot.Height() && x < x1 && x < shot.Width(); ++x)
      inked = inked || !Near(shot.Pixel(x, y), ground, 8);
    if (inked) {
      height += gap + 1;
      gap = 0;
      continue;
    }
    if (height > 0 && ++gap <= 2 && y < shot.Height()) continue;
    runs += height >= min_height;
    height = gap = 0;
  }
  return runs;
}

// Each action with an image shows it on the toolbar's button and beside its menu item;
// the actions without one (Exit, the sequences, the skins, ...) show none.
TEST(AuthoringWindow, ActionsShowTheirImagesOnTheToolbarAndInTheMenus) {
  AuthoringRun run("action_images");
  ASSERT_TRUE(run.Start());
  const DWORD id = run.Program().Id();
  HWND toolbar = nullptr;
  EnumChildWindows(run.Main(), [](HWND child, LPARAM found) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, TOOLBARCLASSNAMEA) == 0 && SendMessageA(child, TB_COMMANDTOINDEX, ids::kAddFiles, 0) >= 0)
      *reinterpret_cast<HWND*>(found) = child;
    return TRUE;
  }, LPARAM(&toolbar));
  ASSERT_TRUE(toolbar);
  EXPECT_NE(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0), 0);
  const std::pair<unsigned, int> buttons[] = {
      {ids::kAddFiles, ids::kImageAddFiles},         {ids::kAddFolderFlat, ids::kImageFolder},
      {ids::kClearList, ids::kImageClearList},       {ids::kCreateExe, ids::kImageExePackage},
      {ids::kCreateQpk, ids::kImageQpkPackage},      {ids::kCreateSlideshow, ids::kImageSlideshow},
      {ids::kShowFileList, ids::kImageFileList},     {ids::kShowInformation, ids::kImageInformation},
      {ids::kShowOptions, ids::kImageOptions}};
  for (const auto& [command, image] : buttons)
    EXPECT_EQ(SendMessageA(toolbar, TB_GETBITMAP, command, 0), image) << command;
  // The first button's image is drawn on the toolbar's ground.
  RECT first = ToolbarItemRect(id, toolbar, 0);
  MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&first), 2);
  first.right = first.left + 22;
  const px::Bitmap24 button = CaptureScreen(first);
  EXPECT_EQ(InkedRuns(button, 0, button.Width(), At(button, 1, 1), 10), 1);

  // Images per menu column, top to bottom: File 3 of 4, Edit 5 of 8, View 3 of 6,
  // System 2 of 4, Help 2 of 4.
  const int images[] = {3, 5, 3, 2, 2};
  const px::Rgb menu{GetBValue(GetSysColor(COLOR_MENU)), GetGValue(GetSysColor(COLOR_MENU)),
                     GetRValue(GetSysColor(COLOR_MENU))};
  for (int column = 0; column < 5; ++column) {
    SCOPED_TRACE(column);
    PostMessageA(run.Main(), WM_COMMAND, ids::kOpenMenuBase + column, 0);
    HWND popup = WaitForWindow(id, "#32768");
    ASSERT_TRUE(popup) << "the column did not open";
    RECT r = WindowRectOf(popup);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(popup) != 0; }, 5000));
    SendMessageA(popup, WM_NULL, 0, 0);
    const px::Bitmap24 shot = CaptureScreen(r);
    // The image column lies left of the texts.
    const int found = InkedRuns(shot, 3, 36, menu, 10);
    if (found != images[column]) SaveScreenshot(shot, "action_menu_" + std::to_string(column) + ".bmp");
    EXPECT_EQ(found, images[column]);
    PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(popup); }, 5000));
  }
  ASSERT_TRUE(run.Close());
}

}  // namespace
}  // namespace e2e
