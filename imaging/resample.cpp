#include "imaging/resample.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <vector>

namespace px {
namespace {

// Weights are fixed-point fractions of one. At the largest reduction (kMaxSide pixels to one)
// a tap near the middle still weighs some 64 steps of 22 bits, and 255 times one still fits
// in the 32-bit sums.
constexpr int kWeightBits = 22;
constexpr int32_t kWeightOne = int32_t(1) << kWeightBits;
static_assert(int64_t(255) * kWeightOne + kWeightOne / 2 <= INT32_MAX, "the sums must fit in 32 bits");

// For each output position: the first source index and the fixed-point weights of the
// consecutive source pixels that contribute (indexes already clamped at the edges).
struct Contributions {
  std::vector<int> count;     // per output position
  std::vector<int> index;     // source index per tap
  std::vector<int32_t> weight;
  std::vector<size_t> start;  // first tap per output position
};

Contributions Build(int src_len, int dst_len) {
  Contributions c;
  const double scale = double(dst_len) / src_len;
  const double support = scale < 1 ? 1.0 / scale : 1.0;  // triangle radius 1, widened when shrinking
  const double stretch = scale < 1 ? scale : 1.0;
  c.start.resize(size_t(dst_len));
  std::vector<double> w;
  for (int i = 0; i < dst_len; ++i) {
    const double center = (i + 0.5) / scale - 0.5;
    const int left = int(std::floor(center - support)), right = int(std::ceil(center + support));
    w.clear();
    double sum = 0;
    for (int j = left; j <= right; ++j) {
      const double t = std::fabs((center - j) * stretch);
      const double v = t < 1 ? 1 - t : 0;
      w.push_back(v);
      sum += v;
    }
    c.start[size_t(i)] = c.index.size();
    // Each weight is the step between rounded running sums: the weights sum to exactly one,
    // none is negative, and rounding never drifts however many taps there are.
    double running = 0;
    int32_t taken = 0;
    for (size_t k = 0; k < w.size(); ++k) {
      if (w[k] <= 0) continue;
      running += w[k];
      const int32_t upto = int32_t(std::lround(running / sum * kWeightOne));
      const int32_t fixed = upto - taken;
      if (fixed <= 0) continue;
      c.index.push_back(std::min(std::max(left + int(k), 0), src_len - 1));
      c.weight.push_back(fixed);
      taken = upto;
    }
    c.count.push_back(int(c.index.size() - c.start[size_t(i)]));
  }
  return c;
}

inline uint8_t ToByte(int32_t acc) {
  const int32_t v = (acc + kWeightOne / 2) >> kWeightBits;
  return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

bool ResampleTriangle(const Bitmap24& src, int width, int height, Bitmap24* dst) {
  if (src.Empty()) return false;
  Bitmap24 out;
  if (!out.Create(width, height)) return false;
  const Contributions across = Build(src.Width(), width);
  const Contributions down = Build(src.Height(), height);

  // Horizontal pass over every source row, then the vertical pass from that.
  Bitmap24 narrow;
  if (!narrow.Create(width, src.Height())) return false;
  for (int y = 0; y < src.Height(); ++y) {
    const uint8_t* in = src.Row(y);
    uint8_t* row = narrow.Row(y);
    for (int x = 0; x < width; ++x) {
      int32_t b = 0, g = 0, r = 0;
      const size_t s = across.start[size_t(x)];
      for (int k = 0; k < across.count[size_t(x)]; ++k) {
        const uint8_t* p = in + size_t(across.index[s + size_t(k)]) * 3;
        const int32_t wgt = across.weight[s + size_t(k)];
        b += p[0] * wgt;
        g += p[1] * wgt;
        r += p[2] * wgt;
      }
      row[x * 3] = ToByte(b);
      row[x * 3 + 1] = ToByte(g);
      row[x * 3 + 2] = ToByte(r);
    }
  }
  std::vector<int32_t> acc(size_t(width) * 3);
  for (int y = 0; y < height; ++y) {
    std::fill(acc.begin(), acc.end(), 0);
    const size_t s = down.start[size_t(y)];
    for (int k = 0; k < down.count[size_t(y)]; ++k) {
      const uint8_t* in = narrow.Row(down.index[s + size_t(k)]);
      const int32_t wgt = down.weight[s + size_t(k)];
      for (size_t i = 0; i < acc.size(); ++i) acc[i] += in[i] * wgt;
    }
    uint8_t* row = out.Row(y);
    for (size_t i = 0; i < acc.size(); ++i) row[i] = ToByte(acc[i]);
  }
  *dst = std::move(out);
  return true;
}

namespace {

// a * b / c rounded to nearest, halves to even; at least 1.
int ScaledSide(int a, int b, int c) {
  const int64_t num = int64_t(a) * b;
  int64_t q = num / c;
  const int64_t twice_rest = (num % c) * 2;
  if (twice_rest > c || (twice_rest == c && (q & 1))) ++q;
  return int(std::max<int64_t>(q, 1));
}

}  // namespace

Size FitSizeIntoBox(int src_w, int src_h, int box_w, int box_h) {
  if (box_w >= src_w && box_h >= src_h) return Size{src_w, src_h};
  Size s;
  if (src_w < src_h) {
    s = Size{ScaledSide(box_h, src_w, src_h), box_h};
  } else {
    s = Size{box_w, ScaledSide(box_w, src_h, src_w)};
  }
  // A box that is not square may still be exceeded by the other side: bring that in too.
  if (s.width > box_w) s = Size{box_w, ScaledSide(box_w, src_h, src_w)};
  if (s.height > box_h) s = Size{ScaledSide(box_h, src_w, src_h), box_h};
  return s;
}

bool FitIntoBox(const Bitmap24& src, int box_w, int box_h, Bitmap24* box) {
  if (src.Empty() || box_w < 1 || box_h < 1) return false;
  const Size s = FitSizeIntoBox(src.Width(), src.Height(), box_w, box_h);
  if (s.width == src.Width() && s.height == src.Height()) {
    *box = src;
    return true;
  }
  return ResampleTriangle(src, s.width, s.height, box);
}

}  // namespace px
