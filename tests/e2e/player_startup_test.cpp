// A GazletQ3 package started under Windows: where its frame goes, what its title says,
// how it shows its pictures and how it refuses a damaged package.
#include <gtest/gtest.h>

#include <cmath>

#include "common/byte_order.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/shared/huge_block_package.h"

namespace e2e {
namespace {

struct ModeCase {
  int mode;
  std::array<int32_t, 4> values;
};

class WindowModes : public ::testing::TestWithParam<ModeCase> {};

// The frame rectangle for every window mode, on the test display of 1024 x 768.
TEST_P(WindowModes, FrameGoesWhereTheModeSays) {
  const ModeCase c = GetParam();
  auto options = SampleOptions();
  options.window_mode = c.mode;
  options.placement = c.values;
  std::string path = WriteGazletQ3("mode" + std::to_string(c.mode) + ".exe", options, SamplePictures());
  Process p;
  ASSERT_TRUE(p.Start(path));
  HWND frame = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(frame);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  RECT work{0, 0, sw, sh};
  bool tray = FindWindowA("Shell_TrayWnd", nullptr) != nullptr;
  if (tray) SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT expected{};
  switch (c.mode) {
    case 0: expected = tray ? work : RECT{5, 5, sw - 5, sh - 35}; break;
    case 1: expected = RECT{0, 0, sw, sh}; break;
    case 2: expected = RECT{c.values[0], c.values[1], c.values[0] + c.values[2], c.values[1] + c.values[3]}; break;
    case 3: expected = tray ? work : RECT{0, 0, sw, sh}; break;
    case 4: expected = RECT{c.values[0], c.values[1], sw - c.values[2], sh - c.values[3]}; break;
    case 5: {
      int x = (sw - c.values[2]) / 2, y = (sh - c.values[3]) / 2;
      expected = RECT{x, y, x + c.values[2], y + c.values[3]};
      break;
    }
  }
  RECT got = WindowRectOf(frame);
  EXPECT_EQ(got.left, expected.left);
  EXPECT_EQ(got.top, expected.top);
  EXPECT_EQ(got.right, expected.right);
  EXPECT_EQ(got.bottom, expected.bottom);
  EXPECT_EQ(WindowTitle(frame), "Holiday    Ann");
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowModes,
                         ::testing::Values(ModeCase{0, {0, 0, 0, 0}}, ModeCase{1, {0, 0, 0, 0}},
                                           ModeCase{2, {30, 40, 700, 500}}, ModeCase{4, {10, 20, 30, 40}},
                                           ModeCase{5, {0, 0, 640, 480}}));

// Pictures are centred, fitted when larger than the window, rimmed, and change on the
// slide interval, wrapping to picture 1 after the last.
TEST(PlayerSlides, FitCentreRimAndSlideInterval) {
  auto options = SampleOptions();
  options.rim = true;
  options.slide_interval_ms = 1500;
  std::string path = WriteGazletQ3("slides.exe", options, SamplePictures());
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(path, &player));
  Process& p = player.process;
  HWND draw = player.draw;
  RECT area = player.area;
  const int cw = area.right - area.left, ch = area.bottom - area.top;
  ASSERT_GT(cw, 200);
  ASSERT_GT(ch, 200);

