#include "imaging/adjust/filters.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace px {
namespace {

inline uint8_t Clamp255(int v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Byte offsets of the columns x - d and x + d, clamped to the picture, for every x.
void ClampedColumnOffsets(int width, int d, std::vector<int>* left, std::vector<int>* right) {
  left->resize(size_t(width));
  right->resize(size_t(width));
  for (int x = 0; x < width; ++x) {
    (*left)[size_t(x)] = 3 * std::max(x - d, 0);
    (*right)[size_t(x)] = 3 * std::min(x + d, width - 1);
  }
}

// n / divisor truncated toward zero and clamped to 0..255, for a positive divisor. Small
// divisors use a multiply by the rounded-up reciprocal, exact for every n below
// 256 * divisor while divisor * divisor < 2^24.
class ClampedDivider {
 public:
  explicit ClampedDivider(int divisor)
      : divisor_(divisor), limit_(256 * int64_t(divisor)),
        reciprocal_(divisor < 4096 ? (uint64_t(1) << 32) / uint64_t(divisor) + 1 : 0) {}
  uint8_t operator()(int64_t n) const {
    if (n <= 0) return 0;
    if (n >= limit_) return 255;
    if (reciprocal_) return uint8_t((uint64_t(n) * reciprocal_) >> 32);
    return uint8_t(n / divisor_);
  }

 private:
  int64_t divisor_;
  int64_t limit_;
  uint64_t reciprocal_;
};

// Applies a horizontal three-tap rule to every channel, from a copy of each row.
template <typename Rule>
void ThreeTap(Bitmap24& bitmap, Rule rule) {
  const int w = bitmap.Width();
  if (w == 0) return;
  const size_t bytes = size_t(w) * 3;
  std::vector<uint8_t> row(bytes + 6);
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* out = bitmap.Row(y);
    // Padded copy: one repeated pixel at each end.
    std::memcpy(row.data() + 3, out, bytes);
    std::memcpy(row.data(), out, 3);
    std::memcpy(row.data() + 3 + bytes, out + bytes - 3, 3);
    const uint8_t* in = row.data() + 3;
    for (size_t i = 0; i < bytes; ++i) out[i] = Clamp255(rule(in[i - 3], in[i], in[i + 3]));
  }
}

}  // namespace

void SplitConvolve(Bitmap24& bitmap, int distance, const SplitWeights& weights) {
  const int w = bitmap.Width(), h = bitmap.Height();
  if (bitmap.Empty()) return;
  const int d = std::max(distance, 0);
  int tl = weights.top_left, tr = weights.top_right, bl = weights.bottom_left,
      br = weights.bottom_right, c = weights.centre;
  int sum = tl + tr + bl + br + c;
  if (sum == 0) sum = 1;
  if (sum < 0) {  // n / sum == -n / -sum: keep the divisor positive
    tl = -tl; tr = -tr; bl = -bl; br = -br; c = -c; sum = -sum;
  }
  const ClampedDivider divide(sum);
  std::vector<int> left, right;
  ClampedColumnOffsets(w, d, &left, &right);
  for (int y = 0; y < h; ++y) {
    // Row y - d is earlier in memory and already done; all reads go through memory, so
    // the in-place order holds even where a clamped row is this row itself.
    const uint8_t* up = bitmap.Row(std::max(y - d, 0));
    const uint8_t* down = bitmap.Row(std::min(y + d, h - 1));
    uint8_t* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x) {
      const int l = left[size_t(x)], r = right[size_t(x)];
      uint8_t* p = row + 3 * x;
      for (int ch = 0; ch < 3; ++ch) {
        const int64_t n = int64_t(tl) * up[l + ch] + int64_t(tr) * up[r + ch] +
                          int64_t(bl) * down[l + ch] + int64_t(br) * down[r + ch] +
                          int64_t(c) * p[ch];
        p[ch] = divide(n);
      }
    }
  }
}

