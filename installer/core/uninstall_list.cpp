/*
 * Reads and writes the uninstaller's list as ini text: three single names, then two numbered
 * lists, each a Count key followed by keys Dir1..DirN or File1..FileN. Reading checks every value
 * against the given code page and stops at the first bad one. Writing produces the same keys the
 * reader looks for.
 */
#include "installer/core/uninstall_list.h"

#include "common/ini_file.h"
#include "installer/core/install_names.h"

namespace px {
namespace {

// An absent or empty value is accepted as none. Any other value must pass IsSafeFileName, and
// *error then quotes the section, key and value. *out keeps the value even when it is refused.
bool ReadName(const IniFile& ini, const char* section, const char* key, const NameCodePage& code_page, std::string* out,
              std::string* error) {
  *out = ini.GetString(section, key, "");
  if (out->empty() || IsSafeFileName(*out, code_page)) return true;
  *error = std::string("[") + section + "] " + key + "=" + *out + " is not a plain name";
  return false;
}

// Count alone bounds the loop, so keys numbered above it are ignored, and a Count outside
// 0..kMaxUninstallEntries is refused before any key is read. For example, Count=3 with Dir2 absent
// yields the paths of Dir1 and Dir3, in that order.
bool ReadPaths(const IniFile& ini, const char* section, const char* prefix, const NameCodePage& code_page,
               std::vector<std::string>* out, std::string* error) {
  const int count = ini.GetInt(section, "Count", 0);
  if (count < 0 || count > kMaxUninstallEntries) {
    *error = std::string("[") + section + "] Count=" + std::to_string(count) + " is out of range";
    return false;
  }
  out->clear();
  for (int i = 1; i <= count; ++i) {
    const std::string key = prefix + std::to_string(i);
    const std::string path = ini.GetString(section, key, "");
    if (path.empty()) continue;  // a missing entry names nothing
    if (!IsSafeRelativePath(path, code_page)) {
      *error = std::string("[") + section + "] " + key + "=" + path + " is not a path inside the install folder";
      return false;
    }
    out->push_back(path);
  }
  return true;
}

}  // namespace

// *list is reset first. The && chain then stops at the first reader that fails, so *error
// describes only that entry, and later sections are never read.
bool ParseUninstallList(const std::string& text, const NameCodePage& code_page, UninstallList* list, std::string* error) {
  IniFile ini;
  ini.Parse(text);
  *list = UninstallList();
  return ReadName(ini, "Regedit", "RegName", code_page, &list->reg_name, error) &&
         ReadName(ini, "Desktop", "Lnk", code_page, &list->desktop_link, error) &&
         ReadName(ini, "Menu", "Group", code_page, &list->group, error) &&
         ReadPaths(ini, "Directory", "Dir", code_page, &list->dirs, error) &&
         ReadPaths(ini, "Files", "File", code_page, &list->files, error);
}

// Numbering starts at 1 to match ReadPaths. Counts are cast to int, and a list longer than
// kMaxUninstallEntries produces text that ParseUninstallList refuses.
std::string UninstallListText(const UninstallList& list) {
  IniFile ini;
  ini.SetString("Regedit", "RegName", list.reg_name);
  ini.SetString("Desktop", "Lnk", list.desktop_link);
  ini.SetString("Menu", "Group", list.group);
  ini.SetInt("Directory", "Count", int(list.dirs.size()));
  for (size_t i = 0; i < list.dirs.size(); ++i) ini.SetString("Directory", "Dir" + std::to_string(i + 1), list.dirs[i]);
  ini.SetInt("Files", "Count", int(list.files.size()));
  for (size_t i = 0; i < list.files.size(); ++i) ini.SetString("Files", "File" + std::to_string(i + 1), list.files[i]);
  return ini.Text();
}

}  // namespace px