  auto centre = [&] { return At(CaptureScreen(area), cw / 2, ch / 2); };
  // Picture 1: 120 x 80 at its own size, centred, with a black rim, background around it.
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000)) << Describe(centre());
  px::Bitmap24 shot = CaptureScreen(area);
  const int x0 = (cw - 120) / 2, y0 = (ch - 80) / 2;
  EXPECT_TRUE(Near(At(shot, x0, y0 + 40), px::Rgb{0, 0, 0}, 40)) << Describe(At(shot, x0, y0 + 40));
  EXPECT_TRUE(Near(At(shot, x0 + 119, y0 + 40), px::Rgb{0, 0, 0}, 40));
  EXPECT_TRUE(Near(At(shot, x0 + 2, y0 + 2), kRed));
  EXPECT_TRUE(Near(At(shot, x0 - 2, y0 + 40), kBackground)) << Describe(At(shot, x0 - 2, y0 + 40));
  EXPECT_TRUE(Near(At(shot, 2, 2), kBackground));

  // Picture 2: 2000 x 500 is fitted to the width: cw x round(cw / 2000 * 500), centred.
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kGreen); }, 4000)) << Describe(centre());
  shot = CaptureScreen(area);
  const int fh = int(std::nearbyint(cw / 2000.0 * 500));
  const int fy = (ch - fh) / 2;
  EXPECT_TRUE(Near(At(shot, cw / 2, fy + 3), kGreen));
  EXPECT_TRUE(Near(At(shot, cw / 2, fy), px::Rgb{0, 0, 0}, 40)) << Describe(At(shot, cw / 2, fy));
  EXPECT_TRUE(Near(At(shot, cw / 2, fy - 2), kBackground)) << Describe(At(shot, cw / 2, fy - 2));
  EXPECT_TRUE(Near(At(shot, 0, ch / 2), px::Rgb{0, 0, 0}, 40));

  // And back to picture 1.
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 4000)) << Describe(centre());
}

// With transitions off the commentary is written into the picture and shows at once,
// ampersands included.
TEST(PlayerSlides, CommentaryShowsAtOnce) {
  auto options = SampleOptions();
  options.show_commentary = true;
  options.text_colour = 0x00FFFFFF;
  options.font_size = 20;
  options.font_face = "Arial";
  auto pictures = SamplePictures();
  pictures[1] = {"R&D WWWW", 1, SolidJpeg(300, 200, kRed)};
  std::string path = WriteGazletQ3("commentary.exe", options, pictures);
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(path, &player));
  Process& p = player.process;
  HWND draw = player.draw;
  RECT area = player.area;
  const int cw = area.right - area.left, ch = area.bottom - area.top;
  const int x0 = (cw - 300) / 2, y0 = (ch - 200) / 2;
  auto white_pixels = [&] {
    px::Bitmap24 shot = CaptureScreen(area);
    int n = 0;
    for (int y = y0 + 10; y < y0 + 45; ++y)
      for (int x = x0 + 10; x < x0 + 200; ++x) n += Near(At(shot, x, y), px::Rgb{255, 255, 255}, 40);
    return n;
  };
  EXPECT_TRUE(WaitUntil([&] { return white_pixels() > 40; }, 5000));
}

// A picture that does not decode is passed over; the show goes on with the next one.
TEST(PlayerSlides, DamagedPictureIsSkipped) {
  auto pictures = SamplePictures();
  pictures[1].jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};
  std::string path = WriteGazletQ3("damaged_picture.exe", SampleOptions(), pictures);
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(path, &player));
  Process& p = player.process;
  HWND draw = player.draw;
  RECT area = player.area;
  auto centre = [&] { return CentreColour(area); };
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kGreen); }, 5000)) << Describe(centre());
  EXPECT_TRUE(p.Running());
}

// A copy cut short says so and ends; it never crashes or hangs.
TEST(PlayerStartup, TruncatedPackageShowsMessageAndExits) {
  std::string path = WriteGazletQ3("whole.exe", SampleOptions(), SamplePictures());
  auto bytes = ReadFileBytes(path);
  bytes.resize(bytes.size() - 700);
  ExpectDamagedCopyRefused("truncated.exe", bytes, "", "damaged");
}

