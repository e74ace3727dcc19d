/*
 * Checks the authoring window's layout arithmetic without creating any window. Each test feeds
 * numbers in and compares the rectangles or fields that come back. The cases cover docking child
 * rectangles into an area, clamping a splitter, and placing control-bar bands and grip dots. They
 * also cover sizing the menu and tool bars, and the fixed positions of the workspace, filelist,
 * option, info and preview parts. DockChildren returns one rectangle per item in the order given,
 * and the client item gets whatever the docked items leave, wherever it stands in the list.
 */
#include "authoring/core/window_layout.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(WindowLayout, DockedChildrenTakeTheirSidesInOrder) {
  // The main window: control bar on top, status bar at the bottom, the rest in the middle.
  std::vector<DockItem> items = {
      {Dock::kClient, 0}, {Dock::kTop, 52}, {Dock::kBottom, 19}, {Dock::kLeft, 237},
      {Dock::kRight, 218}, {Dock::kTop, 10, false}};
  // Worked through: the top bar takes rows 0 to 52, and the bottom bar starts at 502 - 19 = 483.
  // Left and right then get 502 - 52 - 19 = 431 rows, with the right one starting at 751 - 218 =
  // 533. The client, though listed first, gets what is left: 751 - 237 - 218 = 296 wide from x
  // 237. The last item, whose third field is false, gets an empty rectangle and takes no space.
  std::vector<Rect> r = DockChildren(Rect{0, 0, 751, 502}, items);
  EXPECT_EQ(r[1], (Rect{0, 0, 751, 52}));
  EXPECT_EQ(r[2], (Rect{0, 483, 751, 19}));
  EXPECT_EQ(r[3], (Rect{0, 52, 237, 431}));
  EXPECT_EQ(r[4], (Rect{533, 52, 218, 431}));
  EXPECT_EQ(r[0], (Rect{237, 52, 296, 431}));
  EXPECT_TRUE(r[5].Empty());
}

TEST(WindowLayout, DockedChildrenNeverExceedTheArea) {
  // Sizes larger than what is left are cut. After the top 20 rows only 10 remain for the bottom
  // item and none for the left one, whose 150 is also cut to the 100 available. The client ends as
  // a zero-sized rectangle at the far corner (105, 25).
  std::vector<Rect> r = DockChildren(Rect{5, 5, 100, 30}, {{Dock::kTop, 20}, {Dock::kBottom, 20},
                                                           {Dock::kLeft, 150}, {Dock::kClient, 0}});
  EXPECT_EQ(r[0], (Rect{5, 5, 100, 20}));
  EXPECT_EQ(r[1], (Rect{5, 25, 100, 10}));
  EXPECT_EQ(r[2], (Rect{5, 25, 100, 0}));
  EXPECT_EQ(r[3], (Rect{105, 25, 0, 0}));
}

TEST(WindowLayout, SplitterLimits) {
  EXPECT_EQ(ClampSplitter(100, 30, 30, 400), 100);
  EXPECT_EQ(ClampSplitter(10, 30, 30, 400), 30);
  // The upper limit is the total less the second minimum: 400 - 30 = 370.
  EXPECT_EQ(ClampSplitter(390, 30, 30, 400), 370);
  EXPECT_EQ(ClampSplitter(50, 30, 30, 40), 30);  // too small for both: the panel keeps its minimum
}

TEST(WindowLayout, BandsAndGrip) {
  // Each band starts at x 11 and is 22 high; the second row starts at 28, four pixels below the
  // first band's end at 24.
  std::vector<Rect> bands = PlaceBands({526, 737}, 751);
  EXPECT_EQ(bands[0], (Rect{11, 2, 526, 22}));
  EXPECT_EQ(bands[1], (Rect{11, 28, 737, 22}));
  // A band wider than the bar is cut to 751 - 11 = 740.
  EXPECT_EQ(PlaceBands({900}, 751)[0].w, 740);
  EXPECT_EQ(ControlBarHeight(2), 54);

  // A grip rectangle 17 pixels high gets dots 1, 6 and 11 pixels below its top.
  EXPECT_EQ(GripDotTops(Rect{3, 10, 2, 17}), (std::vector<int>{11, 16, 21}));
  // Dots step 5 pixels apart, starting one pixel below the top; 6 rows hold none and 7 rows hold
  // the first.
  EXPECT_TRUE(GripDotTops(Rect{3, 10, 2, 6}).empty());
  EXPECT_EQ(GripDotTops(Rect{0, 0, 2, 7}), (std::vector<int>{1}));
  Rect frame = BandFrame(bands[0]);
  // The grip sits 3 pixels in and 2 down inside a band's frame; it is 2 wide and 5 shorter than
  // the frame.
  EXPECT_EQ(GripRect(frame), (Rect{frame.x + 3, frame.y + 2, 2, frame.h - 5}));
}

