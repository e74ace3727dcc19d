// The viewer's background tile from a picture file: a BMP file of 24 bits per pixel or a
// JPEG file, read within the picture reader's size limit.
#pragma once

#include <string>

#include "common/text_limits.h"
#include "imaging/bitmap24.h"

namespace px {

// True with the decoded tile; false with the message to show (a damaged or unsuitable
// file, one too large to read, or too little memory), the tile left as it was.
bool LoadBackgroundPicture(const std::string& path, const LeadByteTable& lead, Bitmap24* tile, std::string* message);

}  // namespace px
