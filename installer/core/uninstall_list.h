// The uninstaller's list file "uninst.dat" (ini text): the uninstall key's name, the desktop
// shortcut and Start-menu group, and the folders and files of the install folder to remove.
#pragma once

#include <string>
#include <vector>

#include "common/windows_names.h"

namespace px {

struct UninstallList {
  std::string reg_name;           // sub-key of the system's uninstall key; empty = none
  std::string desktop_link;       // desktop shortcut name without ".lnk"; empty = none
  std::string group;              // Start-menu programs sub-folder; empty = none
  std::vector<std::string> dirs;  // relative to the install folder, removed with their contents
  std::vector<std::string> files;  // relative to the install folder
};

// More entries of one kind than a list may hold; a larger count marks a damaged list.
constexpr int kMaxUninstallEntries = 10000;

// Reads the list. Key, shortcut and group must be plain names (or empty), every folder and
// file a relative path below the install folder, as names in `code_page`; one bad entry
// refuses the whole list, with *error naming it. Missing keys read as empty, missing counts
// as 0.
bool ParseUninstallList(const std::string& text, const NameCodePage& code_page, UninstallList* list, std::string* error);
std::string UninstallListText(const UninstallList& list);

}  // namespace px
