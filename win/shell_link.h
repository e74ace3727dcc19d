// Shortcut files through the shell's link object.
#pragma once

#include <windows.h>

#include <string>

namespace px {

struct ShortcutSpec {
  std::string target;
  std::string arguments;
  std::string working_folder;  // empty: none
  std::string description;     // empty: none
  std::string icon_path;       // empty: the target's own icon
  int icon_index = 0;
  WORD hot_key = 0;            // 0: none
  int show_command = SW_SHOWNORMAL;
};

// Writes the shortcut at link_path (replacing one that is there). COM must be initialised
// on the calling thread. False with *error when the link could not be made or saved.
bool CreateShortcut(const std::string& link_path, const ShortcutSpec& spec, std::string* error);

}  // namespace px
