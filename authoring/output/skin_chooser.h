// The skin chooser of the skinned EXE styles: the built-in skins and those of `skins.ini`,
// a preview of the one selected, and whether the package takes that skin's own background.
#pragma once

#include <windows.h>

#include <vector>

#include "authoring/output/output_choices.h"
#include "player/core/skin/loaded_skin.h"

namespace px {

void RunSkinChooser(HINSTANCE instance, HWND owner, const LoadedSkin* skin, const std::vector<SkinChoice>& skins,
                    SkinChooserChoices* choices);

}  // namespace px
