#include <gtest/gtest.h>

#include <cmath>

#include "imaging/adjust/free_rotation.h"
#include "imaging/bitmap_ops.h"

namespace px {
namespace {

Bitmap24 Pattern(int w, int h) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb{uint8_t(x * 37 + y * 11), uint8_t(x * y), uint8_t(200 - x - 3 * y)});
  return b;
}

TEST(FreeRotation, SizeRule) {
  struct Case { int w, h; double degrees; int out_w, out_h; };
  const Case cases[] = {
      {40, 30, 0, 40, 30},    {40, 30, 90, 30, 40},  {40, 30, 180, 40, 30}, {40, 30, 360, 40, 30},
      {100, 100, 45, 142, 142},  // sqrt 2 * 100 + 0.4 = 141.82
      {1, 1, 45, 2, 2},          // 1.414 + 0.4 = 1.81
      {3, 1, 30, 3, 3},          // 2.598 + 0.5 + 0.4 = 3.498; 1.5 + 0.866 + 0.4 = 2.77
      {1, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    const PictureSize s = FreeRotationSize(c.w, c.h, c.degrees);
    EXPECT_EQ(s.width, c.out_w) << c.w << "x" << c.h << " " << c.degrees;
    EXPECT_EQ(s.height, c.out_h) << c.w << "x" << c.h << " " << c.degrees;
  }
  // An empty area still gives a bitmap of one pixel.
  EXPECT_EQ(FreeRotationSize(0, 0, 0).width, 1);
  EXPECT_EQ(FreeRotationSize(0, 0, 0).height, 1);
}

TEST(FreeRotation, RightAnglesAreExact) {
  const Bitmap24 p = Pattern(7, 4);
  for (bool smooth : {false, true}) {
    EXPECT_EQ(RotateFree(p, 0, smooth), p) << smooth;
    EXPECT_EQ(RotateFree(p, 360, smooth), p) << smooth;
    EXPECT_EQ(RotateFree(p, 90, smooth), RotateClockwise(p)) << smooth;
    EXPECT_EQ(RotateFree(p, 180, smooth), Rotate180(p)) << smooth;
    EXPECT_EQ(RotateFree(p, 270, smooth), RotateCounterClockwise(p)) << smooth;
  }
}

TEST(FreeRotation, FortyFiveDegreesLeavesWhiteCorners) {
  Bitmap24 p(20, 20);
  p.Fill(Rgb{0, 0, 200});
  for (bool smooth : {false, true}) {
    const Bitmap24 r = RotateFree(p, 45, smooth);
    ASSERT_EQ(r.Width(), 29);  // round(28.28 + 0.4)
    ASSERT_EQ(r.Height(), 29);
    const Rgb white{255, 255, 255};
    EXPECT_EQ(r.Pixel(0, 0), white);
    EXPECT_EQ(r.Pixel(28, 0), white);
    EXPECT_EQ(r.Pixel(0, 28), white);
    EXPECT_EQ(r.Pixel(28, 28), white);
    EXPECT_EQ(r.Pixel(14, 14), (Rgb{0, 0, 200}));
    EXPECT_EQ(r.Pixel(14, 1), (Rgb{0, 0, 200})) << smooth;  // the turned top corner
  }
  const Bitmap24 other = RotateFree(p, 45, false, Rgb{1, 2, 3});
  EXPECT_EQ(other.Pixel(0, 0), (Rgb{1, 2, 3}));
}

// A small turn moves a pixel's content clockwise: what was right of the centre goes down.
TEST(FreeRotation, DirectionAndSmoothing) {
  Bitmap24 p(21, 21);
  p.Fill(Rgb{0, 0, 0});
  p.FillRect(Rect{15, 10, 6, 1}, Rgb{255, 255, 255});  // a bar right of the centre
  const Bitmap24 sharp = RotateFree(p, 20, false);
  ASSERT_EQ(sharp.Width(), 27);  // 19.73 + 7.18 + 0.4
  // The bar's outer end, 8 pixels right of the centre, turned clockwise by 20 degrees.
  const int cx = 13, cy = 13;
  const double a = 20 * 3.14159265358979 / 180;
  const int ex = cx + int(std::lround(8 * std::cos(a))), ey = cy + int(std::lround(8 * std::sin(a)));
  EXPECT_EQ(sharp.Pixel(ex, ey), (Rgb{255, 255, 255}));
  EXPECT_EQ(sharp.Pixel(ex, cy - (ey - cy)), (Rgb{0, 0, 0}));  // not anticlockwise
  // Smoothing makes grey steps where the nearest pixel has only black and white.
  const Bitmap24 soft = RotateFree(p, 20, true);
  int grey = 0;
  for (int y = 0; y < soft.Height(); ++y)
    for (int x = 0; x < soft.Width(); ++x) {
      const uint8_t v = soft.Pixel(x, y).b, s = sharp.Pixel(x, y).b;
      EXPECT_TRUE(s == 0 || s == 255);
      grey += v > 0 && v < 255;
    }
  EXPECT_GT(grey, 10);
}

TEST(FreeRotation, EmptyOrTooLarge) {
  EXPECT_TRUE(RotateFree(Bitmap24(), 30, true).Empty());
  Bitmap24 strip(60000, 1);
  EXPECT_TRUE(RotateFree(strip, 45, false).Empty());  // 42000 x 42000 is beyond the limit
}

}  // namespace
}  // namespace px
