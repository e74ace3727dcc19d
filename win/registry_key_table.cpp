/*
 * Applies a table of registry key specs under HKEY_LOCAL_MACHINE or HKEY_CLASSES_ROOT: writing
 * creates each key and sets its string values in table order, stopping at the first failure;
 * removing runs the table backwards and tries every entry. Both report the failing key by its full
 * name.
 */
#include "win/registry_key_table.h"

#include <shlwapi.h>

namespace px {
namespace {

HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CLASSES_ROOT;
}

// A key or value that is absent counts the same as one just deleted.
bool Gone(LONG rc) { return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND; }

LONG WriteKey(const RegistryKeySpec& spec) {
  const HKEY root = RootKey(spec.root);
  if (spec.replace_whole) {
    // SHDeleteKey removes the key with everything below it, so a replaced key starts empty.
    const LONG rc = LONG(SHDeleteKeyA(root, spec.path.c_str()));
    if (!Gone(rc)) return rc;
  }
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(root, spec.path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                            &key, nullptr);
  if (rc != ERROR_SUCCESS) return rc;
  for (const auto& value : spec.values) {
    // An empty name sets the key's default value; the size includes the terminating zero REG_SZ
    // data carries.
    rc = RegSetValueExA(key, value.first.empty() ? nullptr : value.first.c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(value.second.c_str()), DWORD(value.second.size() + 1));
    if (rc != ERROR_SUCCESS) break;
  }
  RegCloseKey(key);
  return rc;
}

LONG RemoveKey(const RegistryKeySpec& spec) {
  const HKEY root = RootKey(spec.root);
  // A key marked for removal goes whole; otherwise only the values the table lists are deleted and
  // the key stays.
  if (spec.remove_on_unregister) {
    const LONG rc = LONG(SHDeleteKeyA(root, spec.path.c_str()));
    return Gone(rc) ? ERROR_SUCCESS : rc;
  }
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExA(root, spec.path.c_str(), 0, KEY_SET_VALUE, &key);
  if (rc != ERROR_SUCCESS) return Gone(rc) ? ERROR_SUCCESS : rc;
  for (const auto& value : spec.values) {
    rc = RegDeleteValueA(key, value.first.empty() ? nullptr : value.first.c_str());
    if (!Gone(rc)) break;
    rc = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return rc;
}

std::string KeyName(const RegistryKeySpec& spec) {
  return std::string(spec.root == RegistryRoot::kLocalMachine ? "HKEY_LOCAL_MACHINE\\" : "HKEY_CLASSES_ROOT\\") +
         spec.path;
}

}  // namespace

LONG WriteRegistryKeys(const std::vector<RegistryKeySpec>& keys, std::string* failed_key) {
  for (const RegistryKeySpec& spec : keys) {
    const LONG rc = WriteKey(spec);
    if (rc != ERROR_SUCCESS) {
      *failed_key = KeyName(spec);
      return rc;
    }
  }
  return ERROR_SUCCESS;
}

LONG RemoveRegistryKeys(const std::vector<RegistryKeySpec>& keys, std::string* failed_key) {
  // Every key is tried, so that one that cannot go (a machine-wide value without the rights
  // for it) does not keep the others registered.
  LONG first_failure = ERROR_SUCCESS;
  // Backwards undoes the table in the reverse of the order WriteRegistryKeys wrote it.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    const LONG rc = RemoveKey(*it);
    if (rc != ERROR_SUCCESS && first_failure == ERROR_SUCCESS) {
      *failed_key = KeyName(*it);
      first_failure = rc;
    }
  }
  return first_failure;
}

}  // namespace px
