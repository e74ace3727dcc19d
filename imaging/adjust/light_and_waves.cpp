#include "imaging/adjust/light_and_waves.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace px {
namespace {

// round(a * sin(i / a)) for i = 0 .. n - 1, halves to even.
std::vector<int> WaveOffsets(int n, int a) {
  std::vector<int> offsets(size_t(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i) offsets[size_t(i)] = int(std::nearbyint(a * std::sin(double(i) / a)));
  return offsets;
}

// Moves each pixel's content from (x + dx, y + dy) in place; dx comes from one table and
// dy from the other, each indexed by x or by y as the wave asks.
template <typename SourceOf>
void Wave(Bitmap24& bitmap, SourceOf source_of) {
  const int w = bitmap.Width(), h = bitmap.Height();
  for (int y = 0; y < h; ++y) {
    uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x) {
      int sx, sy;
      source_of(x, y, &sx, &sy);
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
      std::memmove(row + 3 * x, bitmap.Row(sy) + 3 * sx, 3);
    }
  }
}

}  // namespace

void RenderLightmap(Bitmap24& bitmap, int amount) {
  if (amount <= 0 || bitmap.Empty()) return;
  const int64_t h = amount / 2;
  const int64_t c = std::llround(67108864.0 / (double(amount) * amount));
  const int w = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const int64_t dy2 = (y - h) * (y - h);
    uint8_t* p = bitmap.Row(y);
    for (int x = 0; x < w; ++x, p += 3) {
      const int64_t light = (c * ((x - h) * (x - h) + dy2)) / 65536;
      const uint8_t v = uint8_t(255 - (light < 255 ? light : 255));
      p[0] = p[1] = p[2] = v;
    }
  }
}

void RoundWave(Bitmap24& bitmap, int amount) {
  if (amount <= 0 || bitmap.Empty()) return;
  const std::vector<int> by_row = WaveOffsets(bitmap.Height(), amount);
  const std::vector<int> by_column = WaveOffsets(bitmap.Width(), amount);
  Wave(bitmap, [&](int x, int y, int* sx, int* sy) {
    *sx = x + by_row[size_t(y)];
    *sy = y + by_column[size_t(x)];
  });
}

void SquareWave(Bitmap24& bitmap, int amount) {
  if (amount <= 0 || bitmap.Empty()) return;
  const std::vector<int> by_row = WaveOffsets(bitmap.Height(), amount);
  const std::vector<int> by_column = WaveOffsets(bitmap.Width(), amount);
  Wave(bitmap, [&](int x, int y, int* sx, int* sy) {
    *sx = x + by_column[size_t(x)];
    *sy = y + by_row[size_t(y)];
  });
}

}  // namespace px
