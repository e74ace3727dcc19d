/*
 * Registers the server by writing the shared key table for this module's path and then registering
 * the type library loaded from the module itself. Unregistering removes the keys and the type
 * library independently and reports a key failure first. Both module paths come back empty when
 * the name fills the buffer, so a truncated path is never written.
 */
#include "shellpage/registration.h"

#include <oleauto.h>

#include <string>

#include "common/shell_page_keys.h"
#include "shellpage/guids.h"
#include "shellpage/server_module.h"
#include "win/registry_key_table.h"

namespace px::shellpage {
namespace {

std::string ModulePath() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(Module(), path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
}

std::wstring WidePath() {
  wchar_t path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(Module(), path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(path, n) : std::wstring();
}

HRESULT FromRegistry(LONG rc) { return rc == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(rc); }

HRESULT RegisterTypeLibrary() {
  const std::wstring path = WidePath();
  if (path.empty()) return E_FAIL;
  ITypeLib* library = nullptr;
  // REGKIND_NONE only loads the library, leaving registration to the explicit call with the
  // module's full path.
  HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
  if (FAILED(hr)) return hr;
  hr = RegisterTypeLib(library, const_cast<OLECHAR*>(path.c_str()), nullptr);
  library->Release();
  return hr;
}

bool TypeLibraryRegistered() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, (std::string("TypeLib\\") + kQpkTypeLibId).c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

HRESULT UnregisterTypeLibrary() {
  // The version, language and platform select which registration is removed; the platform follows
  // this build's pointer size.
  const SYSKIND kind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
  const HRESULT hr = UnRegisterTypeLib(QpkTypeLibId(), 1, 0, LANG_NEUTRAL, kind);
  // A library that was never registered is unregistered.
  return SUCCEEDED(hr) || !TypeLibraryRegistered() ? S_OK : hr;
}

}  // namespace

HRESULT RegisterServer() {
  const std::string module = ModulePath();
  if (module.empty()) return E_FAIL;
  std::string failed_key;
  const HRESULT hr = FromRegistry(WriteRegistryKeys(ShellPageRegistryKeys(module), &failed_key));
  if (FAILED(hr)) return hr;
  return RegisterTypeLibrary();
}

HRESULT UnregisterServer() {
  std::string failed_key;
  // The type library is unregistered even when removing the keys fails.
  const HRESULT keys = FromRegistry(RemoveRegistryKeys(ShellPageRegistryKeys(ModulePath()), &failed_key));
  const HRESULT library = UnregisterTypeLibrary();
  return FAILED(keys) ? keys : library;
}

}  // namespace px::shellpage
