#include "win/file_type_keys.h"

#include <windows.h>

namespace px {
namespace {

bool WriteDefaultValue(const RegistryDefaultValue& v, std::string* error) {
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(HKEY_CLASSES_ROOT, v.key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                            nullptr, &key, nullptr);
  if (rc == ERROR_SUCCESS) {
    const std::vector<unsigned char> bytes = RegistryStringBytes(v.value);
    rc = RegSetValueExA(key, nullptr, 0, REG_SZ, bytes.data(), DWORD(bytes.size()));
    RegCloseKey(key);
  }
  if (rc != ERROR_SUCCESS) {
    *error = "Cannot write the registry key HKEY_CLASSES_ROOT\\" + v.key + " (error " + std::to_string(rc) + ").";
    return false;
  }
  return true;
}

}  // namespace

bool RegisterPackageType(PackageFileType type, const std::string& program_path, std::string* error) {
  for (const RegistryDefaultValue& v : PackageTypeValues(type, program_path))
    if (!WriteDefaultValue(v, error)) return false;
  return true;
}

bool UnregisterPackageType(PackageFileType type, std::string* error) {
  for (const std::string& name : PackageTypeKeysToRemove(type)) {
    const LONG rc = RegDeleteKeyA(HKEY_CLASSES_ROOT, name.c_str());
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
      *error = "Cannot remove the registry key HKEY_CLASSES_ROOT\\" + name + " (error " + std::to_string(rc) + ").";
      return false;
    }
  }
  return true;
}

}  // namespace px
