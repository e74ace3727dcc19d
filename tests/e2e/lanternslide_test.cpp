// The lanternslide: the full-screen "Slide" window with its music, steered from the
// "Player" toolbar dialog in the screen's bottom-right corner.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/sound_fixtures.h"

namespace e2e {
namespace {

constexpr int kToolbar = 2008;
constexpr int kPlay = 10001, kPause = 10002, kPrevious = 10003, kNext = 10004, kClose = 10005;

// A lanternslide in the work folder: GazletC with a package appended by the package writer,
// with the settings file text given (none when empty).
std::string WriteLanternslide(const std::string& name, const std::vector<uint8_t>& mp3, const std::string& ini,
                              int slide_interval_ms = 5000) {
  auto options = SampleOptions();
  options.effects_on = true;
  options.effect_step = 10;
  options.slide_interval_ms = slide_interval_ms;
  auto bytes = px::BuildMusicPackage(ReadFileBytes(DistPath("GazletC.exe")), options, SamplePictures(), mp3);
  const std::string path = WorkPath(name + ".exe");
  WriteFileBytes(path, bytes);
  const std::string ini_path = WorkPath(name + ".ini");
  DeleteFileA(ini_path.c_str());
  if (!ini.empty()) WriteTextFile(ini_path, ini);
  return path;
}

class Lanternslide : public ::testing::Test {
 protected:
  void Start(const std::string& path) {
    ASSERT_TRUE(process_.Start(path));
    show_ = WaitForWindow(process_.Id(), "MXS");
    ASSERT_TRUE(show_) << "no show window";
    player_ = WaitForDialogTitled(process_.Id(), "Player");
    ASSERT_TRUE(player_) << "no Player dialog";
    toolbar_ = GetDlgItem(player_, kToolbar);
    ASSERT_TRUE(toolbar_) << "no toolbar";
  }
  px::Rgb Centre() {
    const int cx = GetSystemMetrics(SM_CXSCREEN) / 2, cy = GetSystemMetrics(SM_CYSCREEN) / 2;
    return At(CaptureScreen(RECT{cx, cy, cx + 1, cy + 1}), 0, 0);
  }
  bool ShowsWithin(px::Rgb colour, int timeout_ms) {
    return WaitUntil([&] { return Near(Centre(), colour); }, timeout_ms);
  }
  bool Checked(int button) { return SendMessageA(toolbar_, TB_ISBUTTONCHECKED, button, 0) != 0; }
  void Press(int button) { PostMessageA(player_, WM_COMMAND, WPARAM(button), 0); }
  // The program ends, and soon.
  void ExpectEnds() {
    DWORD code = 99;
    EXPECT_TRUE(process_.WaitExit(5000, &code));
    EXPECT_EQ(code, 0u);
  }

  Process process_;
  HWND show_ = nullptr;
  HWND player_ = nullptr;
  HWND toolbar_ = nullptr;
};

TEST_F(Lanternslide, SlideFillsTheScreenPlayerSitsInTheCornerAndButtonsSteer) {
  ASSERT_NO_FATAL_FAILURE(Start(WriteLanternslide("steer", {}, "[Main]\r\nTimeStep=5000\r\n")));
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(WindowTitle(show_), "Slide");
  const RECT r = WindowRectOf(show_);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, sw);
  EXPECT_EQ(r.bottom, sh);
  EXPECT_TRUE(GetWindowLongA(show_, GWL_EXSTYLE) & WS_EX_TOPMOST);
  const RECT p = WindowRectOf(player_);
  EXPECT_EQ(p.right, sw);
  EXPECT_EQ(p.bottom, sh);
  EXPECT_EQ(GetWindow(player_, GW_OWNER), show_);
  EXPECT_EQ(SendMessageA(toolbar_, TB_BUTTONCOUNT, 0, 0), 7);
  EXPECT_TRUE(Checked(kPlay));
  EXPECT_FALSE(Checked(kPause));
  ASSERT_TRUE(ShowsWithin(kRed, 8000)) << Describe(Centre());
  // The dialog is seen over the show, its buttons on the button face.
  const px::Bitmap24 shot = CaptureScreen(p);
  SaveScreenshot(shot, "lanternslide_player.bmp");
  const RECT bar = ClientRectOnScreen(toolbar_);
  const px::Rgb face = ButtonFace();
  EXPECT_TRUE(Near(At(shot, bar.right - p.left - 2, bar.bottom - p.top - 2), face))
      << Describe(At(shot, bar.right - p.left - 2, bar.bottom - p.top - 2));

