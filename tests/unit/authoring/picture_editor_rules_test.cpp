#include "authoring/core/picture_editor_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "imaging/bitmap_ops.h"

namespace px {
namespace {

TEST(PictureEditorRules, ModeFollowsTheFileNameAndTheSelectedRow) {
  const LeadByteTable single = SingleByteCodePage();
  EXPECT_EQ(EditorModeFor("C:\\P\\BackGround.JPG", 0, single), EditorMode::kBackgroundColour);
  EXPECT_EQ(EditorModeFor("C:\\P\\background.jpg", 3, single), EditorMode::kBackgroundColour);
  EXPECT_EQ(EditorModeFor("C:\\P\\Background\\sky.jpg", 0, single), EditorMode::kPlainView);
  EXPECT_EQ(EditorModeFor("C:\\P\\a.jpg", 2, single), EditorMode::kEditor);
  EXPECT_EQ(EditorModeFor("C:\\P\\a.jpg", -1, single), EditorMode::kEditor);  // the browser's view
}

// The name is what follows the last separator by whole characters: in Shift-JIS "能" is
// 94 5C, whose trail byte is no separator.
TEST(PictureEditorRules, ModeJudgesTheNameByWholeCharacters) {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  const LeadByteTable sjis = LeadBytesFromRanges(ranges, 2), single = SingleByteCodePage();
#define NOU "\x94\x5C"
  const struct {
    const char* path;
    int row;
    const LeadByteTable* lead;
    EditorMode mode;
  } cases[] = {
      {"C:\\P\\" NOU "background.jpg", 3, &sjis, EditorMode::kEditor},
      {"C:\\P\\" NOU "background.jpg", 0, &sjis, EditorMode::kPlainView},
      {NOU "BACKGROUND.JPG", 3, &sjis, EditorMode::kEditor},
      {"C:\\" NOU "\\BackGround.JPG", 3, &sjis, EditorMode::kBackgroundColour},
      {"C:\\P\\" NOU "background.jpg", 3, &single, EditorMode::kBackgroundColour},  // 5C separates here
  };
#undef NOU
  for (const auto& c : cases) EXPECT_EQ(EditorModeFor(c.path, c.row, *c.lead), c.mode) << c.path;
}

TEST(PictureEditorRules, WindowSizeAndPlace) {
  struct Case {
    int pw, ph;
    Size expected;
  } cases[] = {
      {300, 200, {528, 280}},     // raised to 528
      {600, 400, {615, 480}},
      {1009, 100, {1024, 180}},   // not smaller than the screen: the screen's width
      {2000, 2000, {1024, 738}},  // the screen above a 30-pixel taskbar
  };
  for (const Case& c : cases) EXPECT_EQ(EditorWindowSize(c.pw, c.ph, 1024, 768, 30), c.expected) << c.pw;
  EXPECT_EQ(EditorWindowPlace(528, 280, 1024, 768, 30), (Point{248, 229}));
  EXPECT_EQ(EditorWindowPlace(1024, 739, 1024, 768, 30), (Point{0, 0}));  // -1 / 2 toward zero
}

TEST(PictureEditorRules, SteppingSkipsTheBackgroundRow) {
  EXPECT_EQ(NextEditorRow(1, 4), 2);
  EXPECT_EQ(NextEditorRow(3, 4), 1);  // last row wraps to row 1
  EXPECT_EQ(NextEditorRow(0, 4), 1);
  EXPECT_EQ(PreviousEditorRow(2, 4), 1);
  EXPECT_EQ(PreviousEditorRow(1, 4), 3);  // row 1 wraps to the last
  EXPECT_EQ(PreviousEditorRow(0, 4), 3);
  EXPECT_EQ(NextEditorRow(0, 1), 0);  // only the background: nowhere to go
  EXPECT_EQ(PreviousEditorRow(0, 1), 0);
}

TEST(PictureEditorRules, SizeFieldsRoundHalvesToEvenAndNeverReachZero) {
  EXPECT_EQ(ProportionalSide(800, 500, 1000), 400);
  EXPECT_EQ(ProportionalSide(5, 1, 2), 2);    // 2.5 to even
  EXPECT_EQ(ProportionalSide(7, 1, 2), 4);    // 3.5 to even
  EXPECT_EQ(ProportionalSide(1, 1, 5000), 1);  // 0.0002 stays one pixel
  EXPECT_EQ(ProportionalSide(5000, 5000, 1), 5000);
  EXPECT_EQ(PresetSize(1, true, 1000, 500), (Size{800, 400}));
  EXPECT_EQ(PresetSize(1, false, 1000, 500), (Size{800, 600}));
  EXPECT_EQ(PresetSize(0, true, 3, 2), (Size{640, 427}));
  EXPECT_EQ(PresetSize(2, true, 5000, 1), (Size{1024, 1}));
  EXPECT_EQ(PresetSize(2, false, 5000, 1), (Size{1024, 768}));
}

TEST(PictureEditorRules, ReplaceTakesTheFirstFreeName) {
  std::set<std::string> files = {"D:\\p\\pic0.jpg", "D:\\p\\pic1.jpg", "D:\\p\\pic3.jpg"};
  auto exists = [&](const std::string& p) { return files.count(p) > 0; };
  EXPECT_EQ(FreePictureName("D:\\p\\", exists), "D:\\p\\pic2.jpg");
  EXPECT_EQ(FreePictureName("D:\\p\\", exists, 3), "D:\\p\\pic4.jpg");
  EXPECT_EQ(FreePictureName("E:\\", exists), "E:\\pic0.jpg");
}

TEST(PictureEditorRules, QuarterTurnsSwapTheSides) {
  Bitmap24 b(3, 2);  // a b c / d e f
  const uint8_t values[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, Rgb{values[y][x], 0, 0});
  const Bitmap24 cw = RotateClockwise(b), ccw = RotateCounterClockwise(b);
  ASSERT_EQ(cw.Width(), 2);
  ASSERT_EQ(cw.Height(), 3);
  // Clockwise: the top row is the former left column read from the bottom up.
  EXPECT_EQ(cw.Pixel(0, 0).b, 4);
  EXPECT_EQ(cw.Pixel(1, 0).b, 1);
  EXPECT_EQ(cw.Pixel(1, 2).b, 3);
  // Counter-clockwise: the former top-left pixel lands in the bottom-left corner.
  EXPECT_EQ(ccw.Pixel(0, 2).b, 1);
  EXPECT_EQ(ccw.Pixel(0, 0).b, 3);
}

}  // namespace
}  // namespace px
