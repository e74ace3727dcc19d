#include "win/desktop_wallpaper.h"

#include <windows.h>

#include "player/core/dialogs/pending_rules.h"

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
  const WallpaperValues values = WallpaperValuesFor(mode, x, y);
  const struct { const char* name; const std::string& value; } writes[] = {
      {"Wallpaper", path},
      {"TileWallpaper", values.tile},
      {"WallpaperStyle", values.style},
      {"WallpaperOriginX", values.origin_x},
      {"WallpaperOriginY", values.origin_y},
  };
  for (const auto& w : writes) {
    if (!SetText(key.Get(), w.name, w.value)) {
      *error = std::string("The desktop setting \"") + w.name + "\" cannot be written.";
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

bool WindowsFolderFile(const std::string& name, std::string* path) {
  char folder[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  return JoinFolderAndName(folder, name, MAX_PATH, path);
}

}  // namespace px
