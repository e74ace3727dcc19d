// Windows and OS/2 bitmap files: 1, 4, 8 bits with a palette (RLE4 and RLE8 too),
// 16 and 32 bits with default or given channel masks, 24 bits.
#include <cstring>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// These are the values of the header's compression field. 100, set below, is outside them all and
// ends in the unsupported branch.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;

// A channel mask as a shift and a maximum, so a value of any width scales to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  void Set(uint32_t m) {
    mask = m;
    shift = 0;
    max = 0;
    if (!m) return;
    while (!((m >> shift) & 1)) ++shift;
    max = m >> shift;
  }
  uint8_t Get(uint32_t v) const {
    if (!max) return 0;
    uint64_t c = (v & mask) >> shift;
    return uint8_t((c * 255 + max / 2) / max);
  }
};

struct Header {
  int64_t width = 0, height = 0;
  bool top_down = false;
  int bpp = 0;
  uint32_t compression = kRgb;
  uint32_t colours_used = 0;
  // Palette entries are blue, green, red plus one reserved byte; the OS/2 core header uses 3
  // bytes.
  size_t palette_entry_size = 4;
  Channel r, g, b;
  bool masks_given = false;
};

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// Decodes the RLE4/RLE8 stream into the index rows (in file row order, bottom-up).
bool DecodeRle(ByteReader& in, bool four_bit, RasterImage* image, const Header& h) {
  const int w = image->Width(), rows = image->Height();
  int x = 0, y = 0;  // y counts file rows from the bottom
  auto put = [&](uint8_t v) {
    // Writes outside the picture are dropped, but x still advances. The file row is mapped to an
    // image row by the header's row order.
    if (x < w && y < rows) image->IndexRow(h.top_down ? y : rows - 1 - y)[x] = v;
    ++x;
  };
  while (in.ok() && y < rows) {
    uint8_t count = in.U8(), value = in.U8();
    if (!in.ok()) break;
    if (count) {
      // RLE4 alternates the high and low nibble. Count 3 with value 0x12 gives 1, 2, 1.
      for (int i = 0; i < count && x < w; ++i)
        put(four_bit ? uint8_t((i & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return true;
    } else if (value == 2) {  // move
      // Both offsets are unsigned bytes. x is capped at w so later pixels on that row are dropped;
      // a y at or past the last row ends the loop.
      x += in.U8();
      y += in.U8();
      if (x > w) x = w;
    } else {  // literal run, padded to a 16-bit boundary
      const int n = value;
      const int bytes = four_bit ? (n + 1) / 2 : n;
      // An RLE4 literal of 5 pixels takes 3 bytes and is padded to 4.
      const uint8_t* p = in.Take(size_t(bytes + (bytes & 1)));
      if (!p) break;
      for (int i = 0; i < n; ++i) put(four_bit ? uint8_t((i & 1) ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i]);
    }
  }
  // A stream that stops early leaves the rest at index 0, as the system's loader does.
  return true;
}

}  // namespace

bool DecodeBmpFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint8_t* magic = in.Take(2);
  if (!magic || magic[0] != 'B' || magic[1] != 'M') return Fail(error, "Not a BMP file.");
  in.Skip(8);
  const uint32_t bits_offset = in.U32le();
  const uint32_t header_size = in.U32le();
  if (!in.ok()) return Fail(error, "The BMP file is truncated.");
  Header h;
  if (header_size == 12) {  // OS/2 1.x core header
    h.width = in.U16le();
    h.height = in.U16le();
    in.U16le();
    h.bpp = in.U16le();
    h.palette_entry_size = 3;
    if (!in.ok()) return Fail(error, "The BMP file is truncated.");
  } else if (header_size >= 16 && header_size <= 124) {
    // The rest of the header gets its own reader, so a longer header's unused fields are passed
    // over by their length.
    const uint8_t* p = in.Take(header_size - 4);
    if (!p) return Fail(error, "The BMP file is truncated.");
    ByteReader hr(p, header_size - 4);
    h.width = hr.I32le();
    const int32_t height = hr.I32le();
    hr.U16le();
    h.bpp = hr.U16le();
    if (header_size >= 20) h.compression = hr.U32le();
    if (header_size >= 36) {
      // This skips image size and both resolutions (offsets 16 to 27 after the size field) to
      // reach the colours-used count at 28.
      hr.Skip(12);
      h.colours_used = hr.U32le();
    }
    h.top_down = height < 0;
    h.height = height < 0 ? -int64_t(height) : int64_t(height);
    if (header_size == 64 && h.compression == 3) h.compression = 100;  // OS/2 Huffman: unsupported
    if (header_size >= 52 && header_size != 64) {  // masks inside the header (V2 and later)
      // The masks sit 40 bytes into the header, right after the basic fields.
      hr.Seek(36);
      h.r.Set(hr.U32le());
      h.g.Set(hr.U32le());
      h.b.Set(hr.U32le());
      h.masks_given = true;
    }
  } else {
    return Fail(error, "Unknown BMP header.");
  }
  if (!CheckPictureSize(h.width, h.height, error)) return false;
  if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
    if (!h.masks_given) {
      // Without masks in the header, they come right after it in the file.
      h.r.Set(in.U32le());
      h.g.Set(in.U32le());
      h.b.Set(in.U32le());
      if (h.compression == kAlphaBitfields) in.U32le();
      if (!in.ok()) return Fail(error, "The BMP file is truncated.");
    }
    if (h.bpp != 16 && h.bpp != 32) return Fail(error, "Unsupported BMP format.");
  } else if (h.compression == kRle8) {
    if (h.bpp != 8) return Fail(error, "Unsupported BMP format.");
  } else if (h.compression == kRle4) {
    if (h.bpp != 4) return Fail(error, "Unsupported BMP format.");
  } else if (h.compression != kRgb) {
    return Fail(error, "Unsupported BMP compression.");
  } else if (h.bpp == 16) {
    h.r.Set(0x7C00);
    h.g.Set(0x03E0);
    h.b.Set(0x001F);
  } else if (h.bpp == 32) {
    h.r.Set(0xFF0000);
    h.g.Set(0x00FF00);
    h.b.Set(0x0000FF);
  }
  const int w = int(h.width), rows = int(h.height);

  if (h.bpp == 1 || h.bpp == 4 || h.bpp == 8) {
    if (!image->CreateIndexed(w, rows)) return Fail(error, kNotEnoughMemory);
    // The palette follows the headers (and the masks); a short one leaves the rest black.
    uint64_t entries = h.colours_used ? h.colours_used : (1u << h.bpp);
    // Palettes are capped at 256 entries, so a larger count cannot write past them.
    if (entries > 256) entries = 256;
    auto& palette = image->Palette();
    for (uint64_t i = 0; i < entries; ++i) {
      const uint8_t* p = in.Take(h.palette_entry_size);
      // Anything at or after the pixel offset is pixel data, not palette.
      if (!p || in.Pos() > bits_offset) break;
      palette[size_t(i)] = Rgb{p[0], p[1], p[2]};
    }
  } else if (h.bpp == 16 || h.bpp == 24 || h.bpp == 32) {
    if (!image->CreateBgr(w, rows)) return Fail(error, kNotEnoughMemory);
  } else {
    return Fail(error, "Unsupported BMP bit depth.");
  }

  // A fresh reader from the file start keeps the state of the header reader, failed or not, away
  // from the pixels.
  ByteReader bits(data, size);
  if (!bits.Seek(bits_offset)) return Fail(error, "The BMP pixel offset is outside the file.");
  if (h.compression == kRle8 || h.compression == kRle4) return DecodeRle(bits, h.compression == kRle4, image, h);

  // Rows are padded to 4 bytes. A 5-pixel row at 4 bpp is 20 bits, which becomes 4 bytes.
  const uint64_t stride = ((uint64_t(w) * uint64_t(h.bpp) + 31) / 32) * 4;
  // The whole pixel area is checked once, so the Take for each row cannot fail.
  if (stride * uint64_t(rows) > bits.Remaining()) return Fail(error, "The BMP file is truncated.");
  for (int fy = 0; fy < rows; ++fy) {
    const uint8_t* src = bits.Take(stride);
    const int y = h.top_down ? fy : rows - 1 - fy;
    if (h.bpp <= 8) {
      uint8_t* dst = image->IndexRow(y);
      const int per_byte = 8 / h.bpp;
      const int mask = (1 << h.bpp) - 1;
      for (int x = 0; x < w; ++x) {
        // At 4 bpp, x = 3 gives shift 8 - 4*2 = 0: the low nibble of byte 1.
        const int shift = 8 - h.bpp * (x % per_byte + 1);
        dst[x] = uint8_t((src[x / per_byte] >> shift) & mask);
      }
    } else if (h.bpp == 24) {
      std::memcpy(image->Bgr().Row(y), src, size_t(w) * 3);
    } else {
      uint8_t* dst = image->Bgr().Row(y);
      for (int x = 0; x < w; ++x) {
        // The 16-bit and 32-bit pixels are little-endian; the masks then pick out the channels.
        const uint32_t v = h.bpp == 16 ? uint32_t(src[x * 2] | src[x * 2 + 1] << 8)
                                       : uint32_t(src[x * 4]) | uint32_t(src[x * 4 + 1]) << 8 |
                                             uint32_t(src[x * 4 + 2]) << 16 | uint32_t(src[x * 4 + 3]) << 24;
        dst[x * 3] = h.b.Get(v);
        dst[x * 3 + 1] = h.g.Get(v);
        dst[x * 3 + 2] = h.r.Get(v);
      }
    }
  }
  return true;
}

}  // namespace px
