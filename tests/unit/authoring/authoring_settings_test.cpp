/*
 * Settings are read from INI text against a 1024 by 768 screen, written back with
 * StoreAuthoringSettings into the same IniFile, and then read again. Keys the settings do not
 * carry must survive that write. Each value out of its range falls back to its own default, not
 * the whole file. A saved window place is brought back onto a given work area by BringOntoScreen,
 * and a background position is checked against the list length by ChooseBackground.
 */
#include "authoring/core/authoring_settings.h"

#include <gtest/gtest.h>

namespace px {
namespace {

// Every load in this file uses this screen, so the default window of 1006 by 728 at 9, 3 follows
// from these two numbers.
constexpr int kScreenW = 1024, kScreenH = 768;

// Each call parses into a fresh IniFile, so an empty string behaves as a missing file.
AuthoringSettings FromText(const std::string& text) {
  IniFile ini;
  ini.Parse(text);
  return LoadAuthoringSettings(ini, kScreenW, kScreenH);
}

TEST(AuthoringSettings, MissingFileGivesEveryDefault) {
  AuthoringSettings s = FromText("");
  EXPECT_TRUE(s.effects_on);
  EXPECT_TRUE(s.rim);
  EXPECT_EQ(s.effect_step, 5);
  EXPECT_EQ(s.effect_index, 0);
  EXPECT_FALSE(s.per_file_effects);
  EXPECT_FALSE(s.show_commentary);
  EXPECT_FALSE(s.report_view);
  EXPECT_EQ(s.author, "");
  EXPECT_FALSE(s.skin_on);
  EXPECT_FALSE(s.workspace_hidden);
  EXPECT_EQ(s.background_index, 0);
  EXPECT_EQ(s.toolbar_scheme, AuthoringSettings::kNoToolbarScheme);
  // Top 3, the screen less 18 and 40, centred on that width.
  EXPECT_EQ(s.window, (WindowBounds{9, 3, 1006, 728}));
}

TEST(AuthoringSettings, ShippedFileRoundTrips) {
  const std::string shipped =
      "[USE]\r\nst=3\r\nExe=5\r\nTxMode=1\r\ntb=1\r\nlv=1\r\n"
      "[WINDOWS]\r\nLeft=12\r\nTop=8\r\nWidth=1000\r\nHeight=710\r\n";
  IniFile ini;
  ini.Parse(shipped);
  AuthoringSettings s = LoadAuthoringSettings(ini, kScreenW, kScreenH);
  EXPECT_TRUE(s.per_file_effects);
  EXPECT_TRUE(s.report_view);
  EXPECT_EQ(s.toolbar_scheme, 1);
  EXPECT_EQ(s.window, (WindowBounds{12, 8, 1000, 710}));

  // The settings are stored into the same IniFile they were read from, so st and Exe are still
  // there to be checked and are not rebuilt from the struct.
  StoreAuthoringSettings(s, &ini);
  // The EXE options window's keys are written back as read; "icon" gets its default.
  EXPECT_EQ(ini.GetInt("USE", "st", 0), 3);
  EXPECT_EQ(ini.GetInt("USE", "Exe", 0), 5);
  EXPECT_EQ(ini.GetInt("USE", "icon", -1), 0);
  // Parsing ini.Text() again checks that the stored values survive a text round trip, not only the
  // IniFile in memory.
  IniFile again;
  again.Parse(ini.Text());
  AuthoringSettings r = LoadAuthoringSettings(again, kScreenW, kScreenH);
  EXPECT_EQ(r.window, s.window);
  EXPECT_EQ(r.per_file_effects, s.per_file_effects);
  EXPECT_EQ(r.effect_step, 5);
  EXPECT_TRUE(r.rim);
  EXPECT_EQ(again.GetInt("USE", "Skin", -1), 0);
  // With skin off, Skin is written as 0 and the File key is not written at all.
  EXPECT_FALSE(again.Has("USE", "File"));
}

TEST(AuthoringSettings, EveryValueRoundTrips) {
  AuthoringSettings s = DefaultAuthoringSettings(kScreenW, kScreenH);
  s.effects_on = false;
  s.rim = false;
  s.effect_step = 10;
  s.effect_index = 29;
  s.per_file_effects = true;
  s.show_commentary = true;
  s.report_view = true;
  s.author = "A. Painter";
  s.skin_on = true;
  s.skin_file = "C:\\Skins\\Blue.skin";
  s.workspace_hidden = true;
  s.background_index = 3;
  s.toolbar_scheme = 2;
  s.window = {40, 50, 800, 600};
  IniFile ini;
  StoreAuthoringSettings(s, &ini);
  AuthoringSettings r = FromText(ini.Text());
  EXPECT_EQ(r.effects_on, false);
  EXPECT_EQ(r.rim, false);
  EXPECT_EQ(r.effect_step, 10);
  EXPECT_EQ(r.effect_index, 29);
  EXPECT_TRUE(r.per_file_effects);
  EXPECT_TRUE(r.show_commentary);
  EXPECT_TRUE(r.report_view);
  EXPECT_EQ(r.author, "A. Painter");
  EXPECT_TRUE(r.skin_on);
  EXPECT_EQ(r.skin_file, "C:\\Skins\\Blue.skin");
  EXPECT_TRUE(r.workspace_hidden);
  EXPECT_EQ(r.background_index, 3);
  EXPECT_EQ(r.toolbar_scheme, 2);
  EXPECT_EQ(r.window, (WindowBounds{40, 50, 800, 600}));
}

struct RangeCase {
  const char* text;
  int step, index, bg;
};

// The cases bound TxStep to 1 through 10, so 0 and 11 give 5. TxIndex is bound to 0 through 29, so
// -1 and 30 give 0. A bg of -4 gives 0 while 7 is kept. A value that is text or empty gives the
// default.
TEST(AuthoringSettings, OutOfRangeValuesFallBackToDefaults) {
  const RangeCase cases[] = {
      {"[USE]\nTxStep=0\nTxIndex=-1\nbg=-4\n", 5, 0, 0},
      {"[USE]\nTxStep=11\nTxIndex=30\n", 5, 0, 0},
      {"[USE]\nTxStep=1\nTxIndex=29\nbg=7\n", 1, 29, 7},
      {"[USE]\nTxStep=ten\nTxIndex=\n", 5, 0, 0},
  };
  for (const auto& c : cases) {
    AuthoringSettings s = FromText(c.text);
    EXPECT_EQ(s.effect_step, c.step) << c.text;
    EXPECT_EQ(s.effect_index, c.index) << c.text;
    EXPECT_EQ(s.background_index, c.bg) << c.text;
  }
}

TEST(AuthoringSettings, WindowWithoutSizeKeepsTheDefaultSize) {
  // Left and top are taken as read, while a width of 0 and a height of -20 each keep the default
  // size.
  AuthoringSettings s = FromText("[WINDOWS]\nLeft=5\nTop=6\nWidth=0\nHeight=-20\n");
  EXPECT_EQ(s.window, (WindowBounds{5, 6, 1006, 728}));
}

TEST(AuthoringSettings, SkinFileIsReadOnlyWithSkinOn) {
  EXPECT_EQ(FromText("[USE]\nSkin=0\nFile=x.skin\n").skin_file, "");
  AuthoringSettings on = FromText("[USE]\nSkin=1\nFile=x.skin\n");
  EXPECT_TRUE(on.skin_on);
  EXPECT_EQ(on.skin_file, "x.skin");
}

TEST(AuthoringSettings, SavedPlaceOffTheScreenComesBackOntoIt) {
  // The work area is 740 high, so the bottom-edge case can be worked out from it.
  const WindowBounds screen{0, 0, 1024, 740};
  struct Case {
    WindowBounds saved, expected;
  } cases[] = {
      {{40, 50, 800, 600}, {40, 50, 800, 600}},        // inside: stays
      {{900, 600, 800, 600}, {900, 600, 800, 600}},    // partly outside, caption reachable: stays
      {{3000, 50, 800, 600}, {224, 50, 800, 600}},     // on a screen that is gone, to the right
      {{-2000, -900, 800, 600}, {0, 0, 800, 600}},     // above and left
      {{100, 735, 800, 600}, {100, 140, 800, 600}},    // caption below the work area
      {{-5000, 0, 4000, 3000}, {0, 0, 1024, 740}},     // larger than the screen: shrunk
  };
  // For the window off to the right, left becomes 1024 - 800 = 224. For the caption below the
  // area, top becomes 740 - 600 = 140. A window larger than the area is cut to 1024 by 740 and
  // placed at 0, 0.
  for (const Case& c : cases) {
    const WindowBounds got = BringOntoScreen(c.saved, screen);
    EXPECT_EQ(got, c.expected) << c.saved.left << "," << c.saved.top;
  }
}

TEST(AuthoringSettings, BackgroundPositionMustLieInsideTheList) {
  // A position is kept only from 0 to count - 1, so 3 of 3 and -1 both fall back to 0.
  EXPECT_EQ(ChooseBackground(2, 3), 2);
  EXPECT_EQ(ChooseBackground(3, 3), 0);
  EXPECT_EQ(ChooseBackground(-1, 3), 0);
  EXPECT_EQ(ChooseBackground(0, 1), 0);
}

}  // namespace
}  // namespace px
