// GazletA (frame with menu bar and toolbar) and GazletM (toolbar in a panel at the bottom):
// their windows and layout, the 16 toolbar buttons, zoom read back through Properties, the
// pressed states, full screen and back, Exit, and the refusal of a damaged copy.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <set>

#include "player/core/commands/player_commands.h"
#include "player/core/toolbar/picture_toolbar.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

// Posts Properties and answers the first dialog the process shows, returning its text. "no box"
// comes back when none appears, so a comparison with it fails and prints it.
std::string PropertiesText(const Process& p, HWND target) {
  PostMessageA(target, WM_COMMAND, px::kCmdProperties, 0);
  HWND box = WaitForDialog(p.Id());
  return box ? AnswerMessageBox(box) : "no box";
}

// Every button at its position with its command and image; separators in between.
void ExpectTheSixteenButtons(HWND bar) {
  EXPECT_EQ(GetDlgCtrlID(bar), px::kPictureToolbarId);
  // Separators count too, so index i of PictureToolbarButtons() must be index i on the bar.
  ASSERT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), 16);
  const auto& buttons = px::PictureToolbarButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].Separator()) continue;
    // TB_COMMANDTOINDEX gives the position of the button with that command, which must equal its
    // place in the list.
    EXPECT_EQ(SendMessageA(bar, TB_COMMANDTOINDEX, buttons[i].command, 0), LRESULT(i)) << buttons[i].command;
    // TB_GETBITMAP gives the button's image index.
    EXPECT_EQ(SendMessageA(bar, TB_GETBITMAP, buttons[i].command, 0), LRESULT(buttons[i].image)) << i;
  }
}

bool Pressed(HWND bar, int command) { return SendMessageA(bar, TB_ISBUTTONCHECKED, command, 0) > 0; }

// Waits up to 5 s for a red centre, then checks one shot for the 120 x 80 picture at its own size,
// centred. In a 400 x 300 area it spans x 140 to 260: x 142 (row 112) must be red, and x 137 and x
// 263 on the middle row must be background.
bool FirstPictureCentred(HWND picture) {
  const RECT area = ClientRectOnScreen(picture);
  const int cw = area.right - area.left, ch = area.bottom - area.top;
  if (!WaitUntil([&] { return Near(At(CaptureScreen(area), cw / 2, ch / 2), kRed); }, 5000)) return false;
  const px::Bitmap24 shot = CaptureScreen(area);
  return Near(At(shot, (cw - 120) / 2 + 2, (ch - 80) / 2 + 2), kRed) &&
         Near(At(shot, (cw - 120) / 2 - 3, ch / 2), kBackground) && Near(At(shot, (cw + 120) / 2 + 3, ch / 2), kBackground);
}

bool AtRect(HWND w, const RECT& want) { return SameRect(WindowRectOf(w), want); }

