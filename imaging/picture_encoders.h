// The two picture writers: JPEG as the programs store every picture in a package, and the
// plain 24-bit BMP file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bitmap24.h"

namespace px {

constexpr int kPackageJpegQuality = 90;

// Baseline JPEG, library defaults, standard tables scaled for quality 90, colour.
bool EncodePackageJpeg(const Bitmap24& picture, std::vector<uint8_t>* out, std::string* error);

// Bottom-up 24-bit BI_RGB file with a 40-byte info header. Both writers answer false with
// kNotEnoughMemory when the file does not fit into memory.
bool EncodeBmp24(const Bitmap24& picture, std::vector<uint8_t>* out, std::string* error);

}  // namespace px
