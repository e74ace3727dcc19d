/*
 * Writes a Bitmap24 as an uncompressed 24-bit BMP: a 14-byte file header, a 40-byte info header,
 * then the pixel rows bottom-up. Put16 and Put32 store every field little-endian.
 */
#include "imaging/picture_encoders.h"

#include <cstring>
#include <new>

namespace px {
namespace {

void Put16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

}  // namespace

bool EncodeBmp24(const Bitmap24& picture, std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  if (picture.Empty()) {
    if (error) *error = "Nothing to write.";
    return false;
  }
  constexpr uint32_t kHeaders = 14 + 40;
  const uint64_t image_size = uint64_t(picture.Stride()) * uint64_t(picture.Height());
  // The file size field is 32 bits, so a file that would need more is refused.
  if (image_size + kHeaders > 0xFFFFFFFFu) {
    if (error) *error = "The picture is too large for a BMP file.";
    return false;
  }
  try {
    // The buffer starts zeroed, so the header fields that are never set (compression, colour
    // counts) and the row padding stay zero.
    out->assign(size_t(kHeaders + image_size), 0);
  } catch (const std::bad_alloc&) {
    if (error) *error = kNotEnoughMemory;
    return false;
  }
  uint8_t* h = out->data();
  h[0] = 'B';
  h[1] = 'M';
  // Offset 2 holds the file size, offset 10 the start of the pixels (54), and offset 14 the size
  // of the info header.
  Put32(h + 2, uint32_t(kHeaders + image_size));
  Put32(h + 10, kHeaders);
  Put32(h + 14, 40);
  Put32(h + 18, uint32_t(picture.Width()));
  Put32(h + 22, uint32_t(picture.Height()));  // positive: rows bottom-up
  Put16(h + 26, 1);
  Put16(h + 28, 24);
  Put32(h + 34, uint32_t(image_size));
  Put32(h + 38, 2835);  // 72 dpi
  Put32(h + 42, 2835);
  // Bitmap24 rows already have the BMP row layout (BGR, padded to 4 bytes); the padding
  // stays zero.
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(h + kHeaders + size_t(picture.Height() - 1 - y) * picture.Stride(), picture.Row(y),
                size_t(picture.Width()) * 3);
  return true;
}

}  // namespace px
