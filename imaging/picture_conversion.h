// What the package builder does to pictures: any readable picture file becomes the JPEG
// that goes into a package, and a picture becomes a thumbnail JPEG fitted into a box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_limits.h"  // LeadByteTable
#include "imaging/bitmap24.h"

namespace px {

// Reads the picture file by its extension, makes it 24-bit and encodes it as the package
// JPEG (baseline, quality 90). On failure error holds the reader's or encoder's reason.
bool ConvertPictureFileToJpeg(const std::string& path, const LeadByteTable& lead, std::vector<uint8_t>* jpeg,
                              std::string* error);

// A picture larger than the box in either direction is fitted into it with the triangle
// filter; a smaller one keeps its size. The result is encoded as the package JPEG.
bool EncodeThumbnailJpeg(const Bitmap24& picture, int box_w, int box_h, std::vector<uint8_t>* jpeg,
                         std::string* error);

}  // namespace px
