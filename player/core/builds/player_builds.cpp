/*
 * A fixed table of six rows, one per PlayerBuild, records what each player program is made of: its
 * program name, window style, package layout, frame, child windows, menus and full-screen
 * behaviour. TraitsOf picks a row by the enum and TraitsForWindowStyle by the authoring program's
 * style number. The free functions map a window mode to a top-level style kind and place the
 * children of the two captioned frame kinds.
 */
#include "player/core/builds/player_builds.h"

#include <algorithm>
#include <array>

namespace px {
namespace {

using L = PackageLayout;
using F = FrameKind;
using C = CheckMenus;
using S = FullScreenKind;

// clang-format off
const std::array<PlayerBuildTraits, 6> kBuilds{{
  //  build                   program     style layout                   frame             left   bottom bar    menu   panel  owner  effect dc     checks                  full screen                  skin   goto
  {PlayerBuild::kGazletQ3, "GazletQ3", 5, L::kSkinnedWithThumbnails, F::kSkinned,       true,  true,  false, false, false, true,  true,  true,  C::kShownAndPlainCopy,  S::kSkinnedFrame,         true,  nullptr},
  {PlayerBuild::kGazletQ2, "GazletQ2", 4, L::kSkinned,               F::kSkinned,       true,  false, false, false, false, true,  true,  true,  C::kShownAndPlainCopy,  S::kSkinnedFrame,         true,  nullptr},
  {PlayerBuild::kGazletQ,  "GazletQ",  0, L::kSkinned,               F::kSkinned,       false, false, false, false, false, true,  true,  false, C::kShownAndPlainCopy,  S::kSkinnedFrame,         true,  "Goto Page     "},
  {PlayerBuild::kGazletG,  "GazletG",  3, L::kOptionsLast,           F::kPictureWindow, false, false, false, false, false, false, true,  true,  C::kPopupOnly,          S::kStyleSwitch,          false, nullptr},
  {PlayerBuild::kGazletA,  "GazletA",  2, L::kOptionsLast,           F::kToolbarFrame,  false, false, true,  true,  false, false, false, true,  C::kPopupAndOptionMenu, S::kStyleSwitchBareFrame, false, nullptr},
  {PlayerBuild::kGazletM,  "GazletM",  1, L::kOptionsLast,           F::kToolbarFrame,  false, false, true,  false, true,  false, true,  true,  C::kPopupOnly,          S::kStyleSwitchKeepPanel, false, nullptr},
}};
// clang-format on

}  // namespace

// The enum's value is the array index, so the rows must stay in enumerator order (kGazletQ3 at 0
// through kGazletM at 5), and `build` must be one of the six enumerators.
const PlayerBuildTraits& TraitsOf(PlayerBuild build) { return kBuilds[size_t(build)]; }

// Each style 0..5 appears in exactly one row, so a linear search finds at most one match; for
// example, 3 gives the GazletG row.
const PlayerBuildTraits* TraitsForWindowStyle(int window_style) {
  for (const PlayerBuildTraits& t : kBuilds)
    if (t.window_style == window_style) return &t;
  return nullptr;
}

// Any mode not named here, including negative or unknown values, falls to the plain overlapped
// kind.
WindowStyleKind StyleKindForMode(int32_t mode) {
  switch (mode) {
    case kModeMaximized: return WindowStyleKind::kOverlappedMaximized;
    case kModeFullScreen: return WindowStyleKind::kPopup;
    case kModeCentred: return WindowStyleKind::kOverlappedFixed;
    default: return WindowStyleKind::kOverlapped;
  }
}

Rect ToolbarFramePictureRect(int client_width, int client_height, int toolbar_bottom, bool toolbar_visible) {
  // The toolbar's bottom is held inside 0..client_height - 1 so that at least one row is left for
  // the picture; for example, a client of 800x600 with the toolbar ending at 40 gives {0, 40, 800,
  // 560}, or {0, 0, 800, 600} while the toolbar is hidden.
  const int top = toolbar_visible ? std::clamp(toolbar_bottom, 0, std::max(client_height - 1, 0)) : 0;
  // The max(…, 1) keeps a zero or negative client size from giving an empty picture window.
  return Rect{0, top, std::max(client_width, 1), std::max(client_height - top, 1)};
}

ToolPanelLayout ComputeToolPanelLayout(int client_width, int client_height) {
  ToolPanelLayout l;
  // For example, a 1000x600 client gives a 1000x570 picture, with the panel at x = (1000 - 325) /
  // 2 = 337, y = 570.
  l.picture = Rect{0, 0, std::max(client_width, 1), std::max(client_height - kToolPanelHeight, 1)};
  // Truncated toward zero: a frame narrower than the panel cuts it at both sides.
  l.panel = Rect{(client_width - kToolPanelWidth) / 2, client_height - kToolPanelHeight, kToolPanelWidth,
                 kToolPanelHeight};
  // The toolbar keeps the panel's full width, 3 pixels down from the panel's top and 24 high,
  // whatever size the frame has.
  l.toolbar = Rect{0, 3, kToolPanelWidth, 24};
  return l;
}

}  // namespace px
