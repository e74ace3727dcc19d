// GazletG: one captioned window of class "MXS" that is itself the picture window, its
// window style per window mode, the full-screen style switch, captioned dialogs and the
// refusal of a damaged copy.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

constexpr int kCmdAbout = 40005;

std::string WriteGazletG(const std::string& name, const px::PackageOptions& options) {
  return WritePlayerPackage(px::PlayerBuild::kGazletG, name, options, SamplePictures());
}

LONG StyleOf(HWND w) { return GetWindowLongA(w, GWL_STYLE); }

TEST(GeneralBuild, OneCaptionedWindowShowsTheFirstPictureCentred) {
  Process p;
  ASSERT_TRUE(p.Start(WriteGazletG("general.exe", SampleOptions())));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr) << "the picture window is the top-level window";
  EXPECT_EQ(WindowTitle(window), "Holiday    Ann");
  EXPECT_EQ(StyleOf(window) & WS_OVERLAPPEDWINDOW, LONG(WS_OVERLAPPEDWINDOW));
  const RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);

  const RECT area = ClientRectOnScreen(window);
  const int cw = area.right - area.left, ch = area.bottom - area.top;
  auto shot = [&] { return CaptureScreen(area); };
  ASSERT_TRUE(WaitUntil([&] { return Near(At(shot(), cw / 2, ch / 2), kRed); }, 5000));
  const px::Bitmap24 first = shot();
  EXPECT_TRUE(Near(At(first, (cw - 120) / 2 + 2, (ch - 80) / 2 + 2), kRed));
  EXPECT_TRUE(Near(At(first, (cw - 120) / 2 - 3, ch / 2), kBackground));
  // The large second picture is fitted to the width.
  PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_TRUE(WaitUntil([&] { return Near(At(shot(), 2, ch / 2), kGreen); }, 5000));
  EXPECT_TRUE(Near(At(shot(), cw - 3, ch / 2), kGreen));

  // About has a system caption; its close box does nothing, OK ends it.
  PostMessageA(window, WM_COMMAND, kCmdAbout, 0);
  HWND about = WaitForDialog(p.Id());
  ASSERT_TRUE(about);
  EXPECT_NE(StyleOf(about) & WS_CAPTION, 0);
  PostMessageA(about, WM_CLOSE, 0, 0);
  Sleep(500);  // time in which it must not close
  EXPECT_TRUE(IsWindow(about)) << "About closes only with OK";
  PostMessageA(about, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 3000));

  // The system close ends the program.
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(p.WaitExit(5000));
}

// Mode 5: centred, neither sizable nor maximizable; after full screen on and off it is an
// ordinary overlapped window at the same place.
TEST(GeneralBuild, FixedSizeWindowThroughFullScreenAndBack) {
  auto options = SampleOptions();
  options.window_mode = px::kModeCentred;
  options.placement = {0, 0, 640, 480};
  Process p;
  ASSERT_TRUE(p.Start(WriteGazletG("general_fixed.exe", options)));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const RECT before = WindowRectOf(window);
  EXPECT_EQ(before.left, (sw - 640) / 2);
  EXPECT_EQ(before.top, (sh - 480) / 2);
  EXPECT_EQ(StyleOf(window) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(StyleOf(window) & WS_CAPTION, 0);

  PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(window), RECT{0, 0, sw, sh}); }, 3000));
  EXPECT_NE(StyleOf(window) & WS_POPUP, 0);
  EXPECT_EQ(StyleOf(window) & WS_CAPTION, 0);

  PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(window), before); }, 3000));
  EXPECT_EQ(StyleOf(window) & WS_OVERLAPPEDWINDOW, LONG(WS_OVERLAPPEDWINDOW));
}

// Full-screen mode starts as a popup over the whole screen; Enter gives the work area.
TEST(GeneralBuild, FullScreenModeStartsAsAPopup) {
  auto options = SampleOptions();
  options.window_mode = px::kModeFullScreen;
  Process p;
  ASSERT_TRUE(p.Start(WriteGazletG("general_full.exe", options)));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(window), RECT{0, 0, sw, sh}); }, 3000));
  EXPECT_NE(StyleOf(window) & WS_POPUP, 0);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitUntil([&] { return (StyleOf(window) & WS_CAPTION) != 0; }, 3000));
  RECT work{0, 0, sw, sh};
  const bool tray = FindWindowA("Shell_TrayWnd", nullptr) != nullptr;
  if (tray) SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  else work = RECT{5, 5, sw - 5, sh - 35};
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(window), work); }, 3000));
}

TEST(GeneralBuild, DamagedCopiesShowTheMessageAndExit) {
  auto bytes = ReadFileBytes(WriteGazletG("general_whole.exe", SampleOptions()));
  auto cut = bytes;
  cut.resize(cut.size() - 700);
  ExpectDamagedCopyRefused("general_truncated.exe", cut, "", "damaged");
}

}  // namespace
}  // namespace e2e
