// Package files whose thumbnail, skin or music block says it is huge while every other
// record stays valid: the block's bytes become a hole of the claimed size, so the file
// costs no disk however large it says it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/package_file.h"

namespace px {

enum class HugeBlock { kThumbnails, kSkin, kMusic };

// Writes `package` (laid out as `layout`) to path with `block` grown to `claimed` bytes,
// all of them zero; false when the package has no such block or the file cannot be written.
// With records_fill_block, the thumbnail header also counts as many records as the grown
// block holds (claimed / 12).
bool WriteHugeBlockPackage(const std::string& path, const std::vector<uint8_t>& package, PackageLayout layout,
                           HugeBlock block, uint32_t claimed, bool records_fill_block = false);

}  // namespace px
