// The built-in skins as committed, for packages of the skinned players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// The bytes of assets/skins/<name> ("Skin1.skin", "Skin2.skin").
std::vector<uint8_t> BuiltInSkin(const std::string& name);

}  // namespace e2e
