// ZSoft PCX pictures (1 to 8 bits in 1 to 4 planes) and DCX files, whose first page is shown.
#include <algorithm>
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// Value of the first little-endian word of a DCX file, which is followed by its page offsets.
constexpr uint32_t kDcxMagic = 987654321;

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

bool DecodePcxPage(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint8_t* h = in.Take(128);
  // Byte 0 must be 0x0A and byte 2, the encoding, must be 0 (raw) or 1 (RLE).
  if (!h || h[0] != 0x0A || h[2] > 1) return Fail(error, "Not a PCX file.");
  auto u16 = [&](int at) { return int(h[at] | h[at + 1] << 8); };
  const int bits = h[3], planes = h[65], line_bytes = u16(66);
  // The window bounds are inclusive: Xmin 0 and Xmax 639 give 640; a reversed window gives zero or
  // less, which is left to CheckPictureSize.
  const int64_t w = int64_t(u16(8)) - u16(4) + 1, rows = int64_t(u16(10)) - u16(6) + 1;
  if (!CheckPictureSize(w, rows, error)) return false;
  // Indexed means one plane at any depth, or 1 bit in up to 4 planes; RGB means 8 bits in 3 or 4
  // planes.
  const bool indexed = planes == 1 || (bits == 1 && planes <= 4);
  const bool rgb = bits == 8 && (planes == 3 || planes == 4);
  if (!(bits == 1 || bits == 2 || bits == 4 || bits == 8) || !(indexed || rgb) || (planes > 1 && bits > 1 && !rgb))
    return Fail(error, "Unsupported PCX format.");
  // Each plane line must hold w samples: 640 pixels at 1 bit need 80 bytes.
  if (uint64_t(line_bytes) * 8 < uint64_t(w) * uint64_t(bits)) return Fail(error, "The PCX header is damaged.");

  // Unpack the whole picture; a run may carry over into the next line.
  const size_t scan = size_t(line_bytes) * size_t(planes);
  const uint64_t total = uint64_t(scan) * uint64_t(rows);
  // Caps the unpacked buffer at four bytes per pixel the bitmap allows.
  if (total > uint64_t(Bitmap24::kMaxPixels) * 4) return Fail(error, "The PCX header is damaged.");
  // One RLE byte expands to at most 63 output bytes, which bounds how much input a given output
  // can need; raw data needs one input byte per output byte.
  if (h[2] == 1 ? total > uint64_t(in.Remaining()) * 63 : total > in.Remaining())
    return Fail(error, "The PCX file is truncated.");
  std::vector<uint8_t> plain(static_cast<size_t>(total));
  size_t filled = 0;
  while (filled < plain.size()) {
    uint8_t b = in.U8();
    if (!in.ok()) return Fail(error, "The PCX file is truncated.");
    size_t count = 1;
    // A byte with both top bits set is a run: its low six bits are the count, and the next byte is
    // the value; a count of 0 writes nothing.
    if (h[2] == 1 && (b & 0xC0) == 0xC0) {
      count = b & 0x3F;
      b = in.U8();
    }
    // A run that reaches past the last line is clipped to the buffer.
    count = std::min(count, plain.size() - filled);
    std::fill_n(plain.begin() + ptrdiff_t(filled), count, b);
    filled += count;
  }

  if (rgb) {
    if (!image->CreateBgr(int(w), int(rows))) return Fail(error, kNotEnoughMemory);
    for (int y = 0; y < rows; ++y) {
      // Each line holds red at offset 0, green at line_bytes and blue at 2 * line_bytes; a fourth
      // plane is not read.
      const uint8_t* line = &plain[size_t(y) * scan];
      uint8_t* dst = image->Bgr().Row(y);
      for (int x = 0; x < w; ++x) {
        dst[x * 3] = line[2 * line_bytes + x];
        dst[x * 3 + 1] = line[line_bytes + x];
        dst[x * 3 + 2] = line[x];
      }
    }
    return true;
  }

  if (!image->CreateIndexed(int(w), int(rows))) return Fail(error, kNotEnoughMemory);
  auto& palette = image->Palette();
  // For example, 1 bit in 4 planes gives 16 colours.
  const int colours = 1 << (bits * planes);
  if (bits == 8) {
    // The 256-colour palette follows a 0x0C byte at the very end; without it, grey.
    if (size >= 769 + 128 && data[size - 769] == 0x0C) {
      const uint8_t* p = data + size - 768;
      for (int i = 0; i < 256; ++i) palette[size_t(i)] = Rgb{p[i * 3 + 2], p[i * 3 + 1], p[i * 3]};
    } else {
      image->SetGreyPalette();
    }
  } else if (colours == 2) {
    palette[0] = Rgb{0, 0, 0};
    palette[1] = Rgb{255, 255, 255};
  } else {
    // The 16-entry header palette starts at byte 16 as red, green, blue triples.
    for (int i = 0; i < colours; ++i) palette[size_t(i)] = Rgb{h[16 + i * 3 + 2], h[16 + i * 3 + 1], h[16 + i * 3]};
  }
  for (int y = 0; y < rows; ++y) {
    const uint8_t* line = &plain[size_t(y) * scan];
    uint8_t* dst = image->IndexRow(y);
    for (int x = 0; x < w; ++x) {
      int index = 0;
      if (bits == 8) {
        index = line[x];
      } else if (planes == 1) {
        const int per_byte = 8 / bits;
        // Samples are packed most significant first: at 2 bits, x = 5 is in byte 1 at shift 8 - 2
        // * 2 = 4.
        index = (line[x / per_byte] >> (8 - bits * (x % per_byte + 1))) & ((1 << bits) - 1);
      } else {
        // Bit p of the index comes from plane p at the same bit position.
        for (int p = 0; p < planes; ++p) index |= ((line[p * line_bytes + x / 8] >> (7 - x % 8)) & 1) << p;
      }
      dst[x] = uint8_t(index);
    }
  }
  return true;
}

}  // namespace

bool DecodePcx(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  // Data without the DCX value is decoded as a single PCX page.
  if (in.U32le() != kDcxMagic || !in.ok()) return DecodePcxPage(data, size, image, error);
  // DCX: a table of page offsets; the first page runs to the second or to the end.
  const uint32_t first = in.U32le(), second = in.U32le();
  if (!in.ok() || first == 0 || first >= size) return Fail(error, "The DCX file is damaged.");
  // A second offset past the first bounds the first page; otherwise the page runs to the end.
  const size_t end = (second > first && second <= size) ? second : size;
  return DecodePcxPage(data + first, end - first, image, error);
}

}  // namespace px