TEST(WindowLayout, ConstrainedResizeOnlyWithBarsInTwoRows) {
  // With the first flag false the function reports no change at all.
  EXPECT_FALSE(ConstrainedBarWidths(false, true, 700).changed);
  BarWidths flat = ConstrainedBarWidths(true, true, 700);
  // Flat bars both get the bar width less 13: 700 - 13 = 687.
  EXPECT_EQ(flat.menu, 687);
  EXPECT_EQ(flat.toolbar, 687);
  BarWidths plain = ConstrainedBarWidths(true, false, 700);
  EXPECT_EQ(plain.menu, 184);
  EXPECT_EQ(plain.toolbar, 787);
  // Bars whose buttons need more keep every button.
  BarWidths wide = ConstrainedBarWidths(true, false, 700, 260, 820);
  EXPECT_EQ(wide.menu, 260);
  EXPECT_EQ(wide.toolbar, 820);
  // A bar narrower than the margin leaves the bars no width rather than a negative one.
  EXPECT_EQ(ConstrainedBarWidths(true, true, 5).menu, 0);
}

TEST(WindowLayout, WorkspaceSwitchTable) {
  // ArrangeWorkspace returns a fixed table for each of its two states. Hiding the workspace lets
  // the pages fill the space, moves the option link up from 36 to 12 and shrinks the link panel
  // from 96 to 72.
  WorkspaceArrangement shown = ArrangeWorkspace(true), hidden = ArrangeWorkspace(false);
  EXPECT_TRUE(shown.workspace_visible);
  EXPECT_FALSE(shown.pages_fill);
  EXPECT_EQ(shown.link_panel_height, 96);
  EXPECT_EQ(shown.option_link_top, 36);
  EXPECT_FALSE(hidden.workspace_visible);
  EXPECT_TRUE(hidden.pages_fill);
  EXPECT_FALSE(hidden.button_strip_visible);
  EXPECT_EQ(hidden.option_link_top, 12);
  EXPECT_EQ(hidden.info_link_top, 32);
  EXPECT_EQ(hidden.option_image_top, 11);
  EXPECT_EQ(hidden.info_image_top, 31);
  EXPECT_EQ(hidden.link_panel_height, 72);
}

TEST(WindowLayout, FilelistPageSizes) {
  CommentaryRow row = ArrangeCommentaryRow(180, 600, 60);
  EXPECT_EQ(row.group_width, 415);
  EXPECT_EQ(row.editor_width, 340);
  EXPECT_EQ(row.buttons_left, 350);
  EXPECT_EQ(CommentaryColumnWidth(true, 700, 271, 82), 346);
  // A width too small for the two fixed columns, or the first flag false, gives -1 rather than a
  // width.
  EXPECT_EQ(CommentaryColumnWidth(true, 400, 271, 82), -1);
  EXPECT_EQ(CommentaryColumnWidth(false, 900, 271, 82), -1);
  EXPECT_EQ(CommentaryCountCaption(3), "Append commentary [Count:3]");
}

