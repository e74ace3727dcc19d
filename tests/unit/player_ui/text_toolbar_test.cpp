/*
 * Pins the text toolbar's fixed item layout, what each item sends, its width and hover colour, and
 * the backdrop rectangle that lines the toolbar's pattern up with the picture window's.
 */
#include <gtest/gtest.h>

#include "player/core/commands/player_commands.h"
#include "player/core/commands/virtual_keys.h"
#include "player/core/toolbar/text_toolbar.h"

namespace px {
namespace {

// Items span x 15 to 109 and are 15 high from y 30, so y 45 to 49 is the gap before item 1 at 50.
// Right and bottom edges belong to no item.
TEST(TextToolbar, ItemRectanglesIncludeLeftAndTopEdgesOnly) {
  struct Case { int x, y, item; };
  const Case cases[] = {
      {15, 30, 0},   {109, 44, 0},  {110, 30, -1}, {14, 30, -1}, {50, 45, -1},  // Next
      {50, 50, 1},   {50, 229, -1}, {50, 224, 9},  {50, 225, -1}, {50, 240, 10},
      {50, 454, 19}, {50, 455, -1}, {50, 29, -1},  {50, 390, 17}, {50, 405, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolbarItemAt(c.x, c.y), c.item) << c.x << "," << c.y;
}

TEST(TextToolbar, GroupsAndWhatTheItemsSend) {
  // Tops run 30, 50 … 210, then jump to 240, 310 and 420, where items 10, 13 and 18 start the
  // later groups.
  const auto& items = ToolbarItems();
  // Steps of 20 with an extra 10 before the second, third and fourth groups.
  for (int i = 1; i < kToolbarItemCount; ++i) {
    const int step = (i == 10 || i == 13 || i == 18) ? 30 : 20;
    EXPECT_EQ(items[i].top - items[i - 1].top, step) << items[i].text;
  }
  EXPECT_STREQ(items[0].text, "Next");
  EXPECT_EQ(items[0].first.kind, ToolbarSend::kKey);
  EXPECT_EQ(items[0].first.value, vk::kSpace);
  EXPECT_EQ(items[1].first.value, vk::kBack);
  EXPECT_EQ(items[10].first.value, vk::kReturn);
  // "Size Switch" sends two commands in one click.
  EXPECT_STREQ(items[11].text, "Size Switch");
  EXPECT_EQ(items[11].first.value, kCmdAutosize);
  EXPECT_EQ(items[11].second.kind, ToolbarSend::kCommand);
  EXPECT_EQ(items[11].second.value, kCmdMoveImage);
  // Nine items redraw before sending, matching the texts ending in " ..." checked below.
  int dialogs = 0;
  for (const auto& item : items) {
    dialogs += item.redraw_before_sending;
    if (&item != &items[11]) {
      EXPECT_EQ(item.second.kind, ToolbarSend::kNothing) << item.text;
    }
    // Items ending in " ..." open a dialog and redraw themselves first.
    const std::string text = item.text;
    EXPECT_EQ(item.redraw_before_sending, text.size() > 4 && text.substr(text.size() - 4) == " ...") << text;
  }
  EXPECT_EQ(dialogs, 9);
}

TEST(TextToolbar, WidthAndHoverColour) {
  EXPECT_EQ(ToolbarWidthFor(6), 156);
  EXPECT_EQ(kToolbarInitialWidth, 130);
  struct Case { uint32_t text, hover; };
  // In these cases, colours whose three channels match hover in the fixed 0x0000FFFF. Any other
  // colour has each channel halved, rounding down, so 255 gives 127.
  const Case cases[] = {
      {0x00000000, 0x0000FFFF}, {0x00FFFFFF, 0x0000FFFF}, {0x00808080, 0x0000FFFF},
      {0x003364C8, 0x00193264},  // RGB(200, 100, 51) gives RGB(100, 50, 25)
      {0x00FF0000, 0x007F0000},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolbarHoverColour(c.text), c.hover) << std::hex << c.text;
}

TEST(TextToolbar, BackdropContinuesThePictureWindowsPattern) {
  // Rect is x, y, width, height. The backdrop starts one picture-window width (500) to the left
  // and spans that plus the toolbar's 130, so a pattern drawn from this origin continues across
  // the join.
  EXPECT_EQ(ToolbarBackdropArea(500, 130, 400), (Rect{-500, 0, 630, 400}));
}

}  // namespace
}  // namespace px
