// Transitions in a running player: what the window shows during and after a change.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

bool IsBlendOf(px::Rgb c, px::Rgb a, px::Rgb b) {
  return !Near(c, a, 40) && !Near(c, b, 40) && std::min(a.r, b.r) <= c.r && c.r <= std::max(a.r, b.r) &&
         std::min(a.g, b.g) <= c.g && c.g <= std::max(a.g, b.g);
}

struct Show {
  Process process;
  HWND draw = nullptr;
  RECT area{};
  px::Rgb Centre() { return CentreColour(area); }
};

// Two pictures of one size, changing on a click with the given effect at the slowest speed.
void StartShow(Show& show, const std::string& name, int effect, int width = 300, int height = 200) {
  auto options = SampleOptions();
  options.effects_on = true;
  options.effect_style = effect;
  options.effect_step = 1;
  std::vector<px::PackagePicture> pictures = {{"", 1, SolidJpeg(16, 16, kBackground)},
                                              {"", 1, SolidJpeg(width, height, kRed)},
                                              {"", 1, SolidJpeg(width, height, kGreen)}};
  ASSERT_TRUE(show.process.Start(WriteGazletQ3(name, options, pictures)));
  HWND frame = WaitForWindow(show.process.Id(), "MXS");
  ASSERT_TRUE(frame);
  show.draw = FindChild(frame, "Draw");
  ASSERT_TRUE(show.draw);
  show.area = ClientRectOnScreen(show.draw);
  // The first picture always fades in with effect 1.
  ASSERT_TRUE(WaitUntil([&] { return Near(show.Centre(), kRed); }, 15000)) << Describe(show.Centre());
}

TEST(PlayerTransitions, CrossFadeMixesOldAndNewThenEndsOnTheNew) {
  Show show;
  StartShow(show, "crossfade.exe", 2);
  PostMessageA(show.draw, WM_LBUTTONDOWN, 0, 0);
  px::Rgb seen{};
  EXPECT_TRUE(WaitUntil([&] { return IsBlendOf(seen = show.Centre(), kRed, kGreen); }, 4000)) << Describe(seen);
  EXPECT_TRUE(WaitUntil([&] { return Near(show.Centre(), kGreen, 8); }, 8000)) << Describe(show.Centre());
  // Around the picture the background is untouched.
  EXPECT_TRUE(Near(At(CaptureScreen(show.area), 2, 2), kBackground));
}

// Choosing an effect from the menu changes the next transition: a window shade shows bands
// of old and new picture, never a blend.
TEST(PlayerTransitions, EffectChosenFromTheMenuRunsNext) {
  Show show;
  StartShow(show, "shade.exe", 2);
  PostMessageA(show.draw, WM_COMMAND, 40067, 0);  // "Window shade(transverse)"
  PostMessageA(show.draw, WM_LBUTTONDOWN, 0, 0);
  const int w = show.area.right - show.area.left, h = show.area.bottom - show.area.top;
  const int x0 = (w - 300) / 2, y0 = (h - 200) / 2;
  bool banded = false, blended = false;
  WaitUntil([&] {
    px::Bitmap24 shot = CaptureScreen(show.area);
    int red = 0, green = 0;
    for (int y = y0 + 2; y < y0 + 198; ++y) {
      px::Rgb c = At(shot, x0 + 150, y);
      red += Near(c, kRed);
      green += Near(c, kGreen);
      blended |= IsBlendOf(c, kRed, kGreen);
    }
    banded = red > 10 && green > 10;
    return banded;
  }, 5000);
  EXPECT_TRUE(banded);
  EXPECT_FALSE(blended);
  EXPECT_TRUE(WaitUntil([&] { return Near(show.Centre(), kGreen, 8); }, 8000)) << Describe(show.Centre());
}

// The growing squares of "Window shade": while they grow, the rest of the picture still
// shows the old one; no part of the window turns black.
TEST(PlayerTransitions, WindowShadeNeverShowsBlack) {
  Show show;
  StartShow(show, "squares.exe", 9, 600, 400);
  const int w = show.area.right - show.area.left, h = show.area.bottom - show.area.top;
  const RECT picture{show.area.left + (w - 600) / 2, show.area.top + (h - 400) / 2, 0, 0};
  const RECT shot_area{picture.left, picture.top, picture.left + 600, picture.top + 400};
  PostMessageA(show.draw, WM_LBUTTONDOWN, 0, 0);
  int changing = 0, worst = 0;
  WaitUntil([&] {
    px::Bitmap24 shot = CaptureScreen(shot_area);
    int red = 0, green = 0, other = 0;
    for (int y = 0; y < shot.Height(); y += 2)
      for (int x = 0; x < shot.Width(); x += 2) {
        const px::Rgb c = At(shot, x, y);
        if (Near(c, kRed)) ++red;
        else if (Near(c, kGreen)) ++green;
        else if (!Near(c, kBackground)) ++other;
      }
    if (red > 0 && green > 0) ++changing;
    worst = std::max(worst, other);
    return red == 0 && green > 0;
  }, 8000);
  EXPECT_GT(changing, 0) << "no screenshot caught the change";
  EXPECT_EQ(worst, 0) << "pixels neither old, new nor background";
  EXPECT_TRUE(Near(show.Centre(), kGreen, 8)) << Describe(show.Centre());
}

}  // namespace
}  // namespace e2e
