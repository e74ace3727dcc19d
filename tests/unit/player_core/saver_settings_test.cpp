#include <gtest/gtest.h>

#include "player/core/saver_settings.h"

namespace px {
namespace {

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

TEST(SaverSettings, FileValuesPackageDefaultsAndLimits) {
  PackageOptions o;
  o.effect_step = 3;
  o.slide_interval_ms = 8000;
  IniFile none;
  SaverSettings d = ReadShowSettings(none, o);
  EXPECT_TRUE(d.zoom);
  EXPECT_TRUE(d.use_desktop);
  EXPECT_EQ(d.transition_step, 3);
  EXPECT_EQ(d.time_step_seconds, 8);

  IniFile ini;
  ini.Parse("[Main]\nZoom=0\nUseDeskBK=0\nTxStep=0\nTimeStep=2\n");
  SaverSettings s = ReadShowSettings(ini, o);
  EXPECT_FALSE(s.zoom);
  EXPECT_FALSE(s.use_desktop);
  EXPECT_EQ(s.transition_step, 1);   // 0 would divide by zero in the transitions
  EXPECT_EQ(s.time_step_seconds, 5);
  ini.Parse("[Main]\nTxStep=99\n");
  EXPECT_EQ(ReadShowSettings(ini, o).transition_step, 10);
}

TEST(SaverSettings, PathBesideTheProgram) {
  EXPECT_EQ(SaverSettingsPath("C:\\x\\Show.scr"), "C:\\x\\Show.ini");
  EXPECT_EQ(SaverSettingsPath("C:\\x\\Slide.exe"), "C:\\x\\Slide.ini");
}

}  // namespace
}  // namespace px
