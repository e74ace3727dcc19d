// What Set Wallpaper writes: the desktop values of the registry for each wallpaper mode, as
// data, and the place of the wallpaper bitmap. The Win32 side only writes them.
#pragma once

#include <string>
#include <vector>

namespace px {

enum class WallpaperMode { kTile = 0, kCenter = 1, kStretch = 2, kLocation = 3 };

// One text value under HKEY_CURRENT_USER "Control Panel\Desktop" (REG_SZ, written with a
// data length equal to the text length, without the terminating zero).
struct RegistryText {
  std::string name;
  std::string text;
};

// The five values in the order they are written: "Wallpaper" (the path), "TileWallpaper",
// "WallpaperStyle", "WallpaperOriginX", "WallpaperOriginY". x and y (decimal) count only
// for kLocation; the other modes write 0 for both. Empty for a mode outside 0..3.
std::vector<RegistryText> WallpaperRegistryValues(const std::string& path, int mode, int x, int y);

// Longest path the wallpaper file may have (MAX_PATH less the terminating zero).
constexpr size_t kMaxWallpaperPath = 259;

// The Windows folder joined with "Wallpaper.bmp" by one backslash (none is added when the
// caller says the folder ends in a separator, which only whole characters of the system code
// page tell). False (and no path) when the folder is empty or the path would be longer than
// kMaxWallpaperPath.
bool WallpaperFilePath(const std::string& windows_folder, bool ends_in_separator, std::string* path);

}  // namespace px
