// The screensaver and lanternslide options: which of the two, the music piece it carries
// (chosen with "...", taken off again with "Clear") and the icon of the built program.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "authoring/output/output_choices.h"
#include "player/core/skin/loaded_skin.h"

namespace px {

void RunSlideshowOptionsWindow(HINSTANCE instance, HWND owner, const LoadedSkin* skin,
                               const std::vector<std::string>& icons, SlideshowChoices* choices);

}  // namespace px
