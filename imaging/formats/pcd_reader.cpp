// Kodak Photo CD: the Base picture (768 x 512) of the image pack, stored as PhotoYCC with
// chroma halved in both directions, turned to RGB with Kodak's conversion.
#include <algorithm>
#include <cstring>

#include "imaging/formats/readers.h"

namespace px {
namespace {

constexpr size_t kBaseOffset = 0x30000;
constexpr int kBaseWidth = 768, kBaseHeight = 512;

inline uint8_t Clamp(double v) { return uint8_t(std::min(255.0, std::max(0.0, v + 0.5))); }

}  // namespace

bool DecodePhotoCd(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  const size_t pair_bytes = kBaseWidth * 3;  // two luma rows, then one row of each chroma
  const size_t needed = kBaseOffset + pair_bytes * (kBaseHeight / 2);
  if (size < 0x808 || std::memcmp(data + 0x800, "PCD_IPI", 7) != 0) {
    *error = "Not a Photo CD file.";
    return false;
  }
  if (size < needed) {
    *error = "The Photo CD file is truncated.";
    return false;
  }
  if (!image->CreateBgr(kBaseWidth, kBaseHeight)) {
    *error = kNotEnoughMemory;
    return false;
  }
  for (int pair = 0; pair < kBaseHeight / 2; ++pair) {
    const uint8_t* block = data + kBaseOffset + size_t(pair) * pair_bytes;
    const uint8_t* c1 = block + 2 * kBaseWidth;
    const uint8_t* c2 = c1 + kBaseWidth / 2;
    for (int half = 0; half < 2; ++half) {
      const uint8_t* luma = block + half * kBaseWidth;
      uint8_t* dst = image->Bgr().Row(pair * 2 + half);
      for (int x = 0; x < kBaseWidth; ++x) {
        const double l = 1.3584 * luma[x];
        const double cb = 2.2179 * (c1[x / 2] - 156.0), cr = 1.8215 * (c2[x / 2] - 137.0);
        dst[x * 3] = Clamp(l + cb);
        dst[x * 3 + 1] = Clamp(l - 0.194 * cb - 0.509 * cr);
        dst[x * 3 + 2] = Clamp(l + cr);
      }
    }
  }
  return true;
}

}  // namespace px