// A thumbnail record pointing outside its block is refused with a message.
TEST(PlayerStartup, DamagedThumbnailBlockShowsMessageAndExits) {
  auto bytes = ReadFileBytes(WriteGazletQ3("thumbs.exe", SampleOptions(), SamplePictures()));
  const size_t skin = size_t(px::GetI32(&bytes[bytes.size() - 4]));
  const size_t header = bytes.size() - 12 - skin - 20;
  const size_t block = header - size_t(px::GetI32(&bytes[header + 12]));
  px::PutI32(&bytes[block + 4], 1 << 30);  // the first thumbnail's size
  ExpectDamagedCopyRefused("damaged_thumbs.exe", bytes, "", "thumbnails");
}

// Writes a GazletQ3 package whose thumbnail block is a hole of `claimed` bytes, starts it
// and expects the thumbnails' message, then the end of the program.
void ExpectHugeThumbnailBlockRefused(const std::string& name, uint32_t claimed, bool records_fill_block,
                                     int timeout_ms) {
  const std::string path = WorkPath(name + ".exe");
  ASSERT_TRUE(px::WriteHugeBlockPackage(path, ReadFileBytes(WriteGazletQ3(name + "_source.exe", SampleOptions(), SamplePictures())),
                                        px::PackageLayout::kSkinnedWithThumbnails, px::HugeBlock::kThumbnails,
                                        claimed, records_fill_block));
  Process p;
  ASSERT_TRUE(p.Start(path));
  ExpectMessageThenExit(p, "The thumbnails of this program's picture package are damaged", timeout_ms);
  DeleteFileA(path.c_str());
}

// A thumbnail block that says it is nearly 2 GB long (the file sparse, every other record
// valid) is refused with the thumbnails' message: a 32-bit player has no room for it, and a
// 64-bit one finds no valid thumbnail record in its zeros.
TEST(PlayerStartup, HugeThumbnailBlockShowsMessageAndExits) {
  // The 64-bit player reads the whole block first, which takes a while under wine.
  ExpectHugeThumbnailBlockRefused("huge_thumbs", 0x7FFF0000, false, 90000);
}

// A 512 MB block whose count makes it records from end to end fits into a 32-bit player
// once, but not twice: its records are checked where they lie, and the first one, all
// zeros, is refused with its message.
TEST(PlayerStartup, ThumbnailBlockFullOfRecordsShowsMessageAndExits) {
  ExpectHugeThumbnailBlockRefused("record_thumbs", 512u << 20, true, 90000);
}

// With the password flag set, dialog 800 comes first; a wrong password is refused and
// Exit ends the program before any window exists.
TEST(PlayerStartup, PasswordGate) {
  auto options = SampleOptions();
  options.password_on = true;
  options.password = "opensesame";
  std::string path = WriteGazletQ3("password.exe", options, SamplePictures());
  Process p;
  ASSERT_TRUE(p.Start(path));
  HWND dialog = WaitForDialog(p.Id());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(WindowTitle(dialog), "Password      ");
  SetDlgItemTextA(dialog, 1000, "wrong");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    box = WaitForDialog(p.Id(), 100);
    return box && box != dialog;
  }, 5000));
  EXPECT_EQ(MessageBoxText(box), "Password error!");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  SetDlgItemTextA(dialog, 1000, "opensesame");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitForWindow(p.Id(), "MXS"));
}

// "Exit" ends the program without a window; only the exact text opens it.
TEST(PlayerStartup, PasswordExitEndsTheProgram) {
  auto options = SampleOptions();
  options.password_on = true;
  options.password = "Ab-c";
  std::string path = WriteGazletQ3("password_exit.exe", options, SamplePictures());
  Process p;
  ASSERT_TRUE(p.Start(path));
  HWND dialog = WaitForDialogTitled(p.Id(), "Password      ");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 1000, "abc");  // what a locale comparison might let pass
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  HWND box = WaitForOtherDialog(p.Id(), dialog);
  ASSERT_TRUE(box);
  EXPECT_EQ(MessageBoxText(box), "Password error!");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  DWORD code = 99;
  EXPECT_TRUE(p.WaitExit(5000, &code));
  EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace e2e
