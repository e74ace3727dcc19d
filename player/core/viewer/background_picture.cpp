/*
 * Reads a background tile from a BMP or JPEG file, chosen by the upper-case extension, which also
 * picks the error text; a BMP must pass a header check before decoding, and the tile changes only
 * when decoding succeeds.
 */
#include "player/core/viewer/background_picture.h"

#include <cstdint>
#include <vector>

#include "imaging/picture_files.h"

namespace px {

bool LoadBackgroundPicture(const std::string& path, const LeadByteTable& lead, Bitmap24* tile, std::string* message) {
  const bool bmp = UpperExtension(path, lead) == ".BMP";
  const char* defective = bmp ? "Defective BMP file" : "Defective JPG file";
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadWholePictureFile(path, &bytes, &why)) {
    *message = why.empty() ? defective : why;
    return false;
  }
  // A BMP needs at least 30 bytes, the "BM" signature and a little-endian bit count of 24 at
  // offset 28; anything else is refused before decoding.
  if (bmp && !(bytes.size() >= 30 && bytes[0] == 'B' && bytes[1] == 'M' && (bytes[28] | bytes[29] << 8) == 24)) {
    *message = defective;
    return false;
  }
  Bitmap24 decoded;
  const LoadResult r = DecodePictureBytes(bmp ? PictureFormat::kBmp : PictureFormat::kJpeg, bytes.data(),
                                          bytes.size(), nullptr, 0, &decoded);
  if (r.status != LoadStatus::kLoaded) {
    *message = r.detail == kNotEnoughMemory ? r.detail : defective;
    return false;
  }
  *tile = std::move(decoded);
  return true;
}

}  // namespace px
