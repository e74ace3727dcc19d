#include "player/core/saver_settings.h"

#include <algorithm>
#include <cctype>

namespace px {

SaverMode ParseSaverMode(const std::string& argument) {
  std::string p;
  for (char c : argument) p += char(std::toupper(static_cast<unsigned char>(c)));
  auto starts = [&](char letter) {
    return (!p.empty() && p[0] == letter) ||
           (p.size() >= 2 && (p[0] == '/' || p[0] == '-') && p[1] == letter);
  };
  SaverMode mode = SaverMode::kShow;
  // Each test overrides the ones before it.
  if (starts('A')) mode = SaverMode::kChangePassword;
  if (starts('P')) mode = SaverMode::kPreview;
  if (starts('C') || p.empty()) mode = SaverMode::kConfigure;
  return mode;
}

std::string SaverSettingsPath(const std::string& program_path) {
  if (program_path.size() < 3) return program_path + "ini";
  return program_path.substr(0, program_path.size() - 3) + "ini";
}

SaverSettings ReadShowSettings(const IniFile& ini, const PackageOptions& options) {
  SaverSettings s;
  s.zoom = ini.GetInt(kSaverSection, "Zoom", 1) != 0;
  s.use_desktop = ini.GetInt(kSaverSection, "UseDeskBK", 1) != 0;
  s.transition_step = std::clamp(ini.GetInt(kSaverSection, "TxStep", options.effect_step), 1, 10);
  s.time_step_seconds = std::max(ini.GetInt(kSaverSection, "TimeStep", options.slide_interval_ms / 1000), 5);
  return s;
}

}  // namespace px
