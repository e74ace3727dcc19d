// The command numbers that the players' and the viewer's menus, toolbars and keys send.
// The same number means the same command in every program.
#pragma once

namespace px {

enum PlayerCommand : int {
  kCmdSlide = 40001,
  kCmdOpen = 40002,  // the viewer's only
  kCmdReleaseCurrent = 40003,
  kCmdReleaseAll = 40004,
  kCmdAbout = 40005,
  kCmdHelp = 40006,
  kCmdAutosize = 40007,
  kCmdMoveImage = 40008,
  kCmdProperties = 40009,
  kCmdRim = 40010,
  kCmdShowCommentary = 40011,
  kCmdSetWallpaper = 40012,
  kCmdGoto = 40013,
  kCmdEffect = 40014,
  kCmdRotateCcw = 40015,
  kCmdRotateCw = 40016,
  kCmdRotate180 = 40017,
  kCmdRandomRotate = 40018,
  kCmdFullScreen = 40019,
  kCmdHighlight = 40020,
  kCmdAdjustColour = 40021,
  kCmdReload = 40022,
  kCmdFlip = 40023,  // left to right
  kCmdFlop = 40024,  // top to bottom
  kCmdNext = 40025,
  kCmdPrevious = 40026,
  kCmdInvert = 40027,
  kCmdMagnifier = 40028,
  kCmdSaveAs = 40029,
  kCmdFilter = 40030,
  kCmdResize20 = 40031,
  kCmdResize50 = 40032,
  kCmdResize75 = 40033,
  kCmdResize100 = 40034,
  kCmdResize120 = 40035,
  kCmdResize150 = 40036,
  kCmdResize200 = 40037,
  kCmdExit = 40038,
  kCmdPrint = 40039,
  kCmdOpenOtherFile = 40040,  // the viewer's only
  kCmdSlideEveryFiveSeconds = 40042,  // toolbar only
  kCmdZoomOut = 40043,                // toolbar only
  kCmdZoomIn = 40044,                 // toolbar only
  kCmdRegisterTypes = 40050,          // the viewer's only
  kCmdCancelTypes = 40051,            // the viewer's only
  kCmdEffectFirst = 40061,  // the effect-style items run to kCmdEffectLast
  kCmdEffectRandom = 40080,
  kCmdEffectOwn = 40085,    // each picture's own effect
  kCmdEffectLast = 40091,
  kCmdBackgroundColour = 40190,   // the viewer's only
  kCmdBackgroundPicture = 40191,  // the viewer's only
};

// Dialogs that keys open directly.
enum PlayerDialog : int {
  kDialogMagnifier = 102,
  kDialogAdjustColour = 134,
  kDialogAbout = 400,
  kDialogHelp = 500,
  kDialogReleaseAll = 600,
  kDialogGoto = 700,
  kDialogWallpaper = 900,
};

constexpr int kNoEffectStyle = -1000;

// The effect style an effect item selects (-1 own, 0 random, 1..29), or kNoEffectStyle.
int EffectStyleForCommand(int command);
// The effect item of a style, or 0 for a style without one.
int CommandForEffectStyle(int style);

}  // namespace px