TEST(FullBuild, FrameToolbarZoomFullScreenAndExit) {
  auto options = SampleOptions();
  // The commentary option turns on the Show Commentary button's pressed state, checked below.
  options.show_commentary = true;
  Process p;
  ASSERT_TRUE(p.Start(WritePlayerPackage(px::PlayerBuild::kGazletA, "full.exe", options, SamplePictures())));
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  HWND picture = FindChild(frame, "MXS"), bar = FindChild(frame, TOOLBARCLASSNAMEA);
  ASSERT_TRUE(picture && bar);
  // Exactly these two child classes: the picture window and the toolbar, with no panel.
  EXPECT_EQ(ChildClasses(frame), (std::set<std::string>{"MXS", TOOLBARCLASSNAMEA}));
  EXPECT_EQ(WindowTitle(frame), "Holiday    Ann");
  EXPECT_TRUE(GetMenu(frame) != nullptr) << "the menu bar";
  ExpectTheSixteenButtons(bar);
  EXPECT_TRUE(Pressed(bar, px::kCmdShowCommentary));

  // The picture window takes the client area below the toolbar.
  RECT client;
  GetClientRect(frame, &client);
  RECT tb;
  GetClientRect(bar, &tb);
  // Client rectangles start at 0, so tb.bottom is the toolbar's height. The picture must run from
  // there to the frame's client bottom. Layout follows creation, so it is polled.
  EXPECT_TRUE(WaitUntil([&] {
    const RECT r = RectInParent(picture);
    return r.left == 0 && r.top == tb.bottom && r.right == client.right && r.bottom == client.bottom;
  }, 3000));
  EXPECT_TRUE(FirstPictureCentred(picture));

  // Zoom in from 1.0 to 1.2, then out twice to 0.8: read back through Properties.
  PostMessageA(frame, WM_COMMAND, px::kCmdZoomIn, 0);
  // 120 x 80 at 1.2 gives 144 x 96. Each Properties box is answered, so the next one can be waited
  // for.
  EXPECT_EQ(PropertiesText(p, picture), "Image size:144 x 96\rColor bit:24");
  // Zooming presses Move Image and Autosize.
  EXPECT_TRUE(Pressed(bar, px::kCmdMoveImage));
  EXPECT_TRUE(Pressed(bar, px::kCmdAutosize));
  PostMessageA(frame, WM_COMMAND, px::kCmdZoomOut, 0);
  PostMessageA(frame, WM_COMMAND, px::kCmdZoomOut, 0);
  // Two steps out from 1.2 reach 0.8, which gives 96 x 64.
  EXPECT_EQ(PropertiesText(p, picture), "Image size:96 x 64\rColor bit:24");
  // Autosize from the menu releases its button again.
  PostMessageA(frame, WM_COMMAND, px::kCmdAutosize, 0);
  // Polled, because the button changes only after the posted command has been handled.
  EXPECT_TRUE(WaitUntil([&] { return !Pressed(bar, px::kCmdAutosize); }, 3000));

  // Enter: a bare popup over the screen without menu bar and toolbar; Enter: all back.
  const RECT before = WindowRectOf(frame);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  PostMessageA(picture, WM_KEYDOWN, VK_RETURN, 0);
  // In full screen the frame and the picture both cover the whole screen, and the toolbar is
  // hidden.
  EXPECT_TRUE(WaitUntil([&] {
    return AtRect(frame, RECT{0, 0, sw, sh}) && AtRect(picture, RECT{0, 0, sw, sh}) && !IsWindowVisible(bar);
  }, 3000));
  EXPECT_EQ(GetMenu(frame), nullptr);
  PostMessageA(picture, WM_KEYDOWN, VK_RETURN, 0);
  // The frame returns to its earlier rectangle. The picture's top is awaited separately, since the
  // children are laid out after the frame moves.
  EXPECT_TRUE(WaitUntil([&] { return AtRect(frame, before) && IsWindowVisible(bar); }, 3000));
  EXPECT_TRUE(GetMenu(frame) != nullptr);
  // Back under the toolbar, at the same height as before.
  EXPECT_TRUE(WaitUntil([&] { return RectInParent(picture).top == tb.bottom; }, 3000));

  // Exit ends the program.
  PostMessageA(frame, WM_COMMAND, px::kCmdExit, 0);
  // Starts at a nonzero value so that only a reported exit code of 0 passes.
  DWORD code = 1;
  EXPECT_TRUE(p.WaitExit(5000, &code));
  EXPECT_EQ(code, 0u);
}

TEST(QuickBuild, PanelAtTheBottomKeptInFullScreen) {
  Process p;
  ASSERT_TRUE(p.Start(WritePlayerPackage(px::PlayerBuild::kGazletM, "quick.exe", SampleOptions(), SamplePictures())));
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  HWND picture = FindChild(frame, "MXS"), panel = FindChild(frame, "TOOLMXS");
  ASSERT_TRUE(picture && panel);
  HWND bar = FindChild(panel, TOOLBARCLASSNAMEA);
  ASSERT_TRUE(bar);
  EXPECT_EQ(ChildClasses(frame), (std::set<std::string>{"MXS", "TOOLMXS"}));
  EXPECT_EQ(GetMenu(frame), nullptr);
  EXPECT_EQ(WindowTitle(frame), "Holiday    Ann");
  ExpectTheSixteenButtons(bar);
  // The panel's toolbar has no tooltip style, unlike nothing that the full build is checked for.
  EXPECT_EQ(GetWindowLongA(bar, GWL_STYLE) & TBSTYLE_TOOLTIPS, 0);

  // For a client area of w x h, the picture takes all but the bottom 30 rows. The panel, 325 wide
  // and centred, fills those 30 rows, and the bar sits at (0, 3)-(325, 27) inside it. For w 800
  // the panel's left edge is (800 - 325) / 2 = 237.
  auto expect_layout = [&](int w, int h) {
    EXPECT_TRUE(WaitUntil([&] {
      const RECT pr = RectInParent(picture), nr = RectInParent(panel);
      return pr.left == 0 && pr.top == 0 && pr.right == w && pr.bottom == h - 30 && nr.left == (w - 325) / 2 &&
             nr.top == h - 30 && nr.right - nr.left == 325 && nr.bottom == h;
    }, 3000)) << w << " x " << h;
    const RECT br = RectInParent(bar);
    EXPECT_EQ(br.left, 0);
    EXPECT_EQ(br.top, 3);
    EXPECT_EQ(br.right, 325);
    EXPECT_EQ(br.bottom, 27);
  };
  RECT client;
  GetClientRect(frame, &client);
  expect_layout(client.right, client.bottom);
  EXPECT_TRUE(FirstPictureCentred(picture));

  PostMessageA(frame, WM_COMMAND, px::kCmdZoomIn, 0);
  EXPECT_EQ(PropertiesText(p, picture), "Image size:144 x 96\rColor bit:24");

  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const RECT before = WindowRectOf(frame);
  PostMessageA(picture, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return AtRect(frame, RECT{0, 0, sw, sh}); }, 3000));
  // The same layout holds over the whole screen, with the panel kept visible.
  expect_layout(sw, sh);
  EXPECT_TRUE(IsWindowVisible(panel));
  // Esc leaves full screen in this build. The full build's first test uses Enter a second time.
  PostMessageA(picture, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitUntil([&] { return AtRect(frame, before); }, 3000));
  expect_layout(client.right, client.bottom);

  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(p.WaitExit(5000));
}

