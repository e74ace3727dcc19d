/*
 * Pins the player's pure command helpers with table-driven cases: stepping back through the ring
 * of slide entries, the two-way mapping between effect styles and commands, the key map and
 * arrow-key panning, resize presets, print layout and menu item sizing. Each helper is called on
 * plain values or a small struct, and its result is compared field by field. The tables therefore
 * record the exact rounding and clamping each helper keeps. No test shares state with another.
 */
#include <gtest/gtest.h>

#include "player/core/commands/player_commands.h"
#include "player/core/commands/player_keys.h"
#include "player/core/commands/print_layout.h"
#include "player/core/commands/resize_presets.h"
#include "player/core/commands/virtual_keys.h"
#include "player/core/menus/menu_item_size.h"

namespace px {
namespace {

// With index 5 of 11 the screen shows entry 4, so the answer is 3; before entry 1 it wraps to
// count − 1. An index of 0 or less also gives the last entry, 10.
TEST(PreviousSlide, StepsBackAroundTheRing) {
  // index is the next entry to show, so the picture on screen is index - 1 (or the last).
  struct Case { int index, count, previous; };
  const Case cases[] = {
      {5, 11, 3},   {3, 11, 1},  // picture 2 on screen: back to 1
      {2, 11, 10},               // the first on screen: the last
      {1, 11, 9},                // the last on screen: the one before it
      {2, 3, 2}, {1, 3, 1},
      {2, 2, 1}, {1, 2, 1},      // a single picture shows itself again
      {0, 11, 10}, {-4, 11, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreviousSlideIndex(c.index, c.count), c.previous) << c.index << " of " << c.count;
}

// The result is index − 1, except that index 1 wraps to the last entry, count − 1.
TEST(PreviousSlide, TheEntryOnScreen) {
  EXPECT_EQ(CurrentPictureEntry(2, 11), 1);
  EXPECT_EQ(CurrentPictureEntry(1, 11), 10);
  EXPECT_EQ(CurrentPictureEntry(7, 11), 6);
}

TEST(EffectCommands, EveryStyleHasOneItemAndBack) {
  // Styles 1 to 19 map to 40061 to 40079; then 0, 20 to 23, −1 and 24 to 29 continue the run up to
  // 40091. Style 30 has no command.
  EXPECT_EQ(CommandForEffectStyle(1), 40061);
  EXPECT_EQ(CommandForEffectStyle(19), 40079);
  EXPECT_EQ(CommandForEffectStyle(0), 40080);
  EXPECT_EQ(CommandForEffectStyle(20), 40081);
  EXPECT_EQ(CommandForEffectStyle(23), 40084);
  EXPECT_EQ(CommandForEffectStyle(-1), 40085);
  EXPECT_EQ(CommandForEffectStyle(24), 40086);
  EXPECT_EQ(CommandForEffectStyle(29), 40091);
  EXPECT_EQ(CommandForEffectStyle(30), 0);
  // Walking five past each end of the effect range and mapping every command back to a style
  // checks the round trip both ways. The 19 + 1 + 4 + 1 + 6 styles make the expected 31.
  int items = 0;
  for (int command = kCmdEffectFirst - 5; command <= kCmdEffectLast + 5; ++command) {
    const int style = EffectStyleForCommand(command);
    if (style == kNoEffectStyle) continue;
    ++items;
    EXPECT_EQ(CommandForEffectStyle(style), command);
  }
  EXPECT_EQ(items, 31);
}

// Digit keys land in the effect range pinned above: 1 gives style 1's command, 0 style 0's and 3
// style 18's. Tilde gives style −1's command, and numpad plus shares B's. Pan keys carry their own
// key as the value, and I, C and F9 map to nothing.
TEST(PlayerKeys, KeyMap) {
  struct Case { int key; KeyAction action; int value; };
  const Case cases[] = {
      {vk::kBack, KeyAction::kPrevious, 0},           {vk::Letter('Z'), KeyAction::kPrevious, 0},
      {vk::kSpace, KeyAction::kNext, 0},              {vk::kReturn, KeyAction::kFullScreen, 0},
      {vk::kEscape, KeyAction::kEscape, 0},           {vk::kLeft, KeyAction::kPan, vk::kLeft},
      {vk::kPageDown, KeyAction::kPan, vk::kPageDown},
      {vk::Digit(0), KeyAction::kCommand, 40080},     {vk::Digit(1), KeyAction::kCommand, 40061},
      {vk::Digit(3), KeyAction::kCommand, 40078},     {vk::Digit(5), KeyAction::kCommand, 40076},
      {vk::Digit(9), KeyAction::kCommand, 40069},     {vk::kTilde, KeyAction::kCommand, 40085},
      {vk::Letter('A'), KeyAction::kCommand, 40004},  {vk::Letter('B'), KeyAction::kCommand, 40020},
      {vk::kAdd, KeyAction::kCommand, 40020},         {vk::kSubtract, KeyAction::kDarken, 0},
      {vk::Letter('L'), KeyAction::kCommand, 40015},  {vk::Letter('R'), KeyAction::kCommand, 40016},
      {vk::Letter('M'), KeyAction::kCommand, 40023},  {vk::Letter('N'), KeyAction::kCommand, 40024},
      {vk::Letter('S'), KeyAction::kCommand, 40003},  {vk::Letter('V'), KeyAction::kCommand, 40007},
      {vk::Letter('X'), KeyAction::kCommand, 40008},  {vk::Function(1), KeyAction::kDialog, 500},
      {vk::Function(2), KeyAction::kDialog, 400},     {vk::Function(3), KeyAction::kDialog, 700},
      {vk::Function(4), KeyAction::kMagnifier, 102},  {vk::Function(5), KeyAction::kCommand, 40022},
      {vk::Function(6), KeyAction::kDialog, 134},     {vk::Function(7), KeyAction::kDialog, 600},
      {vk::Function(8), KeyAction::kDialog, 900},     {vk::Letter('I'), KeyAction::kNone, 0},
      {vk::Function(9), KeyAction::kNone, 0},         {vk::Letter('C'), KeyAction::kNone, 0},
  };
  for (const Case& c : cases) {
    const PlayerKey k = MapPlayerKey(c.key);
    EXPECT_EQ(k.action, c.action) << c.key;
    EXPECT_EQ(k.value, c.value) << c.key;
  }
}

// Offsets run from 0 down to minus the overflow, −30 across and −20 down. Left and Up step by 2
// toward the negative end, Right and Down by 2 back toward 0, and Home and PageUp return to 0. A
// view that cannot scroll, or a key that does not pan, leaves both offsets alone.
TEST(PlayerKeys, PanningStaysWithinTheOverflow) {
  struct Case { int key; bool scrollable; int x0, y0; int new_x0, new_y0; };
  // The picture overflows by 30 x 20.
  const Case cases[] = {
      {vk::kPageUp, true, 0, -8, 0, 0},       {vk::kPageUp, true, 0, 0, 0, 0},
      {vk::kPageDown, true, 0, 0, 0, -20},    {vk::kPageDown, true, 0, -2, 0, -2},
      {vk::kHome, true, -6, 0, 0, 0},         {vk::kEnd, true, 0, 0, -30, 0},
      {vk::kEnd, true, -4, 0, -4, 0},
      {vk::kLeft, true, 0, 0, -2, 0},         {vk::kLeft, true, -30, 0, -30, 0},
      {vk::kLeft, true, -29, 0, -31, 0},      // one step may pass the edge by one
      {vk::kRight, true, -2, 0, 0, 0},        {vk::kRight, true, 0, 0, 0, 0},
      {vk::kUp, true, 0, -18, 0, -20},        {vk::kUp, true, 0, -20, 0, -20},
      {vk::kDown, true, 0, -20, 0, -18},      {vk::kDown, true, 0, 0, 0, 0},
      {vk::kLeft, false, 0, 0, 0, 0},         {vk::kSpace, true, -2, -2, -2, -2},
  };
  for (const Case& c : cases) {
    PanState pan{c.scrollable, c.x0, c.y0, 30, 20};
    const bool changed = ApplyPanKey(c.key, &pan);
    EXPECT_EQ(pan.x0, c.new_x0) << c.key << " at " << c.x0 << "," << c.y0;
    EXPECT_EQ(pan.y0, c.new_y0) << c.key << " at " << c.x0 << "," << c.y0;
    // The return value reports exactly whether either offset moved.
    EXPECT_EQ(changed, c.new_x0 != c.x0 || c.new_y0 != c.y0);
  }
}

// Taking 120% of 150×101 gives a height of 121 (121.2 exactly). The width follows the aspect
// ratio: 121 × 150 / 101 = 179.7, which becomes 180.
TEST(ResizePresets, HeightsByTheMenuAndWidthsByTheRatio) {
  struct Case { int command, w, h; bool scaled; int new_w, new_h; };
  const Case cases[] = {
      {kCmdResize20, 640, 480, true, 128, 96},   {kCmdResize50, 640, 480, true, 320, 240},
      {kCmdResize75, 640, 481, true, 479, 360},  // (481 / 4) * 3; 360 / 481 * 640 = 479.002
      {kCmdResize100, 640, 480, false, 640, 480}, {kCmdResize120, 150, 101, true, 180, 121},
      {kCmdResize150, 640, 480, true, 960, 720}, {kCmdResize200, 333, 100, true, 666, 200},
      {kCmdResize20, 10, 4, true, 1, 1},         // 4 / 5 = 0 would leave no picture
      {kCmdResize50, 3, 2, true, 2, 1},          // 1.5 rounds to even
  };
  for (const Case& c : cases) {
    ResizeTarget t;
    ASSERT_TRUE(ResizePreset(c.command, c.w, c.h, &t)) << c.command;
    EXPECT_EQ(t.scaled, c.scaled) << c.command;
    EXPECT_EQ(t.width, c.new_w) << c.command << " " << c.w << "x" << c.h;
    EXPECT_EQ(t.height, c.new_h) << c.command << " " << c.w << "x" << c.h;
  }
  ResizeTarget t;
  // For command 40038 ResizePreset returns false, so callers must check the result before using
  // the target.
  EXPECT_FALSE(ResizePreset(40038, 10, 10, &t));
}

// On a 4800-dot page at 600 dots per inch, the picture starts half an inch in (300) and one inch
// down (600). It spans the page width less one inch, 4200, and the height keeps the ratio: 4200 ×
// 300 / 400 = 3150. A page narrower than that inch, or a picture with zero width or height, is
// refused.
TEST(PrintLayout, FitsThePageWidthLessOneInch) {
  PrintLayout layout;
  ASSERT_TRUE(ComputePrintLayout(4800, 600, 600, 400, 300, &layout));
  EXPECT_EQ(layout.left, 300);
  EXPECT_EQ(layout.top, 600);
  EXPECT_EQ(layout.width, 4200);
  EXPECT_EQ(layout.height, 3150);
  // At 300 dots per inch: 4961 − 300 = 4661 wide, and 4661 × 2 / 3 = 3107.33 high, kept as 3107.
  ASSERT_TRUE(ComputePrintLayout(4961, 300, 300, 3, 2, &layout));
  EXPECT_EQ(layout.width, 4661);
  EXPECT_EQ(layout.height, 3107);  // 3107.33
  EXPECT_EQ(layout.draw_width, 4661);  // fit paper: drawn at the scaled size
  EXPECT_EQ(layout.draw_height, 3107);
  EXPECT_FALSE(ComputePrintLayout(500, 600, 600, 400, 300, &layout));
  EXPECT_FALSE(ComputePrintLayout(4800, 600, 600, 0, 300, &layout));
  EXPECT_FALSE(ComputePrintLayout(4800, 600, 600, 400, 0, &layout));
}

TEST(PrintLayout, OriginalSizeDrawsOnePrinterPixelPerPicturePixel) {
  PrintLayout layout;
  // kOriginalSize changes only the drawn size, which becomes the picture's own 400 × 300.
  ASSERT_TRUE(ComputePrintLayout(4800, 600, 600, 400, 300, &layout, PrintMode::kOriginalSize));
  EXPECT_EQ(layout.left, 300);
  EXPECT_EQ(layout.top, 600);
  EXPECT_EQ(layout.width, 4200);  // the declared page bounds stay those of fit paper
  EXPECT_EQ(layout.height, 3150);
  EXPECT_EQ(layout.draw_width, 400);
  EXPECT_EQ(layout.draw_height, 300);
  // A wide strip whose scaled height rounds to 0 still prints one row.
  ASSERT_TRUE(ComputePrintLayout(4800, 600, 600, 60000, 2, &layout));
  EXPECT_EQ(layout.height, 1);
  EXPECT_EQ(layout.draw_height, 1);
}

TEST(MenuItems, SizesFromTheWidthOfA) {
  // Command 40015 with these arguments measures 206 by 19. Command 0 with width 0 gives width 0
  // and height 9, although 19 is passed.
  MenuItemSize s = MeasureMenuItemSize(40015, 20, 7, 13, 19);
  EXPECT_EQ(s.width, 206);
  EXPECT_EQ(s.height, 19);
  s = MeasureMenuItemSize(0, 0, 7, 13, 19);
  EXPECT_EQ(s.width, 0);
  EXPECT_EQ(s.height, 9);
}

}  // namespace
}  // namespace px
