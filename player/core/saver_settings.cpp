/*
 * Reads the screensaver's command-line mode, the settings-file path and the stored values.
 * ParseSaverMode and SaverSettingsPath work on strings alone. ReadShowSettings takes each key from
 * the Main section, falls back to the package's value and bounds the result. ReadDialogSettings
 * and WriteDialogSettings pass the dialog's three values through unchanged, and TypedSettingNumber
 * turns the edit text into the number that is written.
 */
#include "player/core/saver_settings.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "player/core/transitions/effect_selection.h"

namespace px {

SaverMode ParseSaverMode(const std::string& argument) {
  std::string p;
  // Upper-casing lets "/p", "-P" and "p" match alike.
  for (char c : argument) p += char(std::toupper(static_cast<unsigned char>(c)));
  auto starts = [&](char letter) {
    return (!p.empty() && p[0] == letter) ||
           (p.size() >= 2 && (p[0] == '/' || p[0] == '-') && p[1] == letter);
  };
  SaverMode mode = SaverMode::kShow;
  // Each test overrides the ones before it.
  if (starts('A')) mode = SaverMode::kChangePassword;
  if (starts('P')) mode = SaverMode::kPreview;
  // An argument with no letters opens the configure dialog; "/c:1234" also gives kConfigure, since
  // only the first letter after an optional slash or dash is checked.
  if (starts('C') || p.empty()) mode = SaverMode::kConfigure;
  return mode;
}

std::string SaverSettingsPath(const std::string& program_path) {
  // E.g. "C:\show.scr" becomes "C:\show.ini"; a path shorter than three characters just gets "ini"
  // appended.
  if (program_path.size() < 3) return program_path + "ini";
  return program_path.substr(0, program_path.size() - 3) + "ini";
}

namespace {

uint32_t LimitInterval(int64_t ms) {
  return uint32_t(std::clamp<int64_t>(ms, kShortestSlideIntervalMs, kLongestSlideIntervalMs));
}

}  // namespace

SaverSettings ReadShowSettings(const IniFile& ini, const PackageOptions& options, ShowProgram program) {
  const bool saver = program == ShowProgram::kScreensaver;
  SaverSettings s;
  s.zoom = ini.GetInt(kSaverSection, "Zoom", 1) != 0;
  s.use_desktop = ini.GetInt(kSaverSection, "UseDeskBK", saver ? 1 : 0) != 0;
  // The same bounds the transitions themselves keep: a step of 25 runs at 25.
  s.transition_step = ClampEffectSpeed(ini.GetInt(kSaverSection, "TxStep", options.effect_step));
  if (saver) {
    const int seconds = ini.GetInt(kSaverSection, "TimeStep", options.slide_interval_ms / 1000);
    // The product is formed in 64 bits so a huge seconds value cannot overflow; e.g. TimeStep=3
    // gives 3000 ms, which is raised to 5000.
    s.time_step_ms = LimitInterval(int64_t(seconds) * 1000);
  } else {
    // The lanternslide reads milliseconds directly, with the same bounds.
    s.time_step_ms = LimitInterval(ini.GetInt(kSaverSection, "TimeStep", options.slide_interval_ms));
  }
  return s;
}

SaverDialogSettings ReadDialogSettings(const IniFile& ini) {
  SaverDialogSettings s;
  // Only exactly 1 checks the box; 2 leaves it unchecked, while ReadShowSettings treats any
  // nonzero value as true.
  s.use_desktop = ini.GetInt(kSaverSection, "UseDeskBK", 1) == 1;
  s.transition_step = ini.GetInt(kSaverSection, "TxStep", 5);
  s.time_step_seconds = ini.GetInt(kSaverSection, "TimeStep", 10);
  return s;
}

void WriteDialogSettings(const SaverDialogSettings& s, IniFile* ini) {
  ini->SetInt(kSaverSection, "UseDeskBK", s.use_desktop ? 1 : 0);
  ini->SetInt(kSaverSection, "TxStep", s.transition_step);
  ini->SetInt(kSaverSection, "TimeStep", s.time_step_seconds);
}

int TypedSettingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t digits = i;
  int64_t n = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    n = std::min<int64_t>(n * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
  // No digits after the optional sign, as in "", "-" or " x", gives 0.
  if (i == digits) return 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Trailing characters other than blanks, as in "12a", give 0.
  if (i != text.size()) return 0;
  return int(std::clamp<int64_t>(negative ? -n : n, INT_MIN, INT_MAX));
}

}  // namespace px
