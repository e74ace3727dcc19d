/*
 * Checks the dialog frame planned from skin metrics: which seven pieces surround the client area
 * and where, how the button strip is redrawn with only its close button, and which title-bar zone
 * a point falls in. It also checks that huge metrics read from a skin file do not wrap around.
 */
#include <gtest/gtest.h>

#include "player/core/skin/dialog_frame_geometry.h"

namespace px {
namespace {

// Title piece 30 x 26, strip 78 wide with buttons of 19 from x 15, borders 5, corners 16 x 5.
FrameGeometry Geometry() {
  FrameGeometry g;
  g.title_width = 30; g.title_height = 26;
  g.strip_width = 78; g.strip_height = 26;
  g.left_width = 5; g.right_width = 6; g.bottom_height = 4;
  g.bottom_left_width = 16; g.bottom_left_height = 5;
  g.bottom_right_width = 17; g.bottom_right_height = 7;
  g.button_offset = 15; g.button_width = 19;
  return g;
}

// Pieces come in a fixed order: title, caption, left, right and bottom borders, then the
// bottom-left and bottom-right corners. Each side border runs from below the title to above its
// own corner: 200 − 26 − 5 = 169 on the left, 200 − 26 − 7 = 167 on the right.
TEST(DialogFrame, PiecesSurroundTheClientArea) {
  const DialogFramePlan plan = PlanDialogFrame(Geometry(), 300, 200);
  ASSERT_EQ(plan.pieces.size(), 7u);
  EXPECT_EQ(plan.pieces[0].area, (Rect{0, 0, 30, 26}));
  EXPECT_EQ(plan.pieces[1].area, (Rect{30, 0, 270, 26}));  // the title runs to the right edge
  EXPECT_TRUE(plan.pieces[1].caption);
  EXPECT_EQ(plan.pieces[2].area, (Rect{0, 26, 5, 200 - 26 - 5}));
  EXPECT_EQ(plan.pieces[3].area, (Rect{294, 26, 6, 200 - 26 - 7}));
  EXPECT_EQ(plan.pieces[4].area, (Rect{16, 196, 300 - 16 - 17, 4}));
  EXPECT_EQ(plan.pieces[5].area, (Rect{0, 195, 16, 5}));
  EXPECT_EQ(plan.pieces[6].area, (Rect{283, 193, 17, 7}));
}

// The strip is drawn as two copies. The part before the buttons is shifted right by two button
// widths, to 300 − 78 + 38 = 260. The part from the close button (15 + 2·19 = 53) goes to 275,
// which leaves out the minimize and maximize buttons.
TEST(DialogFrame, StripShowsOnlyItsCloseButton) {
  // X = W - P2.w + b + 2c = 300 - 78 + 15 + 38 = 275.
  const FrameGeometry g = Geometry();
  EXPECT_EQ(DialogCloseLeft(g, 300), 275);
  const DialogFramePlan plan = PlanDialogFrame(g, 300, 200);
  ASSERT_EQ(plan.strip.size(), 2u);
  EXPECT_EQ(plan.strip[0].source, (Rect{0, 0, 15, 26}));
  EXPECT_EQ(plan.strip[0].dest_x, 300 - 78 + 38);
  EXPECT_EQ(plan.strip[1].source, (Rect{53, 0, 39, 26}));
  EXPECT_EQ(plan.strip[1].dest_x, 275);

  const PieceCopy plain = DialogCloseButton(g, 300, false), hot = DialogCloseButton(g, 300, true);
  EXPECT_EQ(plain.piece, kSkinButtons);
  EXPECT_EQ(hot.piece, kSkinButtonsHot);
  EXPECT_EQ(hot.source, (Rect{53, 0, 19, 26}));
  EXPECT_EQ(hot.dest_x, 275);
}

// Columns 30 and 275 belong to no zone. The title covers x 31..274 on rows 5..25, and the close
// button starts at 276.
TEST(DialogFrame, ZonesOfTheTitleBar) {
  const FrameGeometry g = Geometry();
  struct Case { int x, y; DialogFrameZone zone; } cases[] = {
      {276, 10, DialogFrameZone::kClose}, {275, 10, DialogFrameZone::kNone},
      {274, 10, DialogFrameZone::kTitle}, {31, 10, DialogFrameZone::kTitle},
      {30, 10, DialogFrameZone::kNone},   {100, 4, DialogFrameZone::kNone},
      {100, 5, DialogFrameZone::kTitle},  {100, 25, DialogFrameZone::kTitle},
      {100, 26, DialogFrameZone::kNone},  {290, 26, DialogFrameZone::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DialogFrameZoneAt(g, 300, c.x, c.y), c.zone) << c.x << "," << c.y;
}

// Offset and width near INT32_MAX push the close button past the right edge instead of wrapping it
// into the title.
TEST(DialogFrame, SkinFileValuesCannotOverflow) {
  FrameGeometry g = Geometry();
  g.button_offset = 2147483647;
  g.button_width = 2147483647;
  const DialogFramePlan plan = PlanDialogFrame(g, 300, 200);
  EXPECT_GT(plan.strip[1].dest_x, 300);
  EXPECT_EQ(DialogFrameZoneAt(g, 300, 100, 10), DialogFrameZone::kTitle);
}

}  // namespace
}  // namespace px
