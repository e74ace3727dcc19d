// Wavefront RLA (and RPF) files: 8-bit red, green and blue channels, each scanline's
// channels run-length encoded, scanlines listed bottom-up in an offset table.
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// The fixed header; every field read below lies inside it, the last being the two bytes at offset
// 658.
constexpr size_t kHeaderSize = 740;

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

}  // namespace

bool DecodeRla(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  if (size < kHeaderSize) return Fail(error, "Not an RLA file.");
  in.Seek(8);  // active window
  const int left = in.I16be(), right = in.I16be(), bottom = in.I16be(), top = in.I16be();
  in.Seek(20);
  const int channels = in.I16be(), mattes = in.I16be();
  in.Seek(658);
  const int channel_bits = in.I16be();
  // Window edges are inclusive, so left 0 and right 639 give 640 columns; the sums are taken in 64
  // bits so extreme 16-bit edges cannot overflow before the size check.
  const int64_t w = int64_t(right) - left + 1, rows = int64_t(top) - bottom + 1;
  if (!CheckPictureSize(w, rows, error)) return false;
  if (channels < 1 || mattes < 0 || (channel_bits != 8 && channel_bits != 0))
    return Fail(error, "Unsupported RLA format.");
  in.Seek(kHeaderSize);
  // One big-endian 32-bit absolute file offset per scanline, the first entry being the bottom
  // row's.
  const uint8_t* offsets = in.Take(uint64_t(rows) * 4);
  if (!offsets) return Fail(error, "The RLA file is truncated.");
  if (!image->CreateBgr(int(w), int(rows))) return Fail(error, kNotEnoughMemory);
  // Files with three or more channels give red, green and blue; otherwise only the first channel
  // is read, then copied into all three bytes.
  const int used = channels >= 3 ? 3 : 1;
  for (int fy = 0; fy < rows; ++fy) {
    const uint32_t at = uint32_t(offsets[fy * 4]) << 24 | uint32_t(offsets[fy * 4 + 1]) << 16 |
                        uint32_t(offsets[fy * 4 + 2]) << 8 | offsets[fy * 4 + 3];
    ByteReader line(data, size);
    if (!line.Seek(at)) return Fail(error, "The RLA scanline table is damaged.");
    // File row 0 is the picture's bottom row.
    uint8_t* dst = image->Bgr().Row(int(rows) - 1 - fy);
    for (int c = 0; c < used; ++c) {
      // Each channel is a big-endian 16-bit byte count followed by that many packed bytes.
      const uint16_t length = line.U16be();
      const uint8_t* src = line.Take(length);
      if (!src) return Fail(error, "The RLA file is truncated.");
      size_t pos = 0;
      int x = 0;
      while (pos < length && x < w) {
        // Signed count byte: -3 copies the next three bytes as they are, 4 repeats the next byte
        // five times; packed bytes left once the row is full are ignored.
        const int n = int8_t(src[pos++]);
        if (n < 0) {  // -n bytes as they are
          // Channel c lands at byte 2 - c, so red goes into the last byte of each BGR triple.
          for (int i = 0; i < -n && pos < length && x < w; ++i, ++x) dst[x * 3 + 2 - c] = src[pos++];
        } else if (pos < length) {  // next byte n + 1 times
          const uint8_t v = src[pos++];
          for (int i = 0; i <= n && x < w; ++i, ++x) dst[x * 3 + 2 - c] = v;
        }
      }
    }
    if (used == 1)
      for (int x = 0; x < w; ++x) dst[x * 3] = dst[x * 3 + 1] = dst[x * 3 + 2];
  }
  return true;
}

}  // namespace px
