// Keys, thumbnails and saving in a running GazletQ3: checked by what the window shows.
#include <gtest/gtest.h>

#include "common/byte_source.h"
#include "imaging/picture_files.h"
#include "imaging/jpeg_codec.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "win/system_code_page.h"

namespace e2e {
namespace {

const px::Rgb kBlue{220, 40, 40};
const px::Rgb kYellow{30, 220, 230};

// 200 x 100 in four quadrants: red, green over blue, yellow.
std::vector<uint8_t> QuadrantJpeg() {
  px::Bitmap24 b(200, 100);
  b.FillRect(px::Rect{0, 0, 100, 50}, kRed);
  b.FillRect(px::Rect{100, 0, 100, 50}, kGreen);
  b.FillRect(px::Rect{0, 50, 100, 50}, kBlue);
  b.FillRect(px::Rect{100, 50, 100, 50}, kYellow);
  std::vector<uint8_t> jpeg;
  px::EncodeJpeg(b, 100, &jpeg, nullptr);
  return jpeg;
}

class PlayerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<px::PackagePicture> pictures = {{"", 1, SolidJpeg(16, 16, kBackground)},
                                                {"", 1, QuadrantJpeg()},
                                                {"", 1, SolidJpeg(300, 200, kGreen)}};
    ASSERT_TRUE(process_.Start(WriteGazletQ3("keys.exe", SampleOptions(), pictures)));
    frame_ = WaitForWindow(process_.Id(), "MXS");
    ASSERT_TRUE(frame_);
    draw_ = FindChild(frame_, "Draw");
    ASSERT_TRUE(draw_);
    area_ = ClientRectOnScreen(draw_);
    ASSERT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0), kRed); }, 5000)) << Describe(Quadrant(0, 0));
  }

  // The colour a quarter of the way into the picture's w x h area from the given corner
  // (0 left/top, 1 right/bottom), for a picture centred in the window.
  px::Rgb Quadrant(int right, int bottom, int w = 200, int h = 100) {
    const int cw = area_.right - area_.left, ch = area_.bottom - area_.top;
    const int x0 = (cw - w) / 2, y0 = (ch - h) / 2;
    return At(CaptureScreen(area_), x0 + (right ? w * 3 / 4 : w / 4), y0 + (bottom ? h * 3 / 4 : h / 4));
  }

  void Key(int vk) { PostMessageA(draw_, WM_KEYDOWN, WPARAM(vk), 0); }

  Process process_;
  HWND frame_ = nullptr;
  HWND draw_ = nullptr;
  RECT area_{};
};

TEST_F(PlayerKeys, MirrorsTurnsAndReload) {
  Key('M');  // mirror left to right
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0), kGreen); }, 3000)) << Describe(Quadrant(0, 0));
  Key(VK_F5);
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0), kRed); }, 3000));
  Key('N');  // mirror top to bottom
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0), kBlue); }, 3000)) << Describe(Quadrant(0, 0));
  Key(VK_F5);
  Key('R');  // clockwise: the bottom-left quadrant comes to the top-left, 100 x 200
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0, 100, 200), kBlue); }, 3000))
      << Describe(Quadrant(0, 0, 100, 200));
  // On a busy machine the screen may show the turned picture in more than one update.
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(1, 1, 100, 200), kGreen); }, 3000));
  Key(VK_F5);
  Key('L');  // counter-clockwise: the top-right quadrant comes to the top-left
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0, 100, 200), kGreen); }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(1, 1, 100, 200), kBlue); }, 3000));
}

