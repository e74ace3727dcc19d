// Reading what the screen shows.
#pragma once

#include <windows.h>

#include "imaging/bitmap24.h"

namespace px {

// A copy of a rectangle of the screen (screen coordinates); empty on failure.
Bitmap24 CaptureScreenArea(RECT area);

}  // namespace px