  Press(kPause);
  ASSERT_TRUE(WaitUntil([&] { return Checked(kPause); }, 2000));
  EXPECT_FALSE(Checked(kPlay));
  // Keys, the mouse and Esc on the show window change nothing and end nothing.
  for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_SYSKEYDOWN)}) PostMessageA(show_, message, VK_ESCAPE, 0);
  PostMessageA(show_, WM_KEYDOWN, 'K', 0);
  PostMessageA(show_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageA(show_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  PostMessageA(show_, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  PostMessageA(show_, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50));
  EXPECT_FALSE(process_.WaitExit(1000));
  EXPECT_TRUE(Near(Centre(), kRed)) << Describe(Centre());

  // Next and Previous while paused: at once, and the timer stays off.
  Press(kNext);
  EXPECT_TRUE(ShowsWithin(kGreen, 5000)) << Describe(Centre());
  Press(kPrevious);
  EXPECT_TRUE(ShowsWithin(kRed, 5000)) << Describe(Centre());
  // Previous from the first picture shows the last one.
  Press(kPrevious);
  EXPECT_TRUE(ShowsWithin(kGreen, 5000)) << Describe(Centre());
  EXPECT_TRUE(Checked(kPause));

  const DWORD closing = GetTickCount();
  Press(kClose);
  ExpectEnds();
  EXPECT_LT(GetTickCount() - closing, 5000u);
}

TEST_F(Lanternslide, PauseHoldsThePicturesWhileTheMusicPlaysOn) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid()) << "PIXOLUNE_E2E_HOME is not set (run through tests/e2e/run.sh)";
  const std::string sink = WorkPath("lanternslide_wave_out.raw");
  alsa.UseFileSink(sink);
  const std::vector<uint8_t> mp3 = ReadFileBytes(TestPiecePath());
  ASSERT_FALSE(mp3.empty());
  // No settings file and a package interval of 0: a picture every 5 s.
  ASSERT_NO_FATAL_FAILURE(Start(WriteLanternslide("pause", mp3, "", 0)));
  ASSERT_TRUE(ShowsWithin(kRed, 8000)) << Describe(Centre());
  // Without a settings file the background is the package's own, not the desktop.
  const px::Rgb corner = At(CaptureScreen(RECT{3, 3, 4, 4}), 0, 0);
  EXPECT_TRUE(Near(corner, kBackground)) << Describe(corner);
  ASSERT_TRUE(WaitUntil([&] { return FileSize(sink) > 0; }, 8000)) << "no music";
  Press(kPause);
  ASSERT_TRUE(WaitUntil([&] { return Checked(kPause); }, 2000));
  const uint64_t paused_at = FileSize(sink);
  // Longer than the interval: the picture stays, the sound goes on.
  Sleep(7000);
  EXPECT_TRUE(Near(Centre(), kRed)) << Describe(Centre());
  EXPECT_GT(FileSize(sink), paused_at + 44100);
  // Play starts the interval again.
  Press(kPlay);
  EXPECT_TRUE(WaitUntil([&] { return Checked(kPlay) && !Checked(kPause); }, 2000));
  EXPECT_TRUE(ShowsWithin(kGreen, 10000)) << Describe(Centre());
  Press(kClose);
  ExpectEnds();
}

// Every way of closing the toolbar dialog, and a close message to the show window, ends the
// program.
TEST_F(Lanternslide, EveryWayOfClosingEndsTheProgram) {
  struct Way {
    const char* name;
    bool to_show;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  const Way ways[] = {
      {"close box", false, WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", false, WM_SYSKEYDOWN, VK_F4, LPARAM(0x20000000)},  // with the Alt key down
      {"Esc", false, WM_KEYDOWN, VK_ESCAPE, 0},
      {"close message to the show", true, WM_CLOSE, 0, 0},
  };
  const std::string path = WriteLanternslide("close", {}, "");
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Process process;
    ASSERT_TRUE(process.Start(path));
    HWND show = WaitForWindow(process.Id(), "MXS");
    HWND player = WaitForDialogTitled(process.Id(), "Player");
    ASSERT_TRUE(show && player);
    PostMessageA(way.to_show ? show : player, way.message, way.wparam, way.lparam);
    DWORD code = 99;
    EXPECT_TRUE(process.WaitExit(5000, &code));
    EXPECT_EQ(code, 0u);
  }
}

TEST(LanternslideFile, TruncatedFileShowsMessageAndExits) {
  auto bytes = ReadFileBytes(WriteLanternslide("whole", {}, ""));
  bytes.resize(bytes.size() - 900);
  ExpectDamagedCopyRefused("truncated_slide.exe", bytes, "", "damaged");
}

}  // namespace
}  // namespace e2e