TEST_F(PlayerKeys, SpaceBackspaceAndFullScreen) {
  Key(VK_SPACE);
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0, 300, 200), kGreen); }, 3000));
  Key(VK_BACK);
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0), kRed); }, 3000));

  const RECT before = WindowRectOf(frame_);
  Key(VK_RETURN);
  // The frame is placed first, then the children follow: wait for the whole state.
  EXPECT_TRUE(WaitUntil([&] {
    RECT r = WindowRectOf(frame_), d = WindowRectOf(draw_);
    return r.left == 0 && r.top == 0 && r.right == GetSystemMetrics(SM_CXSCREEN) &&
           r.bottom == GetSystemMetrics(SM_CYSCREEN) && d.right - d.left == GetSystemMetrics(SM_CXSCREEN) &&
           !IsWindowVisible(FindChild(frame_, "Left"));
  }, 3000));
  RECT full = ClientRectOnScreen(draw_);
  EXPECT_EQ(full.right - full.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_FALSE(IsWindowVisible(FindChild(frame_, "Left")));
  Key(VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] {
    RECT r = WindowRectOf(frame_);
    return r.left == before.left && r.top == before.top && r.right == before.right && r.bottom == before.bottom &&
           IsWindowVisible(FindChild(frame_, "Left"));
  }, 3000));
}

int CountNear(const px::Bitmap24& shot, px::Rect r, px::Rgb colour) {
  int n = 0;
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x) n += Near(At(shot, x, y), colour, 40);
  return n;
}

// The toolbar writes its items in the package's toolbar colour; the strip shows the
// thumbnails in their cells.
TEST_F(PlayerKeys, ToolbarItemsAndThumbnailsAreDrawn) {
  HWND toolbar = FindChild(frame_, "Left");
  HWND strip = FindChild(frame_, "Bottom");
  ASSERT_TRUE(toolbar && strip);
  // The sample options keep the toolbar colour white.
  px::Bitmap24 bar = CaptureScreen(ClientRectOnScreen(toolbar));
  EXPECT_GT(CountNear(bar, px::Rect{15, 30, 95, 15}, px::Rgb{255, 255, 255}), 15);   // "Next"
  EXPECT_GT(CountNear(bar, px::Rect{15, 440, 95, 15}, px::Rgb{255, 255, 255}), 15);  // "About ..."
  EXPECT_EQ(CountNear(bar, px::Rect{15, 16, 95, 12}, px::Rgb{255, 255, 255}), 0);    // above the first item
  // Each thumbnail of the fixture is 80 x 20 red, drawn at y 15 + 30 in its cell.
  px::Bitmap24 cells = CaptureScreen(ClientRectOnScreen(strip));
  EXPECT_TRUE(WaitUntil([&] {
    cells = CaptureScreen(ClientRectOnScreen(strip));
    return Near(At(cells, 10 + 40, 55), kRed) && Near(At(cells, 110 + 40, 55), kRed);
  }, 3000)) << Describe(At(cells, 50, 55));
  EXPECT_TRUE(Near(At(cells, 210 + 40, 55), kBackground)) << Describe(At(cells, 250, 55));  // no third picture
}

TEST_F(PlayerKeys, ThumbnailClickShowsThatPicture) {
  HWND strip = FindChild(frame_, "Bottom");
  ASSERT_TRUE(strip);
  // Two pictures fill the strip in order: cell 1 holds picture 2.
  PostMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(100 + 10 + 40, 50));
  EXPECT_TRUE(WaitUntil([&] { return Near(Quadrant(0, 0, 300, 200), kGreen); }, 3000));
}

TEST_F(PlayerKeys, SaveAsWritesTheDisplayedPicture) {
  PostMessageA(draw_, WM_COMMAND, 40029, 0);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    dialog = WaitForDialog(process_.Id(), 100);
    return dialog && WindowTitle(dialog) == "Save";
  }, 5000));
  const std::string path = WorkPath("saved.bmp");
  DeleteFileA(path.c_str());
  SetDlgItemTextA(dialog, 0x47C, path.c_str());  // the file name box
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  px::Bitmap24 saved;  // once the file is written whole
  ASSERT_TRUE(WaitUntil(
      [&] { return px::LoadPictureFile(path, px::SystemLeadBytes(), &saved).status == px::LoadStatus::kLoaded; },
      5000));
  ASSERT_EQ(saved.Width(), 200);
  ASSERT_EQ(saved.Height(), 100);
  const int cw = area_.right - area_.left, ch = area_.bottom - area_.top;
  px::Bitmap24 shot = CaptureScreen(area_);
  const int x0 = (cw - 200) / 2, y0 = (ch - 100) / 2;
  int differing = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) differing += At(saved, x, y) != At(shot, x0 + x, y0 + y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace e2e
