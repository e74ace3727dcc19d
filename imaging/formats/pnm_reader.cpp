// Portable maps: P1-P3 (text) and P4-P6 (binary) bitmaps, grey maps and pixmaps, samples
// up to 16 bits.
#include <cctype>

#include "imaging/formats/readers.h"

namespace px {
namespace {

// A cursor over the header and the text samples; DecodePortableMap reads Pos() to find where
// binary data starts.
class Tokens {
 public:
  Tokens(const uint8_t* data, size_t size, size_t pos) : data_(data), size_(size), pos_(pos) {}

  // Next decimal number, skipping white space and # comments; false at a non-number.
  bool Number(uint32_t* value) {
    SkipSpace();
    if (pos_ >= size_ || !std::isdigit(data_[pos_])) return false;
    uint64_t v = 0;
    while (pos_ < size_ && std::isdigit(data_[pos_])) {
      v = v * 10 + uint64_t(data_[pos_++] - '0');
      // A value above 32 bits ends the number as a failure.
      if (v > 0xFFFFFFFFu) return false;
    }
    *value = uint32_t(v);
    return true;
  }
  // P1 packs bits as single digits that need no separator.
  bool Bit(uint32_t* value) {
    SkipSpace();
    if (pos_ >= size_ || (data_[pos_] != '0' && data_[pos_] != '1')) return false;
    *value = uint32_t(data_[pos_++] - '0');
    return true;
  }
  size_t Pos() const { return pos_; }

 private:
  void SkipSpace() {
    // A comment runs to the end of its line and may appear anywhere white space may.
    while (pos_ < size_) {
      if (data_[pos_] == '#') {
        while (pos_ < size_ && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
      } else if (std::isspace(data_[pos_])) {
        ++pos_;
      } else {
        break;
      }
    }
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_;
};

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

}  // namespace

bool DecodePortableMap(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  if (size < 3 || data[0] != 'P' || data[1] < '1' || data[1] > '6') return Fail(error, "Not a portable map file.");
  const int kind = data[1] - '0';
  const bool bitmap = kind == 1 || kind == 4, colour = kind == 3 || kind == 6, text = kind <= 3;
  Tokens tokens(data, size, 2);
  uint32_t w = 0, h = 0, max = 1;
  // Bitmaps have no maximum field, so max stays 1.
  if (!tokens.Number(&w) || !tokens.Number(&h) || (!bitmap && !tokens.Number(&max)))
    return Fail(error, "The portable map header is damaged.");
  // Only maximums from 1 to 65535 are accepted.
  if (max < 1 || max > 65535) return Fail(error, "The portable map header is damaged.");
  if (!CheckPictureSize(w, h, error)) return false;
  if (!image->CreateBgr(int(w), int(h))) return Fail(error, kNotEnoughMemory);
  const int channels = colour ? 3 : 1;
  // Above 255, each sample takes two bytes, most significant first.
  const size_t sample_bytes = max > 255 ? 2 : 1;
  // Used only by the binary kinds; text samples keep reading through tokens.
  size_t pos = tokens.Pos() + 1;  // binary data follows one white-space byte
  // P4 rows are padded to whole bytes, so w = 10 gives 2 bytes.
  const size_t row_bytes = bitmap ? (size_t(w) + 7) / 8 : size_t(w) * size_t(channels) * sample_bytes;
  // Text samples take at least one character each.
  const uint64_t needed = text ? uint64_t(w) * h * uint64_t(channels) : uint64_t(row_bytes) * h;
  if (pos > size || needed > size - pos) return Fail(error, "The portable map is truncated.");
  uint32_t sample[3];
  for (uint32_t y = 0; y < h; ++y) {
    uint8_t* dst = image->Bgr().Row(int(y));
    // For binary data, row y starts at y * row_bytes after the header.
    const uint8_t* row = text ? nullptr : data + pos + row_bytes * y;
    for (uint32_t x = 0; x < w; ++x) {
      for (int c = 0; c < channels; ++c) {
        if (text) {
          if (!(bitmap ? tokens.Bit(&sample[c]) : tokens.Number(&sample[c])))
            return Fail(error, "The portable map is truncated.");
          // Text samples above the maximum are rejected, while binary ones are clamped below.
          if (sample[c] > max) return Fail(error, "The portable map holds a sample above its maximum.");
        } else if (bitmap) {
          sample[c] = (row[x / 8] >> (7 - x % 8)) & 1;
        } else {
          const uint8_t* p = row + (size_t(x) * size_t(channels) + size_t(c)) * sample_bytes;
          sample[c] = sample_bytes == 2 ? uint32_t(p[0] << 8 | p[1]) : p[0];
          if (sample[c] > max) sample[c] = max;
        }
      }
      uint8_t r, g, b;
      if (bitmap) {
        r = g = b = sample[0] ? 0 : 255;  // 1 is black
      } else if (colour) {
        r = ScaleToByte(sample[0], max);
        g = ScaleToByte(sample[1], max);
        b = ScaleToByte(sample[2], max);
      } else {
        r = g = b = ScaleToByte(sample[0], max);
      }
      dst[x * 3] = b;
      dst[x * 3 + 1] = g;
      dst[x * 3 + 2] = r;
    }
  }
  return true;
}

}  // namespace px
