/*
 * Checks the skinned main frame: where the picture, toolbar and slide strip go inside the borders,
 * which region each frame shape gets, what each point of the frame hits, and which hot-button
 * piece is copied. Painting is checked both as a plan of rectangles and by rendering a real skin
 * file. Font-height conversion and the tile-doubling plan, which fills an area from a small tile
 * in few copies, are covered too. Unless a test changes them, the metrics come from one fixed
 * rounded frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/byte_source.h"
#include "player/core/font_height.h"
#include "player/core/skin/frame_geometry.h"

namespace px {
namespace {

// Title bar 30 x 26, strip 78 wide with buttons of 19 from x 15, borders 5, corners 16 x 5.
FrameGeometry Geometry() {
  FrameGeometry g;
  g.title_width = 30; g.title_height = 26;
  g.strip_width = 78; g.strip_height = 26;
  g.left_width = 5; g.right_width = 5; g.bottom_height = 5;
  g.bottom_left_width = 16; g.bottom_left_height = 5;
  g.bottom_right_width = 16; g.bottom_right_height = 5;
  g.button_offset = 15; g.button_width = 19;
  g.shape = SkinFileHeader::kShapeRounded;
  return g;
}

// Expected rectangles for each child; Rect{} marks a child that is not placed.
struct LayoutCase {
  const char* name;
  FrameChildren children;
  int client_height;
  Rect picture, toolbar, strip;
};

class FrameLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// With client width 800 and toolbar width 130, the picture gets 790 − 130 = 660 and the toolbar
// starts at 665; the strip is 100 high. At inner height 570 the picture takes 570 − 100 = 470, and
// from 571 the strip spans the full 790 instead.
TEST_P(FrameLayoutTable, PlacesTheChildrenInsideTheBorders) {
  const LayoutCase& c = GetParam();
  const FrameLayout layout = ComputeFrameLayout(Geometry(), 800, c.client_height, 130, c.children);
  ASSERT_TRUE(layout.placed);
  EXPECT_EQ(layout.picture, c.picture);
  EXPECT_EQ(layout.toolbar, c.toolbar);
  EXPECT_EQ(layout.strip, c.strip);
}

// Inner area from (5, 26) to (795, client height - 5).
INSTANTIATE_TEST_SUITE_P(
    Builds, FrameLayoutTable,
    ::testing::Values(
        // Inner height 570: the toolbar runs the whole height, the strip beside it.
        LayoutCase{"StripBesideToolbarAt570", FrameChildren::kPictureToolbarAndStrip, 601,
                   Rect{5, 26, 660, 470}, Rect{665, 26, 130, 570}, Rect{5, 496, 660, 100}},
        // 571: the strip runs the whole width, the toolbar stops above it.
        LayoutCase{"StripUnderToolbarAt571", FrameChildren::kPictureToolbarAndStrip, 602,
                   Rect{5, 26, 660, 471}, Rect{665, 26, 130, 471}, Rect{5, 497, 790, 100}},
        LayoutCase{"ToolbarWithoutStrip", FrameChildren::kPictureAndToolbar, 602,
                   Rect{5, 26, 660, 571}, Rect{665, 26, 130, 571}, Rect{}},
        LayoutCase{"PictureOnly", FrameChildren::kPictureOnly, 602,
                   Rect{5, 26, 790, 571}, Rect{}, Rect{}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rounded shape gets a region even with radius 0: its right and bottom lie one past the client
// size (641, 481), and its ellipse equals the corner radius. The rectangle shape gets no region
// but still lays out, and each other shape value tried neither lays out nor sets a region.
TEST(FrameLayout, OnlyTheTwoKnownShapesLayOutAndOnlyTheRoundOneSetsARegion) {
  FrameGeometry g = Geometry();
  g.corner_radius = 0;
  FrameRegion region = ComputeFrameRegion(g, 640, 480);
  EXPECT_TRUE(region.set);  // square corners, but a region all the same
  EXPECT_EQ(region.right, 641);
  EXPECT_EQ(region.bottom, 481);
  EXPECT_EQ(region.ellipse, 0);
  g.corner_radius = 2;
  EXPECT_EQ(ComputeFrameRegion(g, 640, 480).ellipse, 2);

  g.shape = SkinFileHeader::kShapeRectangle;
  EXPECT_FALSE(ComputeFrameRegion(g, 640, 480).set);
  EXPECT_TRUE(ComputeFrameLayout(g, 640, 480, 130, FrameChildren::kPictureOnly).placed);
  for (int32_t shape : {1, 3, 5, -4}) {
    g.shape = shape;
    EXPECT_FALSE(ComputeFrameLayout(g, 640, 480, 130, FrameChildren::kPictureToolbarAndStrip).placed);
    EXPECT_FALSE(ComputeFrameRegion(g, 640, 480).set);
  }
}

struct HitCase {
  int x, y;
  FrameHit normal, maximized;
};

// Buttons start at bx = 400 − 78 + 15 = 337 and are 19 wide each. While maximized only the three
// buttons answer, and every other point gives kHitDefault. The bottom-left corner ends at x 16 and
// the bottom-right one starts at 384.
TEST(FrameHitTest, ZonesButtonsAndTheirPrecedence) {
  const FrameGeometry g = Geometry();
  // Client 400 x 300: caption between x 30 and 322; buttons from bx = 337: 338..355
  // minimize, 356..374 maximize, 375..393 close; rows 4..22 only.
  const HitCase cases[] = {
      {0, 0, kHitTopLeft, kHitDefault},         {5, 26, kHitTopLeft, kHitDefault},
      {7, 5, kHitSysMenu, kHitDefault},         {29, 23, kHitSysMenu, kHitDefault},
      {6, 10, kHitDefault, kHitDefault},        {29, 24, kHitDefault, kHitDefault},
      {395, 0, kHitTopRight, kHitDefault},      {395, 26, kHitTopRight, kHitDefault},
      {384, 295, kHitBottomRight, kHitDefault}, {383, 295, kHitBottom, kHitDefault},
      {16, 295, kHitBottomLeft, kHitDefault},   {17, 299, kHitBottom, kHitDefault},
      {5, 100, kHitLeft, kHitDefault},          {6, 100, kHitDefault, kHitDefault},
      {100, 3, kHitTop, kHitDefault},           {395, 100, kHitRight, kHitDefault},
      {394, 100, kHitDefault, kHitDefault},     {200, 295, kHitBottom, kHitDefault},
      {200, 294, kHitDefault, kHitDefault},
      // Caption: inside the rows 4..h0 - 4 and between title piece and strip.
      {100, 4, kHitCaption, kHitDefault},       {31, 22, kHitCaption, kHitDefault},
      {30, 10, kHitDefault, kHitDefault},       {321, 10, kHitCaption, kHitDefault},
      {100, 23, kHitDefault, kHitDefault},      {322, 10, kHitDefault, kHitDefault},
      // Buttons answer also while maximized.
      {337, 10, kHitDefault, kHitDefault},      {338, 10, kHitMinButton, kHitMinButton},
      {355, 10, kHitMinButton, kHitMinButton},  {356, 10, kHitMaxButton, kHitMaxButton},
      {374, 22, kHitMaxButton, kHitMaxButton},  {375, 4, kHitClose, kHitClose},
      {393, 10, kHitClose, kHitClose},          {394, 10, kHitDefault, kHitDefault},
      {356, 3, kHitTop, kHitDefault},           {356, 23, kHitDefault, kHitDefault},
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(FrameHitTest(g, 400, 300, false, c.x, c.y), c.normal) << c.x << "," << c.y;
    EXPECT_EQ(FrameHitTest(g, 400, 300, true, c.x, c.y), c.maximized) << c.x << "," << c.y << " maximized";
  }

  // The caption and the buttons win over a border zone under them.
  FrameGeometry narrow = g;
  // With a title piece 2 wide the caption starts at x 3, so (4, 10), inside the left border, is
  // caption.
  narrow.title_width = 2;
  EXPECT_EQ(FrameHitTest(narrow, 400, 300, false, 4, 10), kHitCaption);
  FrameGeometry wide = g;
  // Three buttons of 30 from 337 run to 427, past the 400-wide client; close covers 397..426, so x
  // 398 is close.
  wide.button_width = 30;  // the close button reaches into the right border
  EXPECT_EQ(FrameHitTest(wide, 400, 300, false, 398, 10), kHitClose);
}

// Button metrics at the int32 limits are combined without wrapping. With both at INT32_MAX the
// buttons lie far right and x 390 hits nothing. With offset INT32_MIN the minimize button ends
// near x 321, so x 390 falls in the maximize button.
TEST(FrameHitTest, MetricsFromADamagedSkinDoNotOverflow) {
  FrameGeometry g = Geometry();
  g.button_offset = INT32_MAX;
  g.button_width = INT32_MAX;
  EXPECT_EQ(FrameHitTest(g, 400, 300, false, 390, 10), kHitDefault);
  g.button_offset = INT32_MIN;
  EXPECT_EQ(FrameHitTest(g, 400, 300, false, 390, 10), kHitMaxButton);
  HotButtonCopy copy;
  EXPECT_TRUE(HotButtonFor(g, 400, false, kHitClose, &copy));
}

// A hot copy takes the button's 19-pixel column from the hot strip: minimize from source x 15 to
// 337, close from 53 to 375. The maximize button uses the maximized hot piece only while
// maximized, close keeps kSkinButtonsHot then, and non-button hits give no copy.
TEST(HotButtons, CopyTheButtonsPartOfTheHotStrip) {
  const FrameGeometry g = Geometry();
  HotButtonCopy copy;
  ASSERT_TRUE(HotButtonFor(g, 400, false, kHitMinButton, &copy));
  EXPECT_EQ(copy.piece, kSkinButtonsHot);
  EXPECT_EQ(copy.source, (Rect{15, 0, 19, 26}));
  EXPECT_EQ(copy.dest_x, 337);
  ASSERT_TRUE(HotButtonFor(g, 400, false, kHitClose, &copy));
  EXPECT_EQ(copy.source, (Rect{53, 0, 19, 26}));
  EXPECT_EQ(copy.dest_x, 375);
  ASSERT_TRUE(HotButtonFor(g, 400, false, kHitMaxButton, &copy));
  EXPECT_EQ(copy.piece, kSkinButtonsHot);
  ASSERT_TRUE(HotButtonFor(g, 400, true, kHitMaxButton, &copy));
  EXPECT_EQ(copy.piece, kSkinButtonsMaximizedHot);
  ASSERT_TRUE(HotButtonFor(g, 400, true, kHitClose, &copy));
  EXPECT_EQ(copy.piece, kSkinButtonsHot);
  EXPECT_FALSE(HotButtonFor(g, 400, false, kHitCaption, &copy));
  EXPECT_FALSE(HotButtonFor(g, 400, false, kHitDefault, &copy));
}

// The height is −points·dpi/72 truncated toward zero: 9·96/72 = 12, and 8·120/72 = 13.33 gives 13.
// A negative size gives a positive height, and INT32_MAX comes out as −16384.
TEST(FontHeight, PointsToLogicalHeightTruncating) {
  EXPECT_EQ(FontHeightForPoints(9, 96), -12);
  EXPECT_EQ(FontHeightForPoints(8, 120), -13);   // 13.33
  EXPECT_EQ(FontHeightForPoints(0, 96), 0);      // before the first paint
  EXPECT_EQ(FontHeightForPoints(-9, 96), 12);
  EXPECT_EQ(FontHeightForPoints(INT32_MAX, 96), -16384);
}

// Executes a tiling plan the way the window side does it with bit-block transfers.
Bitmap24 RunTilePlan(const Bitmap24& tile, int w, int h) {
  Bitmap24 area(w, h);
  std::vector<TileCopy> plan = PlanTileDoubling(tile.Width(), tile.Height(), w, h);
  for (size_t i = 0; i < plan.size(); ++i) {
    // The first copy reads the tile. Each later copy reads a snapshot of the area taken before it,
    // so a copy that doubles the filled part reads only pixels filled earlier.
    const Bitmap24 source = i == 0 ? tile : area;
    area.Blit(plan[i].dest_x, plan[i].dest_y, source, plan[i].source);
  }
  return area;
}

// Compares the result pixel for pixel with TileFill for areas smaller than, equal to and much
// larger than the 7 x 5 tile. The copy count is bounded by one plus a doubling per power of two in
// each direction, so 100 x 37 allows 1 + 4 + 3 = 8. An empty area or an empty tile gives no
// copies.
TEST(TileDoubling, FillsLikeTheTileRepeatedFromTheCornerInFewCopies) {
  Bitmap24 tile(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) tile.SetPixel(x, y, Rgb{uint8_t(x * 30), uint8_t(y * 50), 9});
  for (auto [w, h] : {std::pair{100, 37}, {7, 5}, {3, 2}, {8, 60}, {1000, 1}}) {
    Bitmap24 expected(w, h);
    TileFill(expected, tile);
    EXPECT_EQ(RunTilePlan(tile, w, h), expected) << w << "x" << h;
    const size_t bound = 1 + size_t(std::ceil(std::log2(std::max(1.0, w / 7.0)))) +
                         size_t(std::ceil(std::log2(std::max(1.0, h / 5.0))));
    EXPECT_LE(PlanTileDoubling(7, 5, w, h).size(), bound) << w << "x" << h;
  }
  EXPECT_TRUE(PlanTileDoubling(7, 5, 0, 10).empty());
  EXPECT_TRUE(PlanTileDoubling(0, 5, 10, 10).empty());
}

// Renders Skin1.skin onto magenta and probes pixels: the title at the top left, the caption tile
// repeated from x = title_width, the side borders repeated from below the title, the strip against
// the right edge and the corners at the bottom. The children's area must stay magenta, so painting
// covers only the frame.
TEST(SkinPainting, PiecesLandAtTheCornersBordersAndStrip) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(std::string(PIXOLUNE_SKINS_DIR) + "/Skin1.skin", &bytes));
  LoadedSkin skin;
  ASSERT_TRUE(LoadSkin(bytes.data(), bytes.size(), &skin).ok());
  const FrameGeometry g = FrameGeometryOf(skin);
  constexpr int kW = 300, kH = 200;
  const Rgb kBlank{255, 0, 255};
  for (bool maximized : {false, true}) {
    Bitmap24 frame(kW, kH);
    frame.Fill(kBlank);
    RenderSkinFrame(skin, maximized, &frame);
    auto piece = [&](SkinPieceIndex k, int x, int y) { return skin.Piece(k).Pixel(x, y); };
    const Bitmap24& tile = skin.Piece(kSkinCaptionTile);
    const Bitmap24& left = skin.Piece(kSkinLeftBorder);
    const Bitmap24& bottom = skin.Piece(kSkinBottomBorder);
    // The maximized strip replaces the normal one whole.
    const SkinPieceIndex strip = maximized ? kSkinButtonsMaximized : kSkinButtons;
    EXPECT_EQ(frame.Pixel(0, 0), piece(kSkinTitle, 0, 0));
    EXPECT_EQ(frame.Pixel(g.title_width - 1, 12), piece(kSkinTitle, g.title_width - 1, 12));
    EXPECT_EQ(frame.Pixel(100, 12), piece(kSkinCaptionTile, (100 - g.title_width) % tile.Width(), 12));
    EXPECT_EQ(frame.Pixel(kW - 1, 0), piece(strip, g.strip_width - 1, 0));
    for (int x = 0; x < g.strip_width; ++x)  // the whole strip, with its maximize glyph
      EXPECT_EQ(frame.Pixel(kW - g.strip_width + x, 12), piece(strip, x, 12)) << x;
    EXPECT_EQ(frame.Pixel(2, 100), piece(kSkinLeftBorder, 2, (100 - g.title_height) % left.Height()));
    EXPECT_EQ(frame.Pixel(kW - 1, 100), piece(kSkinRightBorder, g.right_width - 1,
                                             (100 - g.title_height) % left.Height()));
    EXPECT_EQ(frame.Pixel(150, kH - 1),
              piece(kSkinBottomBorder, (150 - g.bottom_left_width) % bottom.Width(), g.bottom_height - 1));
    EXPECT_EQ(frame.Pixel(0, kH - 1), piece(kSkinBottomLeft, 0, g.bottom_left_height - 1));
    EXPECT_EQ(frame.Pixel(kW - 1, kH - 1),
              piece(kSkinBottomRight, g.bottom_right_width - 1, g.bottom_right_height - 1));
    EXPECT_EQ(frame.Pixel(g.left_width, g.title_height), kBlank);  // the children's area
    EXPECT_EQ(frame.Pixel(kW - g.right_width - 1, kH - g.bottom_height - 1), kBlank);
  }
  // The two strips differ in the maximize button only.
  const Bitmap24& normal = skin.Piece(kSkinButtons);
  const Bitmap24& maxed = skin.Piece(kSkinButtonsMaximized);
  int differ_outside = 0;
  for (int y = 0; y < normal.Height(); ++y)
    for (int x = 0; x < normal.Width(); ++x) {
      // Only the columns of the strip's second button may differ between the normal and maximized
      // pieces.
      const bool in_max = x >= g.button_offset + g.button_width && x < g.button_offset + 2 * g.button_width;
      const Rgb a = normal.Pixel(x, y), b = maxed.Pixel(x, y);
      const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      if (!in_max && d > 24) ++differ_outside;  // JPEG noise aside
    }
  EXPECT_EQ(differ_outside, 0);
}

// Eight draws in order: title, caption tile, left, right and bottom borders, bottom-left and
// bottom-right corners, then the strip over the top right. The caption spans 400 − 30 − 78 = 292
// between title and strip, and the side borders run 300 − 26 − 5 = 269 down to the corners.
TEST(SkinPainting, PlanFollowsThePaintingOrder) {
  const std::vector<SkinDraw> plan = PlanSkinPaint(Geometry(), 400, 300, false);
  ASSERT_EQ(plan.size(), 8u);
  EXPECT_EQ(plan[1].piece, kSkinCaptionTile);
  EXPECT_TRUE(plan[1].caption);
  EXPECT_EQ(plan[1].area, (Rect{30, 0, 292, 26}));  // between title piece and strip
  EXPECT_EQ(plan[2].area, (Rect{0, 26, 5, 269}));   // left border down to the corner
  EXPECT_EQ(plan[3].area, (Rect{395, 26, 5, 269}));
  EXPECT_EQ(plan[4].area, (Rect{16, 295, 368, 5}));
  EXPECT_EQ(plan[5].area, (Rect{0, 295, 16, 5}));
  EXPECT_EQ(plan[6].area, (Rect{384, 295, 16, 5}));
  EXPECT_EQ(plan[7].piece, kSkinButtons);
  EXPECT_EQ(plan[7].area, (Rect{322, 0, 78, 26}));
  EXPECT_EQ(PlanSkinPaint(Geometry(), 400, 300, true)[7].piece, kSkinButtonsMaximized);

  // Corners of different heights: the authoring program's frame hangs the right one from
  // the left one's top.
  FrameGeometry g = Geometry();
  // A bottom-right corner 9 high normally sits at 300 − 9 = 291. With CornerTops::kBottomLeft it
  // takes the left corner's top, 300 − 5 = 295, and reaches 4 pixels below the client area.
  g.bottom_right_height = 9;
  EXPECT_EQ(PlanSkinPaint(g, 400, 300, false)[6].area, (Rect{384, 291, 16, 9}));
  EXPECT_EQ(PlanSkinPaint(g, 400, 300, false, CornerTops::kBottomLeft)[6].area, (Rect{384, 295, 16, 9}));
}

}  // namespace
}  // namespace px
