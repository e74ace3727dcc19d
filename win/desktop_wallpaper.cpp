#include "win/desktop_wallpaper.h"

#include <windows.h>

#include "player/core/dialogs/wallpaper_values.h"
#include "win/path_characters.h"

namespace px {
namespace {

class RegistryKey {
 public:
  ~RegistryKey() { if (key_) RegCloseKey(key_); }
  HKEY* Out() { return &key_; }
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool SetText(HKEY key, const char* name, const std::string& value) {
  // The data length is the text length without the terminating zero, as the desktop has
  // always stored these values.
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), DWORD(value.size())) ==
         ERROR_SUCCESS;
}

}  // namespace

bool SetDesktopWallpaper(const std::string& path, int mode, int x, int y, std::string* error) {
  RegistryKey key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, key.Out(), nullptr) != ERROR_SUCCESS) {
    *error = "The desktop settings cannot be opened.";
    return false;
  }
  const std::vector<RegistryText> values = WallpaperRegistryValues(path, mode, x, y);
  if (values.empty()) {
    *error = "Unknown wallpaper mode.";
    return false;
  }
  for (const RegistryText& v : values) {
    if (!SetText(key.Get(), v.name.c_str(), v.text)) {
      *error = "The desktop setting \"" + v.name + "\" cannot be written.";
      return false;
    }
  }
  // The path goes to the system as well, so that it loads this file and not whatever an
  // older value named.
  std::string buffer = path;
  if (!SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, &buffer[0], SPIF_SENDWININICHANGE)) {
    *error = "The system did not accept the wallpaper.";
    return false;
  }
  return true;
}

bool WallpaperBitmapPath(std::string* path) {
  char folder[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  return WallpaperFilePath(folder, EndsInPathSeparator(folder), path);
}

}  // namespace px