bool SplitBlur(Bitmap24& bitmap, int distance) {
  const int w = bitmap.Width(), h = bitmap.Height();
  const int d = std::max(distance, 0);
  if (bitmap.Empty() || d == 0) return true;
  // The original keeps the pixels; the bitmap takes a copy to write into.
  const Bitmap24 original = bitmap;
  if (!bitmap.TryMakeWritable()) return false;
  std::vector<int> left, right;
  ClampedColumnOffsets(w, d, &left, &right);
  for (int y = 0; y < h; ++y) {
    const uint8_t* up = original.Row(std::max(y - d, 0));
    const uint8_t* down = original.Row(std::min(y + d, h - 1));
    uint8_t* p = bitmap.Row(y);
    for (int x = 0; x < w; ++x, p += 3) {
      const int l = left[size_t(x)], r = right[size_t(x)];
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = uint8_t((up[l + ch] + up[r + ch] + down[l + ch] + down[r + ch]) >> 2);
    }
  }
  return true;
}

void SeededRandom::Fill(int bound, int* values, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    state_ = state_ * 1664525u + 1013904223u;
    values[i] = int((uint64_t(state_) * uint32_t(bound)) >> 32);  // high bits: best spread
  }
}

void AddMonoNoise(Bitmap24& bitmap, int amount, RandomSource& random) {
  if (amount <= 0 || bitmap.Empty()) return;
  const int w = bitmap.Width(), half = amount / 2;
  std::vector<int> r(static_cast<size_t>(w));
  for (int y = 0; y < bitmap.Height(); ++y) {
    random.Fill(amount, r.data(), r.size());
    uint8_t* p = bitmap.Row(y);
    for (int x = 0; x < w; ++x, p += 3) {
      const int add = r[size_t(x)] - half;
      p[0] = Clamp255(p[0] + add);
      p[1] = Clamp255(p[1] + add);
      p[2] = Clamp255(p[2] + add);
    }
  }
}

void AddColorNoise(Bitmap24& bitmap, int amount, RandomSource& random) {
  if (amount <= 0 || bitmap.Empty()) return;
  const size_t bytes = size_t(bitmap.Width()) * 3;
  const int half = amount / 2;
  std::vector<int> r(bytes);
  for (int y = 0; y < bitmap.Height(); ++y) {
    random.Fill(amount, r.data(), r.size());
    uint8_t* p = bitmap.Row(y);
    for (size_t i = 0; i < bytes; ++i) p[i] = Clamp255(p[i] + r[i] - half);
  }
}

bool ShiftWrapped(Bitmap24& bitmap, int amount) {
  const int w = bitmap.Width(), h = bitmap.Height();
  if (amount <= 0 || bitmap.Empty()) return true;
  const int dx = amount % w, dy = amount % h;
  if (dx == 0 && dy == 0) return true;
  const Bitmap24 original = bitmap;
  if (!bitmap.TryMakeWritable()) return false;
  const size_t tail = size_t(w - dx) * 3, head = size_t(dx) * 3;
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = original.Row((y - dy + h) % h);
    uint8_t* dst = bitmap.Row(y);
    std::memcpy(dst + head, src, tail);         // columns 0 .. w - dx - 1 move right
    std::memcpy(dst, src + tail, head);         // the last dx columns come round to the left
  }
  return true;
}

void Mosaic(Bitmap24& bitmap, int block) {
  const int w = bitmap.Width(), h = bitmap.Height();
  if (block <= 1 || bitmap.Empty()) return;
  // (block + 1) div 2 lies inside the block for every block of 2 or more.
  const int offset = (block + 1) / 2;
  const size_t bytes = size_t(w) * 3;
  std::vector<uint8_t> blocks_row(bytes);
  for (int by = 0; by < h; by += block) {
    const uint8_t* sample = bitmap.Row(std::min(by + offset, h - 1));
    for (int bx = 0; bx < w; bx += block) {
      const uint8_t* colour = sample + 3 * std::min(bx + offset, w - 1);
      const int end = std::min(bx + block, w);
      for (int x = bx; x < end; ++x) std::memcpy(&blocks_row[size_t(x) * 3], colour, 3);
    }
    const int end = std::min(by + block, h);
    for (int y = by; y < end; ++y) std::memcpy(bitmap.Row(y), blocks_row.data(), bytes);
  }
}

void QuickEmboss(Bitmap24& bitmap) {
  ThreeTap(bitmap, [](int l, int, int r) { return 128 + l - r; });
}

void QuickSharpen(Bitmap24& bitmap) {
  ThreeTap(bitmap, [](int l, int p, int r) { return (4 * p - l - r) / 2; });
}

void QuickSoften(Bitmap24& bitmap) {
  ThreeTap(bitmap, [](int l, int p, int r) { return (l + 2 * p + r) >> 2; });
}

}  // namespace px
