#include "imaging/adjust/free_rotation.h"

#include <cmath>
#include <cstdint>

namespace px {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct FixedTurn {
  int32_t cos, sin;  // 16.16
};

FixedTurn TurnFor(double degrees) {
  const double t = degrees * kPi / 180.0;
  return FixedTurn{int32_t(std::lround(std::cos(t) * 65536.0)), int32_t(std::lround(std::sin(t) * 65536.0))};
}

int SideOf(double v) {
  const double rounded = std::nearbyint(v);  // the default rounding mode: halves to even
  if (rounded < 1) return 1;
  if (rounded > Bitmap24::kMaxSide) return Bitmap24::kMaxSide + 1;  // refused by Create
  return int(rounded);
}

inline int64_t FloorShift16(int64_t v) { return v >= 0 ? v >> 16 : -((-v + 65535) >> 16); }

}  // namespace

PictureSize FreeRotationSize(int width, int height, double degrees) {
  const double t = degrees * kPi / 180.0;
  const double c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
  return PictureSize{SideOf(c * width + s * height + 0.4), SideOf(s * width + c * height + 0.4)};
}

Bitmap24 RotateFree(const Bitmap24& src, double degrees, bool smooth, Rgb fill) {
  Bitmap24 out;
  if (src.Empty()) return out;
  const PictureSize size = FreeRotationSize(src.Width(), src.Height(), degrees);
  if (!out.CreateForOverwrite(size.width, size.height)) return out;
  out.Fill(fill);
  const FixedTurn turn = TurnFor(degrees);
  const int64_t sw = src.Width(), sh = src.Height();
  const int64_t sw16 = sw << 16, sh16 = sh << 16;
  // Positions in 16.16 with pixel x covering [x, x + 1). A target pixel centre at
  // (dx, dy) from the target's centre (dy downwards) maps to the source point
  // (cx + dx cos + dy sin, cy - dx sin + dy cos): clockwise on the screen.
  const int64_t dx0 = 32768 - int64_t(size.width) * 32768;
  for (int y = 0; y < size.height; ++y) {
    const int64_t dy = int64_t(y) * 65536 + 32768 - int64_t(size.height) * 32768;
    // Source point of pixel 0 of this row; each step right adds (cos, -sin).
    int64_t px = sw * 32768 + FloorShift16(dx0 * turn.cos + dy * turn.sin);
    int64_t py = sh * 32768 + FloorShift16(-dx0 * turn.sin + dy * turn.cos);
    uint8_t* o = out.Row(y);
    for (int x = 0; x < size.width; ++x, o += 3, px += turn.cos, py -= turn.sin) {
      if (px < 0 || py < 0 || px >= sw16 || py >= sh16) continue;
      if (!smooth) {
        const uint8_t* s = src.Row(int(py >> 16)) + 3 * (px >> 16);
        o[0] = s[0]; o[1] = s[1]; o[2] = s[2];
        continue;
      }
      // Between pixel centres: shift by half a pixel, then weigh the four around it.
      const int64_t qx = px - 32768, qy = py - 32768;
      int x0 = int(FloorShift16(qx)), y0 = int(FloorShift16(qy));
      const uint32_t fx = uint32_t(qx - int64_t(x0) * 65536) >> 8;  // 0..255
      const uint32_t fy = uint32_t(qy - int64_t(y0) * 65536) >> 8;
      int x1 = x0 + 1, y1 = y0 + 1;
      if (x0 < 0) x0 = 0;
      if (y0 < 0) y0 = 0;
      if (x1 >= sw) x1 = int(sw - 1);
      if (y1 >= sh) y1 = int(sh - 1);
      const uint8_t* r0 = src.Row(y0);
      const uint8_t* r1 = src.Row(y1);
      const uint8_t *a = r0 + 3 * x0, *b = r0 + 3 * x1, *c = r1 + 3 * x0, *d = r1 + 3 * x1;
      const uint32_t wa = (256 - fx) * (256 - fy), wb = fx * (256 - fy), wc = (256 - fx) * fy, wd = fx * fy;
      for (int ch = 0; ch < 3; ++ch)
        o[ch] = uint8_t((a[ch] * wa + b[ch] * wb + c[ch] * wc + d[ch] * wd + 32768) >> 16);
    }
  }
  return out;
}

}  // namespace px
