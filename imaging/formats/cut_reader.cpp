// Dr. Halo CUT pictures: 8-bit indexes, each row a counted run-length record. Colours come
// from the companion palette file; without one the indexes show as grey levels.
#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// Halo palette: 40-byte header ("AH", ..., highest index, channel maxima), then 16-bit
// red, green, blue triples that never straddle a 512-byte block.
bool ReadHaloPalette(const uint8_t* data, size_t size, std::array<Rgb, 256>* palette) {
  ByteReader in(data, size);
  const uint8_t* id = in.Take(2);
  if (!id || id[0] != 'A' || id[1] != 'H') return false;
  in.Seek(12);
  const int max_index = in.U16le();
  const uint32_t max_r = in.U16le(), max_g = in.U16le(), max_b = in.U16le();
  if (!in.ok() || !max_r || !max_g || !max_b) return false;
  in.Seek(40);
  auto scale = [](uint32_t v, uint32_t max) { return ScaleToByte(v > max ? max : v, max); };
  for (int i = 0; i <= max_index && i < 256; ++i) {
    if (in.Pos() % 512 > 512 - 6) in.Seek((in.Pos() / 512 + 1) * 512);
    const uint32_t r = in.U16le(), g = in.U16le(), b = in.U16le();
    if (!in.ok()) break;
    (*palette)[size_t(i)] = Rgb{scale(b, max_b), scale(g, max_g), scale(r, max_r)};
  }
  return true;
}

}  // namespace

bool DecodeHaloCut(const uint8_t* data, size_t size, const uint8_t* palette, size_t palette_size,
                   RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const int w = in.U16le(), rows = in.U16le();
  in.U16le();
  if (!in.ok()) return Fail(error, "Not a Dr. Halo CUT file.");
  if (!CheckPictureSize(w, rows, error)) return false;
  // Each row costs at least its two-byte length; a run yields at most 127 pixels.
  if (uint64_t(rows) * (2 + uint64_t(w) / 127 * 2) > in.Remaining()) return Fail(error, "The CUT file is truncated.");
  if (!image->CreateIndexed(w, rows)) return Fail(error, kNotEnoughMemory);
  if (!palette || !ReadHaloPalette(palette, palette_size, &image->Palette())) image->SetGreyPalette();
  for (int y = 0; y < rows; ++y) {
    const uint16_t length = in.U16le();
    const uint8_t* src = in.Take(length);
    if (!src) return Fail(error, "The CUT file is truncated.");
    uint8_t* dst = image->IndexRow(y);
    size_t pos = 0;
    int x = 0;
    while (pos < length) {
      const uint8_t head = src[pos++];
      const int n = head & 0x7F;
      if (!head) break;
      if (head & 0x80) {
        if (pos >= length) break;
        const uint8_t v = src[pos++];
        for (int i = 0; i < n && x < w; ++i) dst[x++] = v;
      } else {
        for (int i = 0; i < n && pos < length; ++i, ++pos)
          if (x < w) dst[x++] = src[pos];
      }
    }
  }
  return true;
}

}  // namespace px
