// The EXE options window: the player's window style, its window state with the four
// placement boxes, and the icon of the built program. It has no cancel: "Continue" or
// closing it goes on with what is checked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "authoring/output/output_choices.h"
#include "player/core/skin/loaded_skin.h"

namespace px {

// Shows the window modally over `owner` (with the skinned frame when `skin` is given),
// starting from `choices` and leaving the user's choices there.
void RunExeOptionsWindow(HINSTANCE instance, HWND owner, const LoadedSkin* skin,
                         const std::vector<std::string>& icons, ExeChoices* choices);

}  // namespace px
