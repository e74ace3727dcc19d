// JPEG decoding and encoding through libjpeg-turbo (jpeg_decoder.cpp, jpeg_encoder.cpp: a
// program that writes no JPEG links no encoder). Errors come back as values: a damaged
// file never ends the process or jumps across our frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "imaging/bitmap24.h"

namespace px {

// Decodes a complete JPEG file into 24 bits (greyscale and CMYK pictures are converted).
// On failure returns false and says why in *error.
bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out, std::string* error);
// The same from a file read a piece at a time (never held whole in memory).
bool DecodeJpegFrom(ByteSource& file, Bitmap24* out, std::string* error);

// Reads a JPEG file's header up to its frame as the decoder does, without decoding the
// picture: false, and why, when the decoder would refuse it before its first row (not a
// JPEG file, no frame, a damaged header, a picture beyond the decoder's limits).
struct JpegSize {
  int width = 0, height = 0;
};
bool ReadJpegSize(ByteSource& file, JpegSize* size, std::string* error);

// Encodes a baseline JPEG with the standard tables scaled for quality (1..100).
bool EncodeJpeg(const Bitmap24& picture, int quality, std::vector<uint8_t>* out, std::string* error);

}  // namespace px
