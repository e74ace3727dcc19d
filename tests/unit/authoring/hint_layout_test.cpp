#include "authoring/core/hint_layout.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(HintLayout, BoxHoldsArrowAndTextInsideItsBorder) {
  const HintBox one = LayoutHintBox(100, 13, 13);
  EXPECT_EQ(one.text_x, 13);
  EXPECT_EQ(one.text_y, 3);
  EXPECT_EQ(one.width, 119);
  EXPECT_EQ(one.height, 19);
  EXPECT_EQ(one.arrow, (Rect{5, 6, 4, 7}));  // centred on the first line
  // A second line makes the box taller; the arrow stays at the first line.
  const HintBox two = LayoutHintBox(100, 26, 13);
  EXPECT_EQ(two.height, 32);
  EXPECT_EQ(two.arrow, one.arrow);
  // A line lower than the arrow puts the arrow at the text's top.
  EXPECT_EQ(LayoutHintBox(10, 5, 5).arrow.y, 3);
}

TEST(HintLayout, BoxStaysOnTheWorkArea) {
  const Rect screen{0, 0, 800, 600}, left_monitor{-1024, 0, 1024, 768};
  struct Case {
    int cursor_x, cursor_y, box_w;
    Rect area;
    int x, y;
  } cases[] = {
      {100, 100, 120, screen, 100, 121},        // below the cursor
      {100, 590, 120, screen, 100, 571},        // the screen ends first: above it
      {750, 100, 120, screen, 680, 121},        // moved left to the screen's edge
      {10, 100, 900, screen, 0, 121},           // wider than the screen: at its left edge
      {-10, 50, 120, left_monitor, -120, 71},   // a monitor left of the main one
      {-1020, 50, 120, left_monitor, -1020, 71},
  };
  for (const Case& c : cases) {
    const HintPoint p = PlaceHintBox(c.cursor_x, c.cursor_y, 21, c.box_w, 19, c.area);
    EXPECT_EQ(p.x, c.x) << c.cursor_x << "," << c.cursor_y;
    EXPECT_EQ(p.y, c.y) << c.cursor_x << "," << c.cursor_y;
  }
  // Too low for either side: the box keeps the area's top.
  EXPECT_EQ(PlaceHintBox(100, 10, 21, 120, 19, Rect{0, 0, 800, 30}).y, 0);
}

}  // namespace
}  // namespace px
