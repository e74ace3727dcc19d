// The six window-style player programs: what each one is made of. One player source
// serves them all; each program picks its row of this table.
#pragma once

#include <cstdint>

#include "common/package_file.h"
#include "imaging/bitmap24.h"

namespace px {

enum class PlayerBuild { kGazletQ3, kGazletQ2, kGazletQ, kGazletG, kGazletA, kGazletM };

// How the program's top-level window looks.
enum class FrameKind {
  kSkinned,        // borderless "MXS" popup that draws its skin; children inside it
  kPictureWindow,  // one captioned "MXS" window that is the picture window itself
  kToolbarFrame,   // captioned "MAINEX" frame holding the common-control toolbar and "MXS"
};

// Where the check marks of the commands live.
enum class CheckMenus {
  kShownAndPlainCopy,  // owner-drawn popup shown, plain copy read (the skinned builds)
  kPopupOnly,          // one plain popup
  kPopupAndOptionMenu, // the plain popup and the menu bar's Option menu
};

// What full screen hides.
enum class FullScreenKind {
  kSkinnedFrame,   // the frame covers the screen; the text toolbar and strip hide
  kStyleSwitch,    // the window becomes a popup covering the screen and back
  kStyleSwitchBareFrame,  // as kStyleSwitch, and the menu bar and toolbar go with it
  kStyleSwitchKeepPanel,  // as kStyleSwitch; the bottom panel stays
};

struct PlayerBuildTraits {
  PlayerBuild build;
  const char* program;     // file name without ".exe"
  int window_style;        // the authoring program's choice 0..5
  PackageLayout layout;    // how the package is found from the end of the file
  FrameKind frame;
  bool text_toolbar;       // "Left"
  bool thumbnail_strip;    // "Bottom"
  bool button_toolbar;     // the common-control toolbar (id 2008)
  bool menu_bar;           // "MAIN"
  bool tool_panel;         // "TOOLMXS" at the bottom of the frame
  bool owner_drawn_menu;   // the context menu is drawn by the program
  bool popup_effect_style; // the context menu holds the "Effect style" submenu
  bool keeps_frame_dc;     // the skinned frame keeps its device context for its lifetime
  CheckMenus check_menus;
  FullScreenKind full_screen;
  bool skinned_dialogs;    // the dialogs wear the skin; else their templates have captions
  const char* goto_title;  // fixed title of the skinned Goto dialog, or null for the count
};

const PlayerBuildTraits& TraitsOf(PlayerBuild build);
// The program of a window style 0..5; null for any other value.
const PlayerBuildTraits* TraitsForWindowStyle(int window_style);

// The window style kinds a captioned top-level window takes per `WindowMode`.
enum class WindowStyleKind {
  kOverlapped,           // caption, system menu, sizing border, minimise and maximise boxes
  kOverlappedMaximized,  // the same, shown maximised
  kPopup,                // full screen from the start
  kOverlappedFixed,      // without the sizing border and the maximise box
};
// Modes outside 0..5 are taken as mode 0.
WindowStyleKind StyleKindForMode(int32_t mode);

// ---- Child layouts of the captioned frames --------------------------------------------

// The full build: the toolbar lays itself out along the top; the picture window takes the
// rest of the client area, or all of it while the toolbar is hidden.
Rect ToolbarFramePictureRect(int client_width, int client_height, int toolbar_bottom, bool toolbar_visible);

// The quick build: the picture window above a band of kToolPanelHeight, the panel centred
// in that band, the toolbar inside the panel.
inline constexpr int kToolPanelWidth = 325;
inline constexpr int kToolPanelHeight = 30;
struct ToolPanelLayout {
  Rect picture, panel, toolbar;  // toolbar relative to the panel
};
ToolPanelLayout ComputeToolPanelLayout(int client_width, int client_height);

}  // namespace px
