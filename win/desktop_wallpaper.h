// Making a bitmap file the desktop wallpaper through the user's desktop settings; shared by
// the players, the screensaver and the viewer.
#pragma once

#include <string>

namespace px {

// Writes the wallpaper values for the bitmap file and the mode (x and y count only for the
// location mode) and tells the system. False, with *error set, when a value could not be
// written or the system refused the file.
bool SetDesktopWallpaper(const std::string& path, int mode, int x, int y, std::string* error);

// Where the wallpaper bitmap goes: "Wallpaper.bmp" in the Windows folder. False when the
// folder is unknown or the path would not fit a path buffer.
bool WallpaperBitmapPath(std::string* path);

}  // namespace px
