/*
 * Checks the static trait table of the six player programs: lookup by window style and by build,
 * which windows and menus each program creates, and how placement modes map to window style kinds.
 * It also checks two layout helpers, one for the toolbar frame and one for the tool panel. All
 * lookups return entries of one table, so a test can compare addresses.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "player/core/builds/player_builds.h"

namespace px {
namespace {

// Each window style 0..5 has its own program, and the program knows the records that the
// package builder appends for that style.
TEST(PlayerBuilds, OneProgramPerWindowStyleWithItsPackageLayout) {
  struct Want {
    int style;
    std::string program;
    PackageLayout layout;
  };
  const Want wants[] = {{0, "GazletQ", PackageLayout::kSkinned},          {1, "GazletM", PackageLayout::kOptionsLast},
                        {2, "GazletA", PackageLayout::kOptionsLast},      {3, "GazletG", PackageLayout::kOptionsLast},
                        {4, "GazletQ2", PackageLayout::kSkinned},         {5, "GazletQ3", PackageLayout::kSkinnedWithThumbnails}};
  std::set<std::string> programs;
  for (const Want& w : wants) {
    // Styles 0..5 give an entry, and anything else gives nullptr. TraitsOf on the entry's own
    // build must return the same address, so both lookups read one table.
    const PlayerBuildTraits* t = TraitsForWindowStyle(w.style);
    ASSERT_NE(t, nullptr) << w.style;
    EXPECT_EQ(t->program, w.program);
    EXPECT_EQ(t->layout, w.layout) << w.program;
    EXPECT_EQ(&TraitsOf(t->build), t);
    programs.insert(t->program);
  }
  // Six distinct names prove that no two styles share a program.
  EXPECT_EQ(programs.size(), 6u);
  EXPECT_EQ(TraitsForWindowStyle(6), nullptr);
  EXPECT_EQ(TraitsForWindowStyle(-1), nullptr);
}

// The windows each program creates.
TEST(PlayerBuilds, WindowsOfEachProgram) {
  struct Want {
    PlayerBuild build;
    FrameKind frame;
    bool left, bottom, bar, menu, panel;
  };
  // Per build, the frame kind and the flags for the text toolbar, thumbnail strip, button toolbar,
  // menu bar and tool panel.
  const Want wants[] = {
      {PlayerBuild::kGazletQ3, FrameKind::kSkinned, true, true, false, false, false},
      {PlayerBuild::kGazletQ2, FrameKind::kSkinned, true, false, false, false, false},
      {PlayerBuild::kGazletQ, FrameKind::kSkinned, false, false, false, false, false},
      {PlayerBuild::kGazletG, FrameKind::kPictureWindow, false, false, false, false, false},
      {PlayerBuild::kGazletA, FrameKind::kToolbarFrame, false, false, true, true, false},
      {PlayerBuild::kGazletM, FrameKind::kToolbarFrame, false, false, true, false, true},
  };
  for (const Want& w : wants) {
    const PlayerBuildTraits& t = TraitsOf(w.build);
    SCOPED_TRACE(t.program);
    EXPECT_EQ(t.frame, w.frame);
    EXPECT_EQ(t.text_toolbar, w.left);
    EXPECT_EQ(t.thumbnail_strip, w.bottom);
    EXPECT_EQ(t.button_toolbar, w.bar);
    EXPECT_EQ(t.menu_bar, w.menu);
    EXPECT_EQ(t.tool_panel, w.panel);
    // Only the skinned programs draw their menu and dress their dialogs in the skin.
    EXPECT_EQ(t.owner_drawn_menu, w.frame == FrameKind::kSkinned);
    EXPECT_EQ(t.skinned_dialogs, w.frame == FrameKind::kSkinned);
  }
  // The full build's popup has no "Effect style": it lives in the menu bar's Option menu.
  EXPECT_FALSE(TraitsOf(PlayerBuild::kGazletA).popup_effect_style);
  // The full build checks items in both its popup and its Option menu, while GazletM has only the
  // popup.
  EXPECT_EQ(TraitsOf(PlayerBuild::kGazletA).check_menus, CheckMenus::kPopupAndOptionMenu);
  EXPECT_EQ(TraitsOf(PlayerBuild::kGazletM).check_menus, CheckMenus::kPopupOnly);
  EXPECT_STREQ(TraitsOf(PlayerBuild::kGazletQ).goto_title, "Goto Page     ");
  // GazletQ has a fixed, blank-padded goto title, and GazletQ2 has none, so callers must handle a
  // null pointer.
  EXPECT_EQ(TraitsOf(PlayerBuild::kGazletQ2).goto_title, nullptr);
}

// Only full screen gives a popup window, maximized and centred modes get their own overlapped
// kinds, and any unknown mode maps as mode 0 does.
TEST(PlayerBuilds, WindowStyleKindPerMode) {
  EXPECT_EQ(StyleKindForMode(kModeWorkArea), WindowStyleKind::kOverlapped);
  EXPECT_EQ(StyleKindForMode(kModeMaximized), WindowStyleKind::kOverlappedMaximized);
  EXPECT_EQ(StyleKindForMode(kModeRectangle), WindowStyleKind::kOverlapped);
  EXPECT_EQ(StyleKindForMode(kModeFullScreen), WindowStyleKind::kPopup);
  EXPECT_EQ(StyleKindForMode(kModeMargins), WindowStyleKind::kOverlapped);
  EXPECT_EQ(StyleKindForMode(kModeCentred), WindowStyleKind::kOverlappedFixed);
  // Unknown modes are mode 0.
  EXPECT_EQ(StyleKindForMode(6), WindowStyleKind::kOverlapped);
  EXPECT_EQ(StyleKindForMode(-3), WindowStyleKind::kOverlapped);
}

// The picture lies below a toolbar 26 pixels high (560 - 26 = 534). A client shorter than the
// toolbar still keeps a one-pixel picture, moved to the last row (y 19). A zero client gives a
// one-by-one rectangle at the origin.
TEST(ToolbarFrameLayout, PictureBelowTheToolbarOrOverTheWholeClient) {
  EXPECT_EQ(ToolbarFramePictureRect(800, 560, 26, true), (Rect{0, 26, 800, 534}));
  EXPECT_EQ(ToolbarFramePictureRect(800, 560, 26, false), (Rect{0, 0, 800, 560}));
  // A minimized frame (no client height) still gives the picture one pixel.
  EXPECT_EQ(ToolbarFramePictureRect(0, 0, 26, true), (Rect{0, 0, 1, 1}));
  EXPECT_EQ(ToolbarFramePictureRect(300, 20, 26, true), (Rect{0, 19, 300, 1}));
}

// The panel is 325 by 30, centred at the bottom with truncating division: (800 - 325) / 2 = 237,
// and (200 - 325) / 2 = -62. The picture takes the height above it but never less than 1, so a
// 10-pixel client puts the panel at y -20. The toolbar keeps one rectangle inside the panel for
// every size.
TEST(ToolPanelLayout, PanelCentredAtTheBottom) {
  struct Case {
    int w, h;
    Rect picture, panel;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 570}, {237, 570, 325, 30}},
      {1024, 768, {0, 0, 1024, 738}, {349, 738, 325, 30}},
      {326, 100, {0, 0, 326, 70}, {0, 70, 325, 30}},
      // Narrower than the panel: centred and cut off at both sides.
      {200, 100, {0, 0, 200, 70}, {-62, 70, 325, 30}},
      {20, 10, {0, 0, 20, 1}, {-152, -20, 325, 30}},
  };
  for (const Case& c : cases) {
    const ToolPanelLayout l = ComputeToolPanelLayout(c.w, c.h);
    EXPECT_EQ(l.picture, c.picture) << c.w << "x" << c.h;
    EXPECT_EQ(l.panel, c.panel) << c.w << "x" << c.h;
    EXPECT_EQ(l.toolbar, (Rect{0, 3, 325, 24}));
  }
}

}  // namespace
}  // namespace px
