/*
 * Static layout of the text toolbar, with its hit testing and colours. Each item is a 15-pixel row
 * at a fixed top, 20 pixels apart within a group, and a click sends the item's first action and
 * then its second.
 */
#include "player/core/toolbar/text_toolbar.h"

#include "player/core/commands/player_commands.h"
#include "player/core/commands/virtual_keys.h"

namespace px {
namespace {

constexpr ToolbarSend Key(int vk) { return ToolbarSend{ToolbarSend::kKey, vk}; }
constexpr ToolbarSend Command(int id) { return ToolbarSend{ToolbarSend::kCommand, id}; }
constexpr ToolbarSend None() { return ToolbarSend{}; }

// Four groups: moving and turning, viewing, output, help.
constexpr std::array<ToolbarItem, kToolbarItemCount> kItems = {{
    {"Next", 30, Key(vk::kSpace), None(), false},
    {"Previous", 50, Key(vk::kBack), None(), false},
    {"Goto ...", 70, Command(kCmdGoto), None(), true},
    {"Rotate CCW 90", 90, Command(kCmdRotateCcw), None(), false},
    {"Rotate CW 90", 110, Command(kCmdRotateCw), None(), false},
    {"Random Rotate ...", 130, Command(kCmdRandomRotate), None(), true},
    {"Flip", 150, Command(kCmdFlip), None(), false},
    {"Flop", 170, Command(kCmdFlop), None(), false},
    {"Invert", 190, Command(kCmdInvert), None(), false},
    {"Highlight", 210, Command(kCmdHighlight), None(), false},
    {"Full Screen", 240, Key(vk::kReturn), None(), false},
    {"Size Switch", 260, Command(kCmdAutosize), Command(kCmdMoveImage), false},
    {"Effect Switch", 280, Command(kCmdEffect), None(), false},
    {"Print Image ...", 310, Command(kCmdPrint), None(), true},
    {"Set Wallpaper ...", 330, Command(kCmdSetWallpaper), None(), true},
    {"Release All ...", 350, Command(kCmdReleaseAll), None(), true},
    {"Release Currently ...", 370, Command(kCmdReleaseCurrent), None(), true},
    {"Save As ...", 390, Command(kCmdSaveAs), None(), true},
    {"Help ...", 420, Command(kCmdHelp), None(), true},
    {"About ...", 440, Command(kCmdAbout), None(), true},
}};

}  // namespace

const std::array<ToolbarItem, kToolbarItemCount>& ToolbarItems() { return kItems; }

int ToolbarItemAt(int x, int y) {
  if (x < kToolbarItemLeft || x >= kToolbarItemRight) return -1;
  for (int i = 0; i < kToolbarItemCount; ++i)
    if (y >= kItems[i].top && y < kItems[i].top + kToolbarItemHeight) return i;
  return -1;
}

// E.g. an average width of 6 gives 6 * 21 + 30 = 156.
int ToolbarWidthFor(int average_char_width) { return average_char_width * 21 + 30; }

uint32_t ToolbarHoverColour(uint32_t c) {
  const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  // 0x0000FFFF has red and green full in the 0x00BBGGRR layout.
  if (r == g && g == b) return 0x0000FFFF;  // yellow
  // E.g. blue 0x00FF0000 becomes 0x007F0000.
  return (r >> 1) | (g >> 1) << 8 | (b >> 1) << 16;
}

Rect ToolbarBackdropArea(int picture_width, int toolbar_width, int toolbar_height) {
  // The area reaches back to the picture window's origin, so tiling started at its left corner
  // lines up; e.g. a picture 640 wide and a toolbar 156 wide give x -640 and width 796.
  return Rect{-picture_width, 0, picture_width + toolbar_width, toolbar_height};
}

}  // namespace px
