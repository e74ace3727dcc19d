// Photoshop files: the merged picture stored after the layers, in bitmap, grey, indexed,
// RGB, CMYK or duotone mode with 1, 8 or 16 bits per channel, raw or PackBits.
#include <algorithm>
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// Colour-mode values from the header; duotone is shown through its first channel, like grey.
enum Mode { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4, kDuotone = 8 };

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// PackBits into exactly out.size() bytes; false when the row is damaged.
bool UnpackBits(const uint8_t* src, size_t length, std::vector<uint8_t>* out) {
  size_t pos = 0, done = 0;
  while (done < out->size()) {
    if (pos >= length) return false;
    // The header byte is signed: 0 to 127 copies the next n + 1 bytes, -1 to -127 repeats the next
    // byte 1 - n times (-3 gives 4 copies), and -128 does nothing.
    const int n = int8_t(src[pos++]);
    if (n >= 0) {
      const size_t count = size_t(n) + 1;
      // Rejects a literal run that would read past the row's data or write past the row.
      if (count > length - pos || count > out->size() - done) return false;
      std::copy(src + pos, src + pos + count, out->begin() + ptrdiff_t(done));
      pos += count;
      done += count;
    } else if (n != -128) {
      const size_t count = size_t(1 - n);
      if (pos >= length || count > out->size() - done) return false;
      std::fill_n(out->begin() + ptrdiff_t(done), count, src[pos++]);
      done += count;
    }
  }
  return true;
}

}  // namespace

bool DecodePhotoshop(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint8_t* magic = in.Take(4);
  // Requires the 8BPS signature and version 1.
  if (!magic || magic[0] != '8' || magic[1] != 'B' || magic[2] != 'P' || magic[3] != 'S' || in.U16be() != 1)
    return Fail(error, "Not a Photoshop file.");
  // Reserved bytes.
  in.Skip(6);
  const int channels = in.U16be();
  const uint32_t rows = in.U32be(), w = in.U32be();
  const int depth = in.U16be(), mode = in.U16be();
  if (!in.ok()) return Fail(error, "The Photoshop file is truncated.");
  if (!CheckPictureSize(w, rows, error)) return false;
  // Only the colour channels are read: 3 for RGB, 4 for CMYK, otherwise the first; further
  // channels such as alpha are never reached.
  const int needed = mode == kRgb ? 3 : mode == kCmyk ? 4 : 1;
  // Bitmap mode must be 1 bit; every other mode must be 8 or 16.
  if (!(mode == kBitmap || mode == kGrey || mode == kIndexed || mode == kRgb || mode == kCmyk || mode == kDuotone) ||
      (mode == kBitmap ? depth != 1 : depth != 8 && depth != 16) || channels < needed || channels > 56)
    return Fail(error, "Unsupported Photoshop format.");
  const uint32_t mode_length = in.U32be();
  // For indexed mode this holds the palette as 256 red, then 256 green, then 256 blue bytes.
  const uint8_t* mode_data = in.Take(mode_length);
  // Image resources and layer data are skipped by their 32-bit lengths.
  in.Skip(in.U32be());  // image resources
  in.Skip(in.U32be());  // layers and masks
  const int compression = in.U16be();
  // The indexed palette needs at least 768 bytes of mode data.
  if (!in.ok() || (mode == kIndexed && mode_length < 768)) return Fail(error, "The Photoshop file is truncated.");
  if (compression > 1) return Fail(error, "Unsupported Photoshop compression.");

  // For example, w = 10 gives 2 bytes at 1 bit and 20 bytes at 16 bits.
  const size_t row_bytes = (size_t(w) * size_t(depth) + 7) / 8;
  const uint64_t plane_rows = uint64_t(channels) * rows;
  std::vector<uint32_t> lengths;
  if (compression == 1) {
    // One 16-bit big-endian packed length per row of every channel, all rows of channel 0 first.
    const uint8_t* table = in.Take(plane_rows * 2);
    if (!table) return Fail(error, "The Photoshop file is truncated.");
    // A row of n bytes packs into no fewer than n/64 bytes (two per run of 128).
    if (uint64_t(needed) * rows * (row_bytes / 64) > in.Remaining()) return Fail(error, "The Photoshop file is truncated.");
    lengths.resize(size_t(plane_rows));
    for (size_t i = 0; i < lengths.size(); ++i) lengths[i] = uint32_t(table[i * 2] << 8 | table[i * 2 + 1]);
  } else if (uint64_t(needed) * rows * row_bytes > in.Remaining()) {
    return Fail(error, "The Photoshop file is truncated.");
  }

  // Channel planes, needed ones kept; 16-bit samples scaled to 8.
  std::vector<std::vector<uint8_t>> planes(size_t(needed), std::vector<uint8_t>(size_t(w) * rows));
  std::vector<uint8_t> row(row_bytes);
  for (int c = 0; c < needed; ++c) {
    for (uint32_t y = 0; y < rows; ++y) {
      if (compression == 1) {
        // Indexed as channel * rows + row, matching the table's order.
        const uint8_t* src = in.Take(lengths[size_t(c) * rows + y]);
        if (!src || !UnpackBits(src, lengths[size_t(c) * rows + y], &row)) return Fail(error, "The Photoshop file is damaged.");
      } else {
        const uint8_t* src = in.Take(row_bytes);
        if (!src) return Fail(error, "The Photoshop file is truncated.");
        std::copy(src, src + row_bytes, row.begin());
      }
      uint8_t* dst = &planes[size_t(c)][size_t(y) * w];
      for (uint32_t x = 0; x < w; ++x)
        dst[x] = depth == 8 ? row[x] : depth == 16 ? Scale16To8(uint32_t(row[x * 2] << 8 | row[x * 2 + 1]))
                                                 : ((row[x / 8] >> (7 - x % 8)) & 1) ? 0 : 255;
    }
  }

  if (mode == kIndexed) {
    if (!image->CreateIndexed(int(w), int(rows))) return Fail(error, kNotEnoughMemory);
    // The palette's planar bytes are reassembled into entries, as Rgb takes blue, green, red.
    for (int i = 0; i < 256; ++i) image->Palette()[size_t(i)] = Rgb{mode_data[512 + i], mode_data[256 + i], mode_data[i]};
    for (uint32_t y = 0; y < rows; ++y) std::copy_n(&planes[0][size_t(y) * w], w, image->IndexRow(int(y)));
    return true;
  }
  if (!image->CreateBgr(int(w), int(rows))) return Fail(error, kNotEnoughMemory);
  for (uint32_t y = 0; y < rows; ++y) {
    uint8_t* dst = image->Bgr().Row(int(y));
    const size_t at = size_t(y) * w;
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t r, g, b;
      if (mode == kRgb) {
        r = planes[0][at + x];
        g = planes[1][at + x];
        b = planes[2][at + x];
      } else if (mode == kCmyk) {  // stored inverted: 255 is no ink
        // For example, C = 255 (no cyan) with K = 128 gives r = 255 * 128 / 255 = 128.
        const int k = planes[3][at + x];
        r = uint8_t(planes[0][at + x] * k / 255);
        g = uint8_t(planes[1][at + x] * k / 255);
        b = uint8_t(planes[2][at + x] * k / 255);
      } else {
        // Grey, duotone and bitmap all show their first channel as grey.
        r = g = b = planes[0][at + x];
      }
      dst[x * 3] = b;
      dst[x * 3 + 1] = g;
      dst[x * 3 + 2] = r;
    }
  }
  return true;
}

}  // namespace px
