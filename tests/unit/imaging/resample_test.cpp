// FitIntoBox sizes (rounding halves to even, never a zero side) and the triangle filter's
// basic promises.
#include <gtest/gtest.h>

#include "imaging/resample.h"

namespace px {
namespace {

struct FitCase {
  int src_w, src_h, box_w, box_h, want_w, want_h;
};

TEST(FitIntoBox, Sizes) {
  const FitCase cases[] = {
      {40, 30, 80, 80, 40, 30},     // fits: unchanged
      {80, 80, 80, 80, 80, 80},
      {800, 600, 80, 80, 80, 60},
      {600, 800, 80, 80, 60, 80},   // narrower than tall: height takes the box
      {200, 200, 80, 80, 80, 80},
      {160, 5, 80, 80, 80, 2},      // 2.5 rounds to the even 2
      {160, 7, 80, 80, 80, 4},      // 3.5 rounds to the even 4
      {1000, 4, 80, 80, 80, 1},     // 0.32 would be no pixel: one row
      {4, 1000, 80, 80, 1, 80},
      {81, 80, 80, 80, 80, 79},
      {100, 60, 80, 80, 80, 48},
      {4000, 3000, 1024, 768, 1024, 768},
      {1000, 1000, 200, 100, 100, 100},  // a box that is not square stays a limit on both sides
  };
  for (const FitCase& c : cases) {
    const Size s = FitSizeIntoBox(c.src_w, c.src_h, c.box_w, c.box_h);
    EXPECT_EQ(s.width, c.want_w) << c.src_w << "x" << c.src_h;
    EXPECT_EQ(s.height, c.want_h) << c.src_w << "x" << c.src_h;
  }
}

TEST(FitIntoBox, SmallPictureIsCopied) {
  Bitmap24 src(7, 5), box;
  src.SetPixel(3, 2, Rgb{1, 2, 3});
  ASSERT_TRUE(FitIntoBox(src, 80, 80, &box));
  EXPECT_EQ(box, src);
}

TEST(FitIntoBox, ThinPictureGetsOneRow) {
  Bitmap24 src(1000, 4), box;
  src.Fill(Rgb{10, 20, 30});
  ASSERT_TRUE(FitIntoBox(src, 80, 80, &box));
  EXPECT_EQ(box.Width(), 80);
  EXPECT_EQ(box.Height(), 1);
  EXPECT_EQ(box.Pixel(40, 0), (Rgb{10, 20, 30}));
}

TEST(ResampleTriangle, UniformColourStaysExact) {
  Bitmap24 src(97, 61), dst;
  src.Fill(Rgb{200, 17, 255});
  for (const Size s : {Size{13, 9}, Size{300, 200}, Size{97, 1}}) {
    ASSERT_TRUE(ResampleTriangle(src, s.width, s.height, &dst));
    for (int y = 0; y < dst.Height(); ++y)
      for (int x = 0; x < dst.Width(); ++x) ASSERT_EQ(dst.Pixel(x, y), (Rgb{200, 17, 255}));
  }
}

TEST(ResampleTriangle, EdgeIsSmoothedSymmetricallyAndMonotonically) {
  Bitmap24 src(64, 8), dst;
  src.FillRect(Rect{32, 0, 32, 8}, Rgb{255, 255, 255});
  ASSERT_TRUE(ResampleTriangle(src, 16, 2, &dst));
  for (int x = 0; x < 16; ++x) {
    const int v = dst.Pixel(x, 0).g, mirror = dst.Pixel(15 - x, 0).g;
    EXPECT_NEAR(v + mirror, 255, 1) << x;
    if (x > 0) {
      EXPECT_GE(v, dst.Pixel(x - 1, 0).g);
    }
  }
  EXPECT_EQ(dst.Pixel(0, 0).g, 0);
  EXPECT_EQ(dst.Pixel(15, 1).g, 255);
  EXPECT_GT(dst.Pixel(8, 0).g, dst.Pixel(7, 0).g);
}

// Shrunk to one pixel, a picture gives its mean at every reduction a picture can have, across
// and down: a ramp its middle value (about 127 for 0..255), alternate black and white columns
// about 127 too (every source pixel counts, not a sample of them).
TEST(ResampleTriangle, OnePixelIsTheMeanAtEveryReduction) {
  for (const int factor : {2, 1000, 32768, Bitmap24::kMaxSide}) {
    const auto ramp_value = [factor](int x) { return uint8_t(int64_t(x) * 256 / factor); };
    const double middle = (ramp_value(0) + ramp_value(factor - 1)) / 2.0;
    const int even = factor & ~1;  // as many white columns as black ones, edges included
    Bitmap24 ramp(factor, 1), column(1, factor), stripes(even, 1), dst;
    for (int x = 0; x < factor; ++x) {
      const uint8_t v = ramp_value(x);
      ramp.SetPixel(x, 0, Rgb{v, v, v});
      column.SetPixel(0, x, Rgb{v, v, v});
    }
    for (int x = 0; x < even; ++x) {
      const uint8_t s = (x & 1) ? 255 : 0;
      stripes.SetPixel(x, 0, Rgb{s, s, s});
    }
    ASSERT_TRUE(ResampleTriangle(ramp, 1, 1, &dst));
    EXPECT_NEAR(dst.Pixel(0, 0).g, middle, 1) << "ramp across, " << factor << ":1";
    ASSERT_TRUE(ResampleTriangle(column, 1, 1, &dst));
    EXPECT_NEAR(dst.Pixel(0, 0).g, middle, 1) << "ramp down, " << factor << ":1";
    ASSERT_TRUE(ResampleTriangle(stripes, 1, 1, &dst));
    EXPECT_NEAR(dst.Pixel(0, 0).g, 127.5, 1) << "stripes, " << even << ":1";
  }
}

TEST(ResampleTriangle, RefusesBadSizes) {
  Bitmap24 src(4, 4), dst;
  EXPECT_FALSE(ResampleTriangle(src, 0, 4, &dst));
  EXPECT_FALSE(ResampleTriangle(Bitmap24(), 4, 4, &dst));
}

}  // namespace
}  // namespace px
