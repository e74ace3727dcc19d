// What the screensaver and the lanternslide read from their command line and settings file.
#pragma once

#include <cstdint>
#include <string>

#include "common/ini_file.h"
#include "common/package_records.h"

namespace px {

enum class SaverMode { kChangePassword = 0, kPreview = 1, kConfigure = 2, kShow = 3 };

// The mode a screensaver's first argument asks for.
SaverMode ParseSaverMode(const std::string& first_argument);

// The settings file of a program: its own path with the last three characters made "ini".
std::string SaverSettingsPath(const std::string& program_path);

// The two programs that run the full-screen show read the same keys a little differently.
enum class ShowProgram {
  kScreensaver,   // TimeStep in seconds, desktop background by default
  kLanternslide,  // TimeStep in milliseconds, the package's background by default
};

// The shortest time between pictures, and the longest a window timer can wait.
constexpr uint32_t kShortestSlideIntervalMs = 5000;
constexpr uint32_t kLongestSlideIntervalMs = 0x7FFFFFFF;

struct SaverSettings {
  bool zoom = true;                 // pictures at their own size (never fitted)
  bool use_desktop = true;          // the background is a copy of the screen at start
  int transition_step = 5;          // speed of the transitions, at least 1
  uint32_t time_step_ms = 10000;    // between pictures, 5000 .. kLongestSlideIntervalMs
};

// The values a show starts with: from the settings file, or from the package where the file
// has no number for a key. Whatever either holds, the transition step is at least 1 (the
// transitions divide by it) and the interval is at least 5 s and fits a window timer.
SaverSettings ReadShowSettings(const IniFile& ini, const PackageOptions& options, ShowProgram program);

// The three settings of the screensaver's options dialog, as the file holds them: the
// dialog shows and writes what was typed, and only the show limits them.
struct SaverDialogSettings {
  bool use_desktop = true;
  int transition_step = 5;
  int time_step_seconds = 10;
};

// The dialog's values: a key without a number gives its default (1, 5, 10); "Desktop" is
// checked only for UseDeskBK=1.
SaverDialogSettings ReadDialogSettings(const IniFile& ini);
void WriteDialogSettings(const SaverDialogSettings& settings, IniFile* ini);

// A number typed into the dialog's edits, read as a signed integer: an optional sign and
// digits, blanks around them allowed; anything else gives 0. Values beyond the range of
// int are held at its ends.
int TypedSettingNumber(const std::string& text);

inline constexpr char kSaverSection[] = "Main";

}  // namespace px
