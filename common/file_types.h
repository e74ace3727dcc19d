// The file-type keys that make the shell open picture packages with the viewer: which keys
// under HKEY_CLASSES_ROOT, with which default values, as data. The viewer, the authoring
// program and the installer all write them through one routine (win/file_type_keys.h).
#pragma once

#include <string>
#include <vector>

namespace px {

enum class PackageFileType { kQpk, kQpu };

struct RegistryDefaultValue {
  std::string key;    // below HKEY_CLASSES_ROOT
  std::string value;  // the key's default value, a REG_SZ
};

// The keys in the order they are written: extension, class, icon, open command.
// viewer_path is the full path of the viewer program.
std::vector<RegistryDefaultValue> PackageTypeValues(PackageFileType type, const std::string& viewer_path);

// The keys removed when the type is cancelled, in order: the extension key, the class's
// open command and its icon key. The class key with "shell" and "shell\open" stays.
std::vector<std::string> PackageTypeKeysToRemove(PackageFileType type);

// "<program>" "%1": quoted, so that programs and packages whose paths hold blanks open.
std::string QuotedOpenCommand(const std::string& program_path);
// "<program>",1: the program's second icon.
std::string ProgramIconValue(const std::string& program_path);

// The bytes of a REG_SZ value: the text and its terminating zero.
std::vector<unsigned char> RegistryStringBytes(const std::string& text);

}  // namespace px
