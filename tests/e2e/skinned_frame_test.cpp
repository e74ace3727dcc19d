// The skinned frame of GazletQ3 with a built-in skin: where its pieces are drawn, where
// its children go, what its caption buttons do, and how a damaged skin is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/byte_order.h"
#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/skin_fixtures.h"

namespace e2e {
namespace {

std::string WriteSkinnedPackage(const std::string& name, const std::vector<uint8_t>& skin, int width,
                                int height) {
  px::PackageOptions o;
  o.caption = "Skins";
  o.effects_on = false;
  o.window_mode = px::kModeRectangle;
  o.placement = {0, 0, width, height};
  std::vector<px::PackagePicture> pictures = {{"", 1, SolidJpeg(16, 16, kBackground)},
                                              {"", 1, SolidJpeg(120, 80, kRed)}};
  px::ExeExtras extras;
  extras.skin = skin;
  extras.thumbnails = {SolidJpeg(80, 20, kRed)};
  auto bytes = px::BuildExePackage(ReadFileBytes(DistPath("GazletQ3.exe")),
                                   px::PackageLayout::kSkinnedWithThumbnails, o, pictures, extras);
  std::string path = WorkPath(name);
  WriteFileBytes(path, bytes);
  return path;
}

px::LoadedSkin Skin1() {
  px::LoadedSkin skin;
  EXPECT_TRUE(LoadBuiltInSkin("Skin1.skin", &skin));
  return skin;
}

// The frame as the skin paints it, with (x, y) in frame coordinates.
struct FrameShot {
  RECT rect;
  px::Bitmap24 bitmap;
  px::Rgb At(int x, int y) const { return e2e::At(bitmap, x, y); }
};

FrameShot Shoot(HWND frame) {
  FrameShot s{WindowRectOf(frame), {}};
  s.bitmap = CaptureScreen(s.rect);
  return s;
}

LRESULT HitAt(HWND frame, int x, int y) {
  const RECT r = WindowRectOf(frame);
  return SendMessageA(frame, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
}

class SkinnedFrame : public ::testing::Test {
 protected:
  void Start(int width, int height) {
    ASSERT_TRUE(process_.Start(WriteSkinnedPackage("skinned.exe", BuiltInSkin("Skin1.skin"), width, height)));
    frame_ = WaitForWindow(process_.Id(), "MXS");
    ASSERT_TRUE(frame_);
    HWND draw = FindChild(frame_, "Draw");
    ASSERT_TRUE(draw);
    // The first picture is on screen once its centre is red.
    RECT area = ClientRectOnScreen(draw);
    ASSERT_TRUE(WaitUntil([&] { return Near(CentreColour(area), kRed); }, 5000));
  }

  Process process_;
  HWND frame_ = nullptr;
  px::LoadedSkin skin_ = Skin1();
  px::FrameGeometry g_ = px::FrameGeometryOf(skin_);
};

TEST_F(SkinnedFrame, DrawsThePiecesAtCornersBordersAndButtons) {
  Start(800, 600);
  const FrameShot shot = Shoot(frame_);
  ASSERT_EQ(shot.bitmap.Width(), 800);
  px::Bitmap24 expected(800, 600);
  px::RenderSkinFrame(skin_, false, &expected);
  struct Point { const char* where; int x, y; };
  const Point points[] = {
      {"top-left corner", 0, 0},        {"icon", g_.left_width + 8, 12},
      {"caption tile", g_.title_width + 6, 12},
      {"top-right corner", 799, 0},     {"left border", 1, 300},
      {"right border", 798, 300},       {"bottom border", 400, 598},
      {"bottom-left corner", 0, 599},   {"bottom-right corner", 799, 599},
      {"bottom-left corner's end", g_.bottom_left_width - 1, 597},
  };
  for (const Point& p : points)
    EXPECT_TRUE(Near(shot.At(p.x, p.y), At(expected, p.x, p.y))) << p.where << ": " << Describe(shot.At(p.x, p.y));
  // Every pixel of the button strip's middle row: the three buttons and their glyphs.
  const int strip_x = 800 - g_.strip_width;
  for (int x = strip_x; x < 800; ++x) {
    EXPECT_TRUE(Near(shot.At(x, 12), At(expected, x, 12))) << "strip x " << x - strip_x;
  }
  // The caption is written in dark letters on the tile, centred between title piece and
  // strip. Letters may be smoothed, so count pixels clearly darker than the bare tile.
  int darker = 0, left = strip_x, right = 0;
  for (int y = 4; y < 22; ++y)
    for (int x = g_.title_width; x < strip_x; ++x) {
      const px::Rgb seen = shot.At(x, y), tile = At(expected, x, y);
      if (int(tile.r) + tile.g + tile.b - (int(seen.r) + seen.g + seen.b) < 150) continue;
      ++darker;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  EXPECT_GT(darker, 20);
  EXPECT_NEAR((left + right) / 2, (g_.title_width + strip_x) / 2, 8) << "caption from x " << left << " to " << right;
  EXPECT_EQ(WindowTitle(frame_), "Skins    ");
}

TEST_F(SkinnedFrame, ChildrenFillTheInnerAreaOnBothSidesOfTheThreshold) {
  Start(800, 600);  // inner height 600 - 26 - 5 = 569: the toolbar runs the whole height
  HWND picture = FindChild(frame_, "Draw"), toolbar = FindChild(frame_, "Left"), strip = FindChild(frame_, "Bottom");
  ASSERT_TRUE(picture && toolbar && strip);
  RECT f = WindowRectOf(frame_), p = WindowRectOf(picture), t = WindowRectOf(toolbar), s = WindowRectOf(strip);
  EXPECT_EQ(p.left, f.left + g_.left_width);
  EXPECT_EQ(p.top, f.top + g_.title_height);
  EXPECT_EQ(t.top, f.top + g_.title_height);
  EXPECT_EQ(t.right, f.right - g_.right_width);
  EXPECT_EQ(t.bottom, f.bottom - g_.bottom_height);
  EXPECT_EQ(s.bottom, f.bottom - g_.bottom_height);
  EXPECT_EQ(s.bottom - s.top, 100);
  EXPECT_EQ(s.right, t.left);
  EXPECT_EQ(p.right, t.left);
  EXPECT_EQ(p.bottom, s.top);

  // Taller: the strip runs under the toolbar across the whole inner width.
  SetWindowPos(frame_, nullptr, 0, 0, 800, 700, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitUntil([&] { return WindowRectOf(strip).right == WindowRectOf(frame_).right - g_.right_width; },
                        3000));
  f = WindowRectOf(frame_), t = WindowRectOf(toolbar), s = WindowRectOf(strip);
  EXPECT_EQ(s.left, f.left + g_.left_width);
  EXPECT_EQ(t.bottom, s.top);
  EXPECT_EQ(s.bottom, f.bottom - g_.bottom_height);
}

TEST_F(SkinnedFrame, HitTestAndCaptionButtons) {
  Start(800, 600);
  const int bx = 800 - g_.strip_width + g_.button_offset, bw = g_.button_width;
  EXPECT_EQ(HitAt(frame_, 300, 12), HTCAPTION);
  EXPECT_EQ(HitAt(frame_, 1, 300), HTLEFT);
  EXPECT_EQ(HitAt(frame_, 799, 599), HTBOTTOMRIGHT);
  EXPECT_EQ(HitAt(frame_, bx + bw / 2, 12), HTMINBUTTON);
  EXPECT_EQ(HitAt(frame_, bx + bw + bw / 2, 12), HTMAXBUTTON);
  EXPECT_EQ(HitAt(frame_, bx + 2 * bw + bw / 2, 12), HTCLOSE);
  EXPECT_EQ(HitAt(frame_, 400, 300), HTCLIENT);

  // The pointer over the close button lights it from the hot strip.
  PostMessageA(frame_, WM_NCMOUSEMOVE, HTCLOSE, 0);
  const int close_x = bx + 2 * bw + bw / 2 - (800 - g_.strip_width);
  const px::Rgb hot = skin_.Piece(px::kSkinButtonsHot).Pixel(close_x, 8);
  EXPECT_TRUE(WaitUntil([&] { return Near(Shoot(frame_).At(bx + 2 * bw + bw / 2, 8), hot); }, 3000))
      << Describe(Shoot(frame_).At(bx + 2 * bw + bw / 2, 8)) << " wanted " << Describe(hot);

  // Maximize and back. (Without a window manager the X server keeps showing the old
  // size, so what the maximized frame paints cannot be read back here; its layout can.)
  PostMessageA(frame_, WM_NCLBUTTONDOWN, HTMAXBUTTON, 0);
  // The state changes before the size does: wait for both.
  ASSERT_TRUE(WaitUntil([&] {
    const RECT r = WindowRectOf(frame_);
    return IsZoomed(frame_) != FALSE && r.right - r.left == GetSystemMetrics(SM_CXSCREEN);
  }, 3000)) << WindowRectOf(frame_).right - WindowRectOf(frame_).left;
  const RECT big = WindowRectOf(frame_);
  // The children are laid out after the state changes.
  EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(FindChild(frame_, "Left")).right == big.right - g_.right_width; }, 3000))
      << WindowRectOf(FindChild(frame_, "Left")).right << " wanted " << big.right - g_.right_width;
  EXPECT_EQ(HitAt(frame_, 300, 12), HTCLIENT);  // no caption while maximized: no moving
  EXPECT_EQ(HitAt(frame_, 1, 300), HTCLIENT);   // and no sizing
  EXPECT_EQ(HitAt(frame_, big.right - big.left - g_.strip_width + g_.button_offset + bw + 2, 12), HTMAXBUTTON);
  PostMessageA(frame_, WM_NCLBUTTONDOWN, HTMAXBUTTON, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(frame_); }, 3000));
  // The state changes before the size does.
  EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(frame_).right - WindowRectOf(frame_).left == 800; }, 3000))
      << WindowRectOf(frame_).right - WindowRectOf(frame_).left;
  EXPECT_EQ(HitAt(frame_, 300, 12), HTCAPTION);

  PostMessageA(frame_, WM_NCLBUTTONDOWN, HTMINBUTTON, 0);
  EXPECT_TRUE(WaitUntil([&] { return IsIconic(frame_) != FALSE; }, 3000));
  PostMessageA(frame_, WM_NCLBUTTONDOWN, HTCLOSE, 0);
  EXPECT_TRUE(process_.WaitExit(5000));
}

