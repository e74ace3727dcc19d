/*
 * Tests the screensaver and lanternslide settings: the run mode taken from the first command-line
 * argument, the show settings read from an INI file with package fallbacks and limits, the
 * dialog's raw read and write of the same keys, typed-number parsing, and the settings file's
 * path. Each test builds its own IniFile and PackageOptions, so no state carries between cases.
 */
#include <gtest/gtest.h>

#include <climits>

#include "player/core/saver_settings.h"

namespace px {
namespace {

// An optional "/" or "-" is skipped, and the letter is matched in either case. C or an empty
// argument configures, P previews, A changes the password, and any other letter, such as X, shows.
TEST(SaverMode, FirstArgumentDecides) {
  struct Case {
    const char* arg;
    SaverMode want;
  } cases[] = {
      {"/s", SaverMode::kShow},        {"/S", SaverMode::kShow},
      {"S", SaverMode::kShow},         {"X", SaverMode::kShow},
      {"/c:1234", SaverMode::kConfigure}, {"", SaverMode::kConfigure},
      {"-C", SaverMode::kConfigure},   {"c", SaverMode::kConfigure},
      {"/p", SaverMode::kPreview},     {"P", SaverMode::kPreview},
      {"/a", SaverMode::kChangePassword}, {"-A", SaverMode::kChangePassword},
      {"/x", SaverMode::kShow},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSaverMode(c.arg), c.want) << c.arg;
}

// The package's values stand in for missing keys; no file or package value can give the
// show a step below 1 or an interval below 5 s or beyond what a window timer can wait.
TEST(SaverSettings, ShowValuesFromFileAndPackageWithinLimits) {
  struct Case {
    const char* ini;  // the file's text; nullptr for no file
    int package_step, package_interval_ms;
    ShowProgram program;
    int want_step;
    uint32_t want_ms;
  };
  constexpr auto S = ShowProgram::kScreensaver;
  constexpr auto L = ShowProgram::kLanternslide;
  // For the screensaver, TimeStep is in seconds and the package interval is cut to whole seconds
  // (8700 becomes 8000); the lanternslide keeps milliseconds. Text that is not a number, or is
  // empty, falls back to the package value, while zero or negative values rise to step 1 and 5000
  // ms. The step is capped at 255. 4294968 s times 1000 passes 32 bits, so it is capped at
  // kLongestSlideIntervalMs. INT_MAX ms becomes 2147483000.
  const Case cases[] = {
      // Missing file or keys: the package's step and interval (seconds for the screensaver).
      {nullptr, 3, 8000, S, 3, 8000},
      {nullptr, 3, 8000, L, 3, 8000},
      {"[Main]\n", 3, 8700, S, 3, 8000},
      {nullptr, 3, 8700, L, 3, 8700},
      // Zero, negative and not-a-number values.
      {"[Main]\nTxStep=0\nTimeStep=0\n", 3, 8000, S, 1, 5000},
      {"[Main]\nTxStep=0\nTimeStep=0\n", 3, 8000, L, 1, 5000},
      {"[Main]\nTxStep=-4\nTimeStep=-20\n", 3, 8000, S, 1, 5000},
      {"[Main]\nTxStep=-4\nTimeStep=-20000\n", 3, 8000, L, 1, 5000},
      {"[Main]\nTxStep=fast\nTimeStep=soon\n", 3, 8000, S, 3, 8000},
      {"[Main]\nTxStep=fast\nTimeStep=soon\n", 3, 8000, L, 3, 8000},
      {"[Main]\nTxStep=\nTimeStep=\n", 3, 8000, L, 3, 8000},
      {nullptr, 0, 0, S, 1, 5000},
      {nullptr, -7, -3000, L, 1, 5000},
      // Below the shortest interval.
      {"[Main]\nTimeStep=2\n", 3, 8000, S, 3, 5000},
      {"[Main]\nTimeStep=4999\n", 3, 8000, L, 3, 5000},
      // Ordinary and large values: a typed step of 25 runs at 25; seconds never overflow.
      {"[Main]\nTxStep=25\nTimeStep=12\n", 3, 8000, S, 25, 12000},
      {"[Main]\nTxStep=7\nTimeStep=12345\n", 3, 8000, L, 7, 12345},
      {"[Main]\nTimeStep=4294968\n", 3, 8000, S, 3, kLongestSlideIntervalMs},
      {"[Main]\nTxStep=99999999999\nTimeStep=99999999999\n", 3, 8000, S, 255, kLongestSlideIntervalMs},
      {"[Main]\nTimeStep=99999999999\n", 3, 8000, L, 3, kLongestSlideIntervalMs},
      {nullptr, 3, INT_MAX, S, 3, 2147483000},
  };
  // Each case parses into a fresh IniFile; a null text leaves it empty, as if no file existed.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ini ? c.ini : "(no file)") + (c.program == S ? " saver" : " lanternslide"));
    PackageOptions o;
    o.effect_step = c.package_step;
    o.slide_interval_ms = c.package_interval_ms;
    IniFile ini;
    if (c.ini) ini.Parse(c.ini);
    const SaverSettings s = ReadShowSettings(ini, o, c.program);
    EXPECT_EQ(s.transition_step, c.want_step);
    EXPECT_EQ(s.time_step_ms, c.want_ms);
  }
}

// Zoom defaults on for both programs, but the desktop background defaults on only for the
// screensaver. Values in the file override either default.
TEST(SaverSettings, FlagsAndTheirDefaultsPerProgram) {
  PackageOptions o;
  IniFile none;
  EXPECT_TRUE(ReadShowSettings(none, o, ShowProgram::kScreensaver).zoom);
  EXPECT_TRUE(ReadShowSettings(none, o, ShowProgram::kScreensaver).use_desktop);
  EXPECT_TRUE(ReadShowSettings(none, o, ShowProgram::kLanternslide).zoom);
  EXPECT_FALSE(ReadShowSettings(none, o, ShowProgram::kLanternslide).use_desktop);
  IniFile ini;
  ini.Parse("[Main]\nZoom=0\nUseDeskBK=1\n");
  EXPECT_FALSE(ReadShowSettings(ini, o, ShowProgram::kLanternslide).zoom);
  EXPECT_TRUE(ReadShowSettings(ini, o, ShowProgram::kLanternslide).use_desktop);
  ini.Parse("[Main]\nUseDeskBK=0\n");
  EXPECT_FALSE(ReadShowSettings(ini, o, ShowProgram::kScreensaver).use_desktop);
}

// The dialog shows what the file holds, limits nothing, and writes the typed values back.
TEST(SaverSettings, DialogReadsAndWritesTheValuesUnchanged) {
  struct Case {
    const char* ini;
    bool desktop;
    int step, seconds;
  };
  // Absent or unparsable keys give the dialog's defaults (desktop on, step 5, 10 seconds), while
  // zero and negative values pass through unchanged. UseDeskBK=2 reads as off.
  const Case cases[] = {
      {nullptr, true, 5, 10},
      {"[Main]\nUseDeskBK=0\nTxStep=25\nTimeStep=2\n", false, 25, 2},
      {"[Main]\nUseDeskBK=2\nTxStep=0\nTimeStep=-3\n", false, 0, -3},
      {"[Main]\nUseDeskBK=x\nTxStep=x\nTimeStep=x\n", true, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "(no file)");
    IniFile ini;
    if (c.ini) ini.Parse(c.ini);
    const SaverDialogSettings s = ReadDialogSettings(ini);
    EXPECT_EQ(s.use_desktop, c.desktop);
    EXPECT_EQ(s.transition_step, c.step);
    EXPECT_EQ(s.time_step_seconds, c.seconds);
  }
  IniFile ini;
  // Writing must keep other sections and comments, and add the Main keys with the exact typed
  // values, including a time of 0.
  ini.Parse("; kept\n[Other]\nA=1\n");
  WriteDialogSettings(SaverDialogSettings{false, 25, 0}, &ini);
  EXPECT_EQ(ini.GetString("Other", "A", ""), "1");
  EXPECT_EQ(ini.GetString("Main", "UseDeskBK", ""), "0");
  EXPECT_EQ(ini.GetString("Main", "TxStep", ""), "25");
  EXPECT_EQ(ini.GetString("Main", "TimeStep", ""), "0");
}

// Blanks around the number are allowed, any trailing junk gives 0, and out-of-range values
// saturate to INT_MAX or INT_MIN instead of wrapping.
TEST(SaverSettings, TypedNumbers) {
  struct Case {
    const char* text;
    int want;
  } cases[] = {
      {"25", 25},   {" 7 ", 7},   {"-3", -3},  {"+4", 4},        {"", 0},
      {"abc", 0},   {"12abc", 0}, {"-", 0},    {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},  {"0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedSettingNumber(c.text), c.want) << c.text;
}

// Replaces the program's extension, .scr or .exe, with .ini in the same folder.
TEST(SaverSettings, PathBesideTheProgram) {
  EXPECT_EQ(SaverSettingsPath("C:\\x\\Show.scr"), "C:\\x\\Show.ini");
  EXPECT_EQ(SaverSettingsPath("C:\\x\\Slide.exe"), "C:\\x\\Slide.ini");
}

}  // namespace
}  // namespace px
