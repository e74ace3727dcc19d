// Autodesk Animator CEL and PIC files: a 32-byte header, a palette of 6-bit VGA levels
// and uncompressed 8-bit indexes.
#include <algorithm>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {

bool DecodeAutodesk(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint16_t magic = in.U16le();
  const int w = in.U16le(), rows = in.U16le();
  in.Seek(10);
  const int bits = in.U8(), compression = in.U8();
  // ByteReader returns zeros after a short read, so this one ok() check covers all four reads
  // before the magic is compared.
  if (!in.ok() || magic != 0x9119) {
    *error = "Not an Autodesk picture.";
    return false;
  }
  if (bits != 8 || compression != 0) {
    *error = "Unsupported Autodesk picture.";
    return false;
  }
  if (!CheckPictureSize(w, rows, error)) return false;
  in.Seek(32);
  const uint8_t* levels = in.Take(768);
  // There is one index byte per pixel and no row padding. Take also fails when the palette was
  // short, because the reader has already failed.
  const uint8_t* pixels = in.Take(uint64_t(w) * uint64_t(rows));
  if (!pixels || !image->CreateIndexed(w, rows)) {
    *error = "The Autodesk picture is truncated.";
    return false;
  }
  for (int i = 0; i < 256; ++i) {
    // The levels run from 0 to 63 and are masked to six bits. The file stores red first, so Rgb
    // takes level(2) as blue.
    auto level = [&](int c) { return ScaleToByte(levels[i * 3 + c] & 63u, 63); };
    image->Palette()[size_t(i)] = Rgb{level(2), level(1), level(0)};
  }
  for (int y = 0; y < rows; ++y) std::copy_n(pixels + size_t(y) * size_t(w), w, image->IndexRow(y));
  return true;
}

}  // namespace px
