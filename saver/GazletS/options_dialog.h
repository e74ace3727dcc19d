// The screensaver's options dialog: a preview of the package's pictures, the three settings
// of the show, and the About, Wallpaper and Release services.
#pragma once

#include <windows.h>

namespace px {

// Runs the dialog over the opened package (Show()); returns its result.
INT_PTR RunOptionsDialog(HINSTANCE instance);

}  // namespace px
