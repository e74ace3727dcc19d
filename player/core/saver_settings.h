// What the screensaver and the lanternslide read from their command line and settings file.
#pragma once

#include <string>

#include "common/ini_file.h"
#include "common/package_records.h"

namespace px {

enum class SaverMode { kChangePassword = 0, kPreview = 1, kConfigure = 2, kShow = 3 };

// The mode a screensaver's first argument asks for.
SaverMode ParseSaverMode(const std::string& first_argument);

// The settings file of a program: its own path with the last three characters made "ini".
std::string SaverSettingsPath(const std::string& program_path);

struct SaverSettings {
  bool zoom = true;            // pictures at their own size (never fitted)
  bool use_desktop = true;     // the background is a copy of the screen at start
  int transition_step = 5;     // speed of the transitions, 1..10
  int time_step_seconds = 10;  // between pictures, at least 5
};

// The values a show starts with: from the settings file, or from the package where the
// file has no value. A transition step outside 1..10 is brought into that range.
SaverSettings ReadShowSettings(const IniFile& ini, const PackageOptions& options);

inline constexpr char kSaverSection[] = "Main";

}  // namespace px
