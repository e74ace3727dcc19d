// The TIFF preview that a DOS EPS file carries beside its PostScript.
#include <cstring>

#include "imaging/formats/readers.h"

namespace px {

bool DecodeEpsPreview(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  // DOS EPS binary header: magic, then offset/length pairs of PostScript, WMF and TIFF parts.
  static const uint8_t kMagic[4] = {0xC5, 0xD0, 0xD3, 0xC6};
  if (size < 30 || std::memcmp(data, kMagic, 4) != 0) {
    *error = "The EPS file carries no preview picture.";
    return false;
  }
  auto u32 = [&](size_t at) {
    return uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
           uint32_t(data[at + 3]) << 24;
  };
  const uint32_t offset = u32(20), length = u32(24);
  if (offset == 0 || length == 0) {
    *error = "The EPS file carries no TIFF preview.";
    return false;
  }
  if (offset > size || length > size - offset) {
    *error = "The EPS preview lies outside the file.";
    return false;
  }
  return DecodeTiffFile(data + offset, length, image, error);
}

}  // namespace px
