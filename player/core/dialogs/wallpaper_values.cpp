/*
 * Turns a wallpaper mode and position into the desktop registry texts, and builds the bitmap path
 * under the Windows folder, checked against the path limit.
 */
#include "player/core/dialogs/wallpaper_values.h"

namespace px {

std::vector<RegistryText> WallpaperRegistryValues(const std::string& path, int mode, int x, int y) {
  if (mode < 0 || mode > 3) return {};
  const bool location = mode == int(WallpaperMode::kLocation);
  // Centre mode (1) writes "0" for both tile and style; e.g. mode 2 with x=7 gives "0", "2", "0",
  // "0", since the origin counts only for kLocation.
  return {
      {"Wallpaper", path},
      {"TileWallpaper", mode == int(WallpaperMode::kTile) ? "1" : "0"},
      {"WallpaperStyle", mode == int(WallpaperMode::kStretch) ? "2" : "0"},
      {"WallpaperOriginX", location ? std::to_string(x) : "0"},
      {"WallpaperOriginY", location ? std::to_string(y) : "0"},
  };
}

bool WallpaperFilePath(const std::string& windows_folder, bool ends_in_separator, std::string* path) {
  if (windows_folder.empty()) return false;
  std::string joined = windows_folder;
  if (!ends_in_separator) joined += '\\';
  joined += "Wallpaper.bmp";
  // The limit is checked on the joined text, so the separator and file name count toward the 259
  // characters.
  if (joined.size() > kMaxWallpaperPath) return false;
  *path = joined;
  return true;
}

}  // namespace px
