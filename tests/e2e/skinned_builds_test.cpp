// GazletQ2 (skin and text toolbar) and GazletQ (skin only): each finds its package, makes
// exactly its windows, lays them out inside the skin, shows the first picture fitted and
// centred, switches full screen and refuses a damaged copy.
#include <gtest/gtest.h>

#include <set>

#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/skin_fixtures.h"

namespace e2e {
namespace {

px::FrameGeometry Skin1Geometry() {
  px::LoadedSkin skin;
  EXPECT_TRUE(LoadBuiltInSkin("Skin1.skin", &skin));
  return px::FrameGeometryOf(skin);
}

class SkinnedBuild : public ::testing::TestWithParam<px::PlayerBuild> {
 protected:
  const px::PlayerBuildTraits& Traits() const { return px::TraitsOf(GetParam()); }
  std::string Name(const std::string& what) const { return std::string(Traits().program) + "_" + what + ".exe"; }
};

TEST_P(SkinnedBuild, WindowsLayoutFirstPictureAndFullScreen) {
  auto options = SampleOptions();
  options.placement = {0, 0, 800, 700};  // inner height above 570: no threshold without a strip
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(WritePlayerPackage(GetParam(), Name("layout"), options, SamplePictures()),
                                      &player));
  HWND frame = player.frame;
  EXPECT_EQ(WindowTitle(frame), "Holiday    Ann");
  const bool toolbar = Traits().text_toolbar;
  std::set<std::string> want{"Draw"};
  if (toolbar) want.insert("Left");
  EXPECT_EQ(ChildClasses(frame), want);

  const px::FrameGeometry g = Skin1Geometry();
  const RECT f = WindowRectOf(frame), p = WindowRectOf(player.draw);
  EXPECT_EQ(p.left, f.left + g.left_width);
  EXPECT_EQ(p.top, f.top + g.title_height);
  EXPECT_EQ(p.bottom, f.bottom - g.bottom_height);
  if (toolbar) {
    const RECT t = WindowRectOf(FindChild(frame, "Left"));
    EXPECT_EQ(p.right, t.left);
    EXPECT_EQ(t.top, f.top + g.title_height);
    EXPECT_EQ(t.right, f.right - g.right_width);
    EXPECT_EQ(t.bottom, f.bottom - g.bottom_height);  // the whole inner height
  } else {
    EXPECT_EQ(p.right, f.right - g.right_width);
  }

  // Picture 1 (120 x 80, red) at its own size in the middle, the background around it.
  const RECT area = ClientRectOnScreen(player.draw);
  const int cw = area.right - area.left, ch = area.bottom - area.top;
  auto shot = [&] { return CaptureScreen(area); };
  ASSERT_TRUE(WaitUntil([&] { return Near(At(shot(), cw / 2, ch / 2), kRed); }, 5000));
  const px::Bitmap24 first = shot();
  EXPECT_TRUE(Near(At(first, (cw - 120) / 2 + 2, (ch - 80) / 2 + 2), kRed));
  EXPECT_TRUE(Near(At(first, (cw - 120) / 2 - 3, ch / 2), kBackground));
  EXPECT_TRUE(Near(At(first, (cw + 120) / 2 + 3, ch / 2), kBackground));
  // Picture 2 (2000 x 500) is fitted to the width.
  PostMessageA(player.draw, WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_TRUE(WaitUntil([&] { return Near(At(shot(), 2, ch / 2), kGreen); }, 5000));
  EXPECT_TRUE(Near(At(shot(), cw - 3, ch / 2), kGreen));

  // Enter: the frame covers the screen, the toolbar hides; Enter again brings both back.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  PostMessageA(player.draw, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] {
    return SameRect(WindowRectOf(frame), RECT{0, 0, sw, sh}) &&
           WindowRectOf(player.draw).right - WindowRectOf(player.draw).left == sw &&
           !(toolbar && IsWindowVisible(FindChild(frame, "Left")));
  }, 3000));
  PostMessageA(player.draw, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(frame), f); }, 3000));
  EXPECT_TRUE(WaitUntil([&] {
    return WindowRectOf(player.draw).left == f.left + g.left_width && (!toolbar || IsWindowVisible(FindChild(frame, "Left")));
  }, 3000));
  EXPECT_EQ(ChildClasses(frame), want);
}

// A copy cut short, and one whose skin size points outside the file, say so and end.
TEST_P(SkinnedBuild, DamagedCopiesShowTheMessageAndExit) {
  auto bytes = ReadFileBytes(WritePlayerPackage(GetParam(), Name("whole"), SampleOptions(), SamplePictures()));
  auto cut = bytes;
  cut.resize(cut.size() - 700);
  ExpectDamagedCopyRefused(Name("truncated"), cut, "", "damaged");
  auto foreign = bytes;
  foreign[foreign.size() - 1] = 0x7F;  // skin size far beyond the file
  ExpectDamagedCopyRefused(Name("foreign"), foreign, "", "damaged");
}

INSTANTIATE_TEST_SUITE_P(Programs, SkinnedBuild,
                         ::testing::Values(px::PlayerBuild::kGazletQ2, px::PlayerBuild::kGazletQ),
                         [](const auto& info) { return std::string(px::TraitsOf(info.param).program); });

}  // namespace
}  // namespace e2e
