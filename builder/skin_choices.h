// The skins offered for a skinned EXE package: the two built into the authoring program,
// then the user's skins listed in `skins.ini` in the program's skins folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ini_file.h"

namespace px {

struct SkinChoice {
  std::string name;  // as the list shows it
  int builtin = 0;   // 1 or 2 for the built-in skins, 0 for a skin of `skins.ini`
  // For a skin of `skins.ini`: its files (the folder joined with the names in the ini).
  std::string skin_path;
  std::string preview_path;
  std::string background_path;

  // The package carries the skin's own background picture in place of the chosen one.
  bool UsesOwnBackground(bool self_background_checked) const { return builtin == 0 && self_background_checked; }
};

// "Default" and "Smartness", then one "*Name*" entry for each section "Skin1".."SkinN" of
// the ini (N from "SkinsCount" in "Skins", 1 when missing) whose skin file and background
// file exist. `folder` ends with a path separator; `exists` tells whether a file exists.
std::vector<SkinChoice> ReadSkinChoices(const IniFile& ini, const std::string& folder,
                                        const std::function<bool(const std::string&)>& exists);

}  // namespace px