// Opens a popup menu by posting `message` and returns its window rectangle, then closes it.
template <typename Open>
RECT MenuRect(DWORD process, Open open) {
  open();
  HWND menu = WaitForWindow(process, "#32768");
  if (!menu || !WaitUntilPlaced(menu)) return RECT{};
  const RECT r = WindowRectOf(menu);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  WaitUntil([&] { return !IsWindowVisible(menu); }, 3000);
  return r;
}

TEST_F(SkinnedFrame, TheIconOpensTheEffectStyleMenu) {
  Start(800, 600);
  HWND draw = FindChild(frame_, "Draw");
  const RECT area = ClientRectOnScreen(draw);
  const RECT context = MenuRect(process_.Id(), [&] {
    PostMessageA(draw, WM_CONTEXTMENU, WPARAM(draw), MAKELPARAM(area.left + 20, area.top + 20));
  });
  const RECT f = WindowRectOf(frame_);
  const RECT effects = MenuRect(process_.Id(), [&] {
    PostMessageA(frame_, WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(f.left + 12, f.top + 12));
  });
  ASSERT_GT(context.right - context.left, 0);
  ASSERT_GT(effects.right - effects.left, 0);
  // Not the context menu: the longest effect item (26 characters) is longer than the longest
  // context-menu item (23), and the effect menu is the taller (32 items against 31 with
  // five half-high separators).
  EXPECT_GT(effects.right - effects.left, context.right - context.left);
  EXPECT_GT(effects.bottom - effects.top, context.bottom - context.top);
  EXPECT_EQ(effects.left, f.left + 12);
  EXPECT_TRUE(process_.Running());
}

TEST(DamagedSkin, ShowsAMessageAndEnds) {
  std::vector<uint8_t> skin = BuiltInSkin("Skin1.skin");
  ASSERT_GT(skin.size(), 200u);
  px::PutI32(skin.data() + 100 + 8 * 3, 1 << 30);  // piece 3 reaches far past the skin
  Process p;
  ASSERT_TRUE(p.Start(WriteSkinnedPackage("damaged_skin.exe", skin, 640, 480)));
  HWND box = WaitForDialog(p.Id());
  ASSERT_TRUE(box);
  const std::string text = MessageBoxText(box);
  EXPECT_NE(text.find("skin"), std::string::npos) << text;
  EXPECT_NE(text.find("damaged"), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  DWORD code = 0;
  EXPECT_TRUE(p.WaitExit(5000, &code));
  EXPECT_NE(code, 0u);
}

}  // namespace
}  // namespace e2e