// Full-screen mode starts as a bare popup; Esc brings back the menu bar, the toolbar and a
// captioned frame in the work area.
TEST(FullBuild, FullScreenModeStartsWithoutMenuBarAndToolbar) {
  auto options = SampleOptions();
  options.window_mode = px::kModeFullScreen;
  Process p;
  ASSERT_TRUE(p.Start(WritePlayerPackage(px::PlayerBuild::kGazletA, "full_screen.exe", options, SamplePictures())));
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  HWND picture = FindChild(frame, "MXS"), bar = FindChild(frame, TOOLBARCLASSNAMEA);
  ASSERT_TRUE(picture && bar);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_TRUE(WaitUntil([&] {
    return AtRect(frame, RECT{0, 0, sw, sh}) && AtRect(picture, RECT{0, 0, sw, sh}) && !IsWindowVisible(bar);
  }, 3000));
  EXPECT_EQ(GetMenu(frame), nullptr);
  PostMessageA(picture, WM_KEYDOWN, VK_ESCAPE, 0);
  // Esc restores the menu bar and the toolbar, and the frame gets its caption style back.
  EXPECT_TRUE(WaitUntil([&] { return GetMenu(frame) != nullptr && IsWindowVisible(bar); }, 3000));
  EXPECT_NE(GetWindowLongA(frame, GWL_STYLE) & WS_CAPTION, 0);
  RECT work{0, 0, sw, sh};
  // The work area is used only when a taskbar window exists. Otherwise the whole screen is
  // expected.
  if (FindWindowA("Shell_TrayWnd", nullptr)) SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_TRUE(WaitUntil([&] { return AtRect(frame, work); }, 3000));
}

std::string ItemText(HMENU menu, int position) {
  char text[128] = {};
  GetMenuStringA(menu, UINT(position), text, sizeof text, MF_BYPOSITION);
  return text;
}

// The menus as GazletA carries them: the menu bar's four popups with Exit, the effect
// styles in the Option menu, and a context menu without them.
TEST(FullBuild, MenuBarAndContextMenuResources) {
  // Loaded as a data file, so only its resources are read and none of its code runs.
  HMODULE program = LoadLibraryExA(DistPath("GazletA.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(program);
  HMENU bar = LoadMenuA(program, "MAIN");
  ASSERT_TRUE(bar);
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  const char* titles[] = {"&File", "&View", "&Option", "&About"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemText(bar, i), titles[i]);
  HMENU file = GetSubMenu(bar, 0);
  // Exit is the File menu's last item.
  EXPECT_EQ(GetMenuItemID(file, GetMenuItemCount(file) - 1), UINT(px::kCmdExit));
  HMENU option = GetSubMenu(bar, 2);
  EXPECT_EQ(ItemText(option, 1), "Effect style");
  ASSERT_TRUE(GetSubMenu(option, 1));
  // The Effect style submenu at position 1 of Option holds 32 items. The About popup holds 2.
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(option, 1)), 32);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 3)), 2);

  // The first popup of "MAINMENU" is the context menu. It has no Effect style entry and no Exit,
  // starts with Next and ends with About.
  HMENU popup_bar = LoadMenuA(program, "MAINMENU");
  ASSERT_TRUE(popup_bar);
  HMENU popup = GetSubMenu(popup_bar, 0);
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    EXPECT_NE(ItemText(popup, i), "Effect style");
    EXPECT_NE(GetMenuItemID(popup, i), UINT(px::kCmdExit));
  }
  EXPECT_EQ(GetMenuItemID(popup, 0), UINT(px::kCmdNext));
  EXPECT_EQ(GetMenuItemID(popup, GetMenuItemCount(popup) - 1), UINT(px::kCmdAbout));
  DestroyMenu(bar);
  DestroyMenu(popup_bar);
  FreeLibrary(program);
}

class ToolbarBuildDamage : public ::testing::TestWithParam<px::PlayerBuild> {};

TEST_P(ToolbarBuildDamage, TruncatedCopyShowsTheMessageAndExits) {
  const std::string program = px::TraitsOf(GetParam()).program;
  auto bytes = ReadFileBytes(WritePlayerPackage(GetParam(), program + "_whole.exe", SampleOptions(), SamplePictures()));
  // Cuts the last 700 bytes off a complete package of the same build.
  bytes.resize(bytes.size() - 700);
  ExpectDamagedCopyRefused(program + "_truncated.exe", bytes, "", "damaged");
}

// Each instance is named after its build's program.
INSTANTIATE_TEST_SUITE_P(Programs, ToolbarBuildDamage,
                         ::testing::Values(px::PlayerBuild::kGazletA, px::PlayerBuild::kGazletM),
                         [](const auto& info) { return std::string(px::TraitsOf(info.param).program); });

}  // namespace
}  // namespace e2e
