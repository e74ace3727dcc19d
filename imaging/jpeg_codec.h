// JPEG decoding and encoding through libjpeg-turbo. Errors come back as values: a damaged
// file never ends the process or jumps across our frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bitmap24.h"

namespace px {

// Decodes a complete JPEG file into 24 bits (greyscale and CMYK pictures are converted).
// On failure returns false and says why in *error.
bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out, std::string* error);

// Encodes a baseline JPEG with the standard tables scaled for quality (1..100).
bool EncodeJpeg(const Bitmap24& picture, int quality, std::vector<uint8_t>* out, std::string* error);

}  // namespace px