TEST(WindowLayout, OptionAndInfoPages) {
  OptionPageArrangement wide = ArrangeOptionPage(1000, 400, 200, 20);
  EXPECT_FALSE(wide.more_button_visible);
  // The more button's left edge is the width less 25, and it is set even while the button is
  // hidden. The strip's left is (1000 - 500) / 2 = 250, and its height is what remains below its
  // top: 400 - 210 = 190.
  EXPECT_EQ(wide.more_button_left, 975);
  EXPECT_EQ(wide.strip_left, 250);
  EXPECT_EQ(wide.strip_top, 210);
  EXPECT_EQ(wide.strip_height, 190);
  EXPECT_TRUE(wide.strip_on);
  OptionPageArrangement low = ArrangeOptionPage(700, 260, 200, 20);
  EXPECT_TRUE(low.more_button_visible);
  // (700 - 500) / 2 = 100; the strip gets only 260 - 210 = 50 rows.
  EXPECT_EQ(low.strip_left, 100);
  EXPECT_FALSE(low.strip_on);  // 50 pixels are not enough
  EXPECT_EQ(ArrangeOptionPage(499, 400, 200, 20).strip_left, 0);  // toward zero
  EXPECT_EQ(OptionsPanelLeft(true, 700), -70);
  EXPECT_EQ(OptionsPanelLeft(false, 700), 0);

  InfoPageArrangement info = ArrangeInfoPage(1000, 300, 20, 100);
  EXPECT_EQ(info.panel_left, 125);
  EXPECT_EQ(info.panel_height, 280);
  EXPECT_EQ(info.about_height, 170);
  EXPECT_EQ(ArrangeInfoPage(759, 300, 20, 100).panel_left, 2);
}

TEST(WindowLayout, BackgroundPreviews) {
  struct Case {
    int w, h;
    PreviewPlacement p;
  } cases[] = {
      {60, 40, {2, 6, 60, 40, false}},     // unscaled, centred in 48 rows
      {100, 48, {2, 2, 100, 48, false}},
      {640, 480, {2, 2, 64, 48, true}},
      {100, 100, {2, 2, 48, 48, true}},
      {5, 96, {2, 2, 2, 48, true}},        // 2.5 rounds to even
      {7, 96, {2, 2, 4, 48, true}},        // 3.5 rounds to even
  };
  // Previews sit at (2, 2) in a box 48 rows high. A picture no taller than 48 is drawn at its own
  // size and centred vertically (40 rows: 2 + (48 - 40) / 2 = 6). A taller one is scaled to 48
  // rows with its width scaled alike (640 x 480 becomes 64 x 48), and halves round to even.
  for (const auto& c : cases) {
    PreviewPlacement p = PlaceBackgroundPreview(c.w, c.h);
    EXPECT_EQ(p.x, c.p.x) << c.w << "x" << c.h;
    EXPECT_EQ(p.y, c.p.y) << c.w << "x" << c.h;
    EXPECT_EQ(p.width, c.p.width) << c.w << "x" << c.h;
    EXPECT_EQ(p.height, c.p.height) << c.w << "x" << c.h;
    EXPECT_EQ(p.scaled, c.p.scaled) << c.w << "x" << c.h;
  }
}

TEST(WindowLayout, InformationStrip) {
  std::vector<InfoLine> lines = LayoutInfoText({"[B]", "Title", "[G]", "body"});
  ASSERT_EQ(lines.size(), 2u);
  // The "[B]" and "[G]" lines are markers, not text: they turn bold on and off for the lines after
  // them. Text lines step 24 pixels from y 12.
  EXPECT_EQ(lines[0].y, 12);
  EXPECT_TRUE(lines[0].bold);
  EXPECT_EQ(lines[1].y, 36);
  EXPECT_FALSE(lines[1].bold);
  EXPECT_EQ(LayoutInfoText(std::vector<std::string>(40, "x")).size(), 24u);  // cut at 280
  std::vector<InfoLine> fallback = FallbackInfoText();
  EXPECT_EQ(fallback.front().text, "What is Pixolune?");
  EXPECT_EQ(fallback.size(), 13u);

  // Each step moves the text up one pixel; once it reaches -290 it starts again at 100.
  EXPECT_EQ(NextInfoScroll(100, 90), 99);
  EXPECT_EQ(NextInfoScroll(-290, 90), 100);
  EXPECT_EQ(NextInfoScroll(-289, 90), -290);
}

}  // namespace
}  // namespace px
