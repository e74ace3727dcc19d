/*
 * Lists the two built-in skins first, then one entry per ini section Skin1..SkinN. A section is
 * listed only when it names a skin and a background that both exist in the folder.
 */
#include "builder/skin_choices.h"

#include <algorithm>

namespace px {

std::vector<SkinChoice> ReadSkinChoices(const IniFile& ini, const std::string& folder,
                                        const std::function<bool(const std::string&)>& exists) {
  std::vector<SkinChoice> list(2);
  list[0].name = "Default";
  list[0].builtin = 1;
  list[1].name = "Smartness";
  list[1].builtin = 2;
  // A damaged count must not make the list walk through billions of empty sections.
  const int count = std::min(ini.GetInt("Skins", "SkinsCount", 1), 1000);
  for (int i = 1; i <= count; ++i) {
    const std::string section = "Skin" + std::to_string(i);
    const std::string skin = ini.GetString(section, "skin", ""), background = ini.GetString(section, "Bk", "");
    // Sections that lack either name are skipped without checking for files.
    if (skin.empty() || background.empty()) continue;
    SkinChoice c;
    c.name = "*" + ini.GetString(section, "Name", "") + "*";
    c.skin_path = folder + skin;
    c.preview_path = folder + ini.GetString(section, "Jpg", "");
    c.background_path = folder + background;
    // The preview file is not checked; only the skin and background must exist.
    if (exists(c.skin_path) && exists(c.background_path)) list.push_back(std::move(c));
  }
  return list;
}

}  // namespace px
