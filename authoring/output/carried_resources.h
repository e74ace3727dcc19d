// The programs and skins the authoring program carries inside its own file: the eight
// player programs (built for the authoring program's own architecture), the two built-in
// skins and their preview pictures, all as raw-data resources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace px {

// Resource names besides the players' (see PlayerResourceFor in builder/output_kinds.h).
std::string BuiltinSkinResource(int number);     // "Skin1", "Skin2"
std::string BuiltinPreviewResource(int number);  // "jpg1", "jpg2"

// Copies the raw-data resource of that name out of the program file; false when the
// program does not carry it.
bool LoadCarriedResource(const std::string& name, std::vector<uint8_t>* bytes);

}  // namespace px
