// The picture window's context menu: owner-drawn items with the program's colours.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

int CountNear(const px::Bitmap24& shot, px::Rgb colour, int tolerance) {
  int n = 0;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) n += Near(At(shot, x, y), colour, tolerance);
  return n;
}

TEST(PlayerMenu, RightClickOpensTheOwnerDrawnMenu) {
  auto options = SampleOptions();
  options.effect_style = 25;
  std::string path = WriteGazletQ3("menu.exe", options, SamplePictures());
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(path, &player));
  Process& p = player.process;
  HWND draw = player.draw;
  RECT area = player.area;
  PostMessageA(draw, WM_CONTEXTMENU, WPARAM(draw), MAKELPARAM(area.left + 20, area.top + 20));
  HWND menu = WaitForWindow(p.Id(), "#32768");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(WaitUntilPlaced(menu));
  RECT mr = WindowRectOf(menu);
  px::Bitmap24 shot;
  WaitUntil([&] {  // until its items are drawn
    shot = CaptureScreen(mr);
    return CountNear(shot, px::Rgb{255, 0, 0}, 30) > 10;
  }, 5000);
  SaveScreenshot(shot, "menu.bmp");
  // The default item "Effect style" is labelled in blue, shortcuts in navy.
  EXPECT_GT(CountNear(shot, px::Rgb{255, 0, 0}, 30), 10);
  EXPECT_GT(CountNear(shot, px::Rgb{128, 0, 0}, 30), 10);
  // Items are as wide as their text counted in "A" widths plus 66.
  EXPECT_GT(mr.right - mr.left, 200);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }, 5000));

  // Opened from the keyboard (the message's point is -1, -1) the menu appears at the cursor.
  const POINT cursor{area.left + 40, area.top + 30};
  SetCursorPos(cursor.x, cursor.y);
  PostMessageA(draw, WM_CONTEXTMENU, WPARAM(draw), LPARAM(-1));
  menu = WaitForWindow(p.Id(), "#32768");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(WaitUntilPlaced(menu));
  mr = WindowRectOf(menu);
  EXPECT_LE(std::abs(mr.left - cursor.x), 2) << mr.left << "," << mr.top;
  EXPECT_LE(std::abs(mr.top - cursor.y), 2) << mr.left << "," << mr.top;
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
}

}  // namespace
}  // namespace e2e
