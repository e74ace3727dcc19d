// The skin of a skinned player: loaded from the end of the own program file when the
// frame is created, drawn by the frame and by the skinned dialogs.
#pragma once

#include <windows.h>

#include "player/core/skin/loaded_skin.h"

namespace px {

// The one skin of this process.
LoadedSkin& PlayerSkin();

// Loads the skin from the own package unless it is loaded already; says why it cannot.
bool LoadPlayerSkinOrSay(HWND owner);

}  // namespace px
