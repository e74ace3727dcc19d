// The built-in skins as committed, for packages of the skinned players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/core/skin/loaded_skin.h"

namespace e2e {

// The bytes of assets/skins/<name> ("Skin1.skin", "Skin2.skin").
std::vector<uint8_t> BuiltInSkin(const std::string& name);
// Loads a built-in skin as the programs do; false when it does not load.
bool LoadBuiltInSkin(const std::string& name, px::LoadedSkin* skin);

}  // namespace e2e
