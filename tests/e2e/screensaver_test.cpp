// The screensaver: its command-line modes, the full-screen show and its end on input.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

// A screensaver with its settings file: the package's background (not the desktop), own
// picture size, a change every 5 s at the given transition step.
std::string WriteSaver(const std::string& name, const std::vector<px::PackagePicture>& pictures = SamplePictures(),
                       int effect_style = 1, int transition_step = 10) {
  auto options = SampleOptions();
  options.effects_on = true;
  options.effect_style = effect_style;
  auto bytes = px::BuildMusicPackage(ReadFileBytes(DistPath("GazletS.scr")), options, pictures, {});
  std::string path = WorkPath(name + ".scr");
  WriteFileBytes(path, bytes);
  std::string ini = "[Main]\r\nZoom=1\r\nUseDeskBK=0\r\nTxStep=" + std::to_string(transition_step) +
                    "\r\nTimeStep=5\r\n";
  WriteTextFile(WorkPath(name + ".ini"), ini);
  return path;
}

TEST(Screensaver, ShowCoversTheScreenChangesPicturesAndEndsOnAKey) {
  std::string path = WriteSaver("show");
  Process p;
  ASSERT_TRUE(p.Start(path, "/S"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  RECT r = WindowRectOf(window);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  RECT screen{0, 0, r.right, r.bottom};
  auto centre = [&] { return At(CaptureScreen(screen), r.right / 2, r.bottom / 2); };
  auto corner = [&] { return At(CaptureScreen(screen), 3, 3); };
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 8000)) << Describe(centre());
  EXPECT_TRUE(Near(corner(), kBackground)) << Describe(corner());
  // Zoom: the 2000 x 500 picture keeps its size, so it covers the whole width.
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kGreen); }, 9000)) << Describe(centre());
  EXPECT_TRUE(Near(At(CaptureScreen(screen), 1, r.bottom / 2), kGreen));
  // After the last picture the show starts again with picture 1.
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 9000)) << Describe(centre());

  EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  PostMessageA(window, WM_KEYDOWN, 'K', 0);
  DWORD code = 99;
  ASSERT_TRUE(p.WaitExit(1000, &code));
  EXPECT_EQ(code, 0u);
}

TEST(Screensaver, OnlyASecondMouseMoveEnds) {
  std::string path = WriteSaver("mouse");
  Process p;
  ASSERT_TRUE(p.Start(path, "/s"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  // The system may already have sent a move for the pointer where it is: stay there.
  POINT at;
  GetCursorPos(&at);
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  EXPECT_FALSE(p.WaitExit(700));
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x + 1, at.y));
  DWORD code = 99;
  ASSERT_TRUE(p.WaitExit(1000, &code));
  EXPECT_EQ(code, 0u);
}

// A change slower than the interval: the tick that falls due while it runs is dropped, so
// the next change waits for the tick after it. Effect 24 at step 1 on pictures 4000 rows
// high takes about 6 s (a wait of 1.56 ms per row), longer than the 5 s interval.
TEST(Screensaver, ATickDueDuringAChangeIsDropped) {
  const px::Rgb kBlue{220, 40, 40};
  std::string path = WriteSaver("slow", {{"", 1, SolidJpeg(16, 16, kBackground)},
                                         {"", 1, SolidJpeg(64, 4000, kRed)},
                                         {"", 1, SolidJpeg(64, 4000, kGreen)},
                                         {"", 1, SolidJpeg(64, 4000, kBlue)}},
                                24, 1);
  Process p;
  ASSERT_TRUE(p.Start(path, "/S"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  const int cx = GetSystemMetrics(SM_CXSCREEN) / 2, cy = GetSystemMetrics(SM_CYSCREEN) / 2;
  auto centre = [&] { return At(CaptureScreen(RECT{cx, cy, cx + 1, cy + 1}), 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 10000)) << Describe(centre());
  // The first slow change starts on the tick at 5 s and reaches the centre half-way.
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kGreen); }, 15000)) << Describe(centre());
  const DWORD green_at = GetTickCount();
  // It ends at about 11 s; the tick at 10 s is dropped, the next change starts at 15 s.
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kBlue); }, 20000)) << Describe(centre());
  const DWORD blue_after = GetTickCount() - green_at;
  EXPECT_GE(blue_after, 8000u) << "the next change started on the tick due during the last one";
  PostMessageA(window, WM_KEYDOWN, 'K', 0);
  EXPECT_TRUE(p.WaitExit(8000));
}

TEST(Screensaver, PreviewAndPasswordModesEndAtOnce) {
  std::string path = WriteSaver("modes");
  for (const char* args : {"/P 1234", "/A"}) {
    Process p;
    ASSERT_TRUE(p.Start(path, args));
    DWORD code = 99;
    EXPECT_TRUE(p.WaitExit(3000, &code)) << args;
    EXPECT_EQ(code, 0u) << args;
  }
}

TEST(Screensaver, TruncatedFileShowsMessageAndExits) {
  auto bytes = ReadFileBytes(WriteSaver("whole"));
  bytes.resize(bytes.size() - 900);
  ExpectDamagedCopyRefused("truncated.scr", bytes, "/S", "damaged");
}

}  // namespace
}  // namespace e2e
