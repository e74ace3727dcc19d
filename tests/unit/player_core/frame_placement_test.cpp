/*
 * Checks ComputeFrameRect for each placement mode against a fixed 1024 by 768 screen, with and
 * without a work area that leaves 30 pixels for a taskbar. It also checks BuildFrameTitle's
 * padding and cut. The cases run as a parameterized suite.
 */
#include <gtest/gtest.h>

#include "player/core/frame_placement.h"

namespace px {
namespace {

// Mode, four stored values whose meaning depends on the mode, whether a work area is reported, and
// the expected rectangle.
struct PlacementCase {
  int mode;
  std::array<int32_t, 4> v;
  bool taskbar;
  Rect want;
};

class FramePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacement, RectangleForMode) {
  const PlacementCase& c = GetParam();
  ScreenMetrics s;
  s.width = 1024;
  s.height = 768;
  // Without a work area, modes 0 and 3 fall back to the screen: mode 0 inset by 5 pixels on each
  // side, mode 3 the whole screen.
  s.has_work_area = c.taskbar;
  s.work_area = Rect{0, 0, 1024, 738};
  EXPECT_EQ(ComputeFrameRect(c.mode, c.v, s), c.want);
}

// Mode 2 takes the values as the rectangle. Mode 4 takes them as margins from the full screen
// (1024 - 10 - 30 = 984, 768 - 20 - 40 = 708), with at least one pixel kept. Mode 5 centres a size
// ((1024 - 641) / 2 = 191) even when the result is negative. Unknown modes act as mode 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, FramePlacement,
    ::testing::Values(PlacementCase{0, {}, true, {0, 0, 1024, 738}}, PlacementCase{0, {}, false, {5, 5, 1014, 728}},
                      PlacementCase{1, {}, true, {0, 0, 1024, 768}},
                      PlacementCase{2, {10, 20, 300, 200}, true, {10, 20, 300, 200}},
                      PlacementCase{3, {}, true, {0, 0, 1024, 738}}, PlacementCase{3, {}, false, {0, 0, 1024, 768}},
                      PlacementCase{4, {10, 20, 30, 40}, true, {10, 20, 984, 708}},
                      PlacementCase{4, {900, 0, 900, 0}, true, {900, 0, 1, 768}},  // at least one pixel
                      PlacementCase{5, {0, 0, 641, 481}, true, {191, 143, 641, 481}},
                      PlacementCase{5, {0, 0, 1200, 900}, true, {-88, -66, 1200, 900}},
                      PlacementCase{77, {}, false, {5, 5, 1014, 728}}, PlacementCase{-1, {}, true, {0, 0, 1024, 738}},
                      PlacementCase{6, {10, 20, 30, 40}, true, {0, 0, 1024, 738}},
                      // Values from a damaged file are held to the placement limit.
                      PlacementCase{4, {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}, true,
                                    {-kPlacementLimit, kPlacementLimit, 1024, 768}},
                      PlacementCase{4, {0, 0, INT32_MAX, INT32_MAX}, true,
                                    {0, 0, 1, 1}},
                      PlacementCase{5, {0, 0, INT32_MIN, INT32_MAX}, true,
                                    {(1024 + kPlacementLimit) / 2, (768 - kPlacementLimit) / 2, 1,
                                     kPlacementLimit}},
                      PlacementCase{2, {INT32_MAX, 0, INT32_MAX, 1}, true,
                                    {kPlacementLimit, 0, kPlacementLimit, 1}}));

// A taskbar docked at the top or a side must not give a frame of no height.
TEST(FramePlacement, TaskbarAtTheTopUsesTheWorkArea) {
  // The work area starts at y 30 and is used as it is, not assumed to start at the top.
  ScreenMetrics s{1024, 768, true, Rect{0, 30, 1024, 738}};
  EXPECT_EQ(ComputeFrameRect(kModeWorkArea, {}, s), (Rect{0, 30, 1024, 738}));
}

// Caption and author are joined by four blanks, and the title is cut at 255 characters. With 253
// caption characters only two blanks remain and the author is dropped.
TEST(FrameTitle, CaptionBlanksAuthorCutAt255) {
  PackageOptions o;
  o.caption = "Trip";
  o.author = "Bo";
  EXPECT_EQ(BuildFrameTitle(o), "Trip    Bo");
  o.caption = std::string(255, 'c');
  EXPECT_EQ(BuildFrameTitle(o), std::string(255, 'c'));
  o.caption = std::string(253, 'c');
  EXPECT_EQ(BuildFrameTitle(o), std::string(253, 'c') + "  ");
}

}  // namespace
}  // namespace px
