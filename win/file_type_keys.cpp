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

// Deletes the key and every key below it (RegDeleteKey removes only keys without subkeys,
// and the shell adds some, such as OpenWithProgids). A missing key counts as deleted.
LONG DeleteKeyTree(HKEY parent, const std::string& name) {
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, &key);
  if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
  if (rc != ERROR_SUCCESS) return rc;
  char child[256];
  // Each subkey deleted moves the rest up; one that stays is stepped over.
  for (DWORD skipped = 0;;) {
    DWORD length = sizeof child;
    rc = RegEnumKeyExA(key, skipped, child, &length, nullptr, nullptr, nullptr, nullptr);
    if (rc != ERROR_SUCCESS) break;
    if (DeleteKeyTree(key, child) != ERROR_SUCCESS) ++skipped;
  }
  RegCloseKey(key);
  rc = RegDeleteKeyA(parent, name.c_str());
  return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
}

}  // namespace

bool RegisterPackageType(PackageFileType type, const std::string& program_path, std::string* error) {
  for (const RegistryDefaultValue& v : PackageTypeValues(type, program_path))
    if (!WriteDefaultValue(v, error)) return false;
  return true;
}

bool UnregisterPackageType(PackageFileType type, std::string* error) {
  // Every key is tried, so that one that cannot go does not keep the others registered.
  std::string failed;
  for (const std::string& name : PackageTypeKeysToRemove(type)) {
    const LONG rc = DeleteKeyTree(HKEY_CLASSES_ROOT, name);
    if (rc != ERROR_SUCCESS)
      failed += "\nHKEY_CLASSES_ROOT\\" + name + " (error " + std::to_string(rc) + ")";
  }
  if (failed.empty()) return true;
  *error = "Cannot remove the registry keys:" + failed;
  return false;
}

}  // namespace px
