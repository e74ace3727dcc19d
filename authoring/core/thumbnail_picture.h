// The folder browser's picture loader: a picture file read for its thumbnail, with a lack
// of memory told apart from a file that cannot be read (only the latter is refused later).
#pragma once

#include <string>

#include "authoring/core/thumbnail_worker.h"
#include "common/text_limits.h"

namespace px {

PictureLoad LoadThumbnailPicture(const std::string& path, const LeadByteTable& lead, Bitmap24* picture);

}  // namespace px
