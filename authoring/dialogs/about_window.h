// The About window: a short description of the program and the maker's contact addresses,
// each of which opens a new mail to it.
#pragma once

#include <windows.h>

#include "player/core/skin/loaded_skin.h"

namespace px {

void RunAboutWindow(HWND owner, const LoadedSkin* skin);

}  // namespace px
