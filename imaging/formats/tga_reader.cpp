// Truevision Targa: colour-mapped, true-colour and grey pictures, plain or run-length
// encoded, in any of the four corner orders.
#include <algorithm>
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// Widens a 5-bit value to 8 bits with rounding: 31 gives 255, 16 gives 132.
inline uint8_t Five(uint32_t v) { return uint8_t((v * 255 + 15) / 31); }

// 15- and 16-bit colours are one little-endian word whose low, middle and high five bits fill the
// fields in the same order as bytes 0, 1 and 2 do for 24 and 32 bits; bit 15 and a fourth byte are
// ignored.
Rgb ColourFrom(const uint8_t* p, int bits) {
  if (bits == 15 || bits == 16) {
    const uint32_t v = uint32_t(p[0] | p[1] << 8);
    return Rgb{Five(v & 31), Five((v >> 5) & 31), Five((v >> 10) & 31)};
  }
  return Rgb{p[0], p[1], p[2]};
}

}  // namespace

bool DecodeTarga(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint8_t* h = in.Take(18);
  if (!h) return Fail(error, "Not a Targa file.");
  const int id_length = h[0], map_type = h[1], type = h[2];
  const int map_first = h[3] | h[4] << 8, map_length = h[5] | h[6] << 8, map_bits = h[7];
  const int w = h[12] | h[13] << 8, rows = h[14] | h[15] << 8, bits = h[16], descriptor = h[17];
  const int kind = type & 7;  // 1 colour-mapped, 2 true colour, 3 grey
  const bool rle = type & 8;
  // Only bits 0, 1 and 3 of the type may be set, which leaves types 1 to 3 and their run-length
  // forms 9 to 11.
  if (map_type > 1 || (type & ~11) || kind < 1 || kind > 3) return Fail(error, "Not a Targa file.");
  if (!CheckPictureSize(w, rows, error)) return false;
  // Colour-mapped pictures need 8-bit indexes and a map; grey accepts 8 or 16 bits but reads only
  // the first byte of each pixel.
  const bool bits_ok = kind == 1 ? bits == 8 && map_type == 1 && (map_bits == 15 || map_bits == 16 || map_bits == 24 || map_bits == 32)
                     : kind == 2 ? bits == 15 || bits == 16 || bits == 24 || bits == 32
                                 : bits == 8 || bits == 16;
  if (!bits_ok) return Fail(error, "Unsupported Targa format.");
  // The image ID field is skipped.
  if (!in.Skip(size_t(id_length))) return Fail(error, "The Targa file is truncated.");
  std::vector<Rgb> map;
  if (map_type == 1) {
    // Map entries take whole bytes: 15 and 16 bits use 2, 24 uses 3, 32 uses 4.
    const int entry = (map_bits + 7) / 8;
    const uint8_t* p = in.Take(size_t(map_length) * size_t(entry));
    if (!p) return Fail(error, "The Targa file is truncated.");
    for (int i = 0; i < map_length; ++i) map.push_back(ColourFrom(p + i * entry, map_bits));
  }
  const int pixel_bytes = (bits + 7) / 8;
  // Every packet costs at least a head byte and one pixel, so 1000 24-bit pixels need at least 8
  // packets of 4 bytes, 32 bytes; files shorter than this are refused before the pixel buffer is
  // allocated.
  const uint64_t count = uint64_t(w) * uint64_t(rows);
  // An RLE packet yields at most 128 pixels.
  if ((rle ? (count + 127) / 128 * uint64_t(1 + pixel_bytes) : count * uint64_t(pixel_bytes)) > in.Remaining())
    return Fail(error, "The Targa file is truncated.");

  // Unpack into file order, then place rows and columns by the descriptor's origin bits.
  std::vector<uint8_t> pixels(size_t(count) * size_t(pixel_bytes));
  if (!rle) {
    const uint8_t* p = in.Take(pixels.size());
    if (!p) return Fail(error, "The Targa file is truncated.");
    std::copy(p, p + pixels.size(), pixels.begin());
  } else {
    size_t done = 0;
    while (done < count) {
      const uint8_t head = in.U8();
      // The low seven bits plus one give 1 to 128 pixels, clipped so that a packet crossing the
      // end fills only up to count.
      const size_t n = std::min<size_t>((head & 0x7F) + 1, size_t(count) - done);
      const uint8_t* p = in.Take(head & 0x80 ? size_t(pixel_bytes) : size_t(pixel_bytes) * n);
      if (!p) return Fail(error, "The Targa file is truncated.");
      // A run packet (high bit set) reads its one pixel at offset 0 each time; a raw packet steps
      // through n pixels.
      for (size_t i = 0; i < n; ++i)
        std::copy(p + (head & 0x80 ? 0 : i * size_t(pixel_bytes)), p + (head & 0x80 ? 0 : i * size_t(pixel_bytes)) + pixel_bytes,
                  pixels.begin() + ptrdiff_t((done + i) * size_t(pixel_bytes)));
      done += n;
    }
  }
  // Bit 4 reverses the columns and bit 5 the rows; with neither set, the file starts at the
  // bottom-left corner.
  const bool right_to_left = descriptor & 0x10, top_down = descriptor & 0x20;
  const bool indexed = kind == 1;
  if (indexed ? !image->CreateIndexed(w, rows) : !image->CreateBgr(w, rows)) return Fail(error, kNotEnoughMemory);
  if (indexed) {
    // Map entries cover indexes map_first..; the rest stay black.
    for (int i = 0; i < map_length; ++i)
      if (map_first + i < 256) image->Palette()[size_t(map_first + i)] = map[size_t(i)];
  }
  for (int fy = 0; fy < rows; ++fy) {
    // Without top_down, file row 0 becomes the last image row.
    const int y = top_down ? fy : rows - 1 - fy;
    for (int fx = 0; fx < w; ++fx) {
      const int x = right_to_left ? w - 1 - fx : fx;
      const uint8_t* p = &pixels[(size_t(fy) * size_t(w) + size_t(fx)) * size_t(pixel_bytes)];
      if (indexed) {
        // Indexes are stored unchanged, whether or not the map covers them.
        image->IndexRow(y)[x] = p[0];
      } else if (kind == 3) {
        image->Bgr().SetPixel(x, y, Rgb{p[0], p[0], p[0]});
      } else {
        image->Bgr().SetPixel(x, y, ColourFrom(p, bits));
      }
    }
  }
  return true;
}

}  // namespace px
