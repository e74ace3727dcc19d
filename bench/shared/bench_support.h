// What the benchmarks share: the best time of a few runs, and a photo-like test picture.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

#include "imaging/bitmap24.h"

namespace px::bench {

// The fastest of `runs` runs of `work`, in milliseconds.
inline double BestMs(int runs, const std::function<void()>& work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// Smooth gradients with some noise, so that it compresses as a photograph does rather than as
// a flat drawing.
inline Bitmap24 MakePhoto(int w, int h) {
  Bitmap24 b(w, h);
  std::mt19937 rng(7);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = b.Row(y);
    for (int x = 0; x < w; ++x) {
      const int noise = int(rng() % 9) - 4;
      row[x * 3] = uint8_t(std::clamp(x * 255 / w + noise, 0, 255));
      row[x * 3 + 1] = uint8_t(std::clamp(y * 255 / h + noise, 0, 255));
      row[x * 3 + 2] = uint8_t(std::clamp(((x + y) / 7) % 256 + noise, 0, 255));
    }
  }
  return b;
}

// The picture benchmarks' yardstick: the best time of copying the photo's pixels into a
// buffer of the copy's own (an assignment would only share them). The copy holds the photo
// afterwards.
inline double CopyYardstickMs(const Bitmap24& photo, Bitmap24* copy) {
  return BestMs(5, [&] { copy->CopyPixelsFrom(photo); });
}

}  // namespace px::bench
