/*
 * Checks the whole-picture operations on a 3 x 2 bitmap whose pixels hold 10 * row + column:
 * quarter and half turns, both mirrors, inversion, and brightness changes that clamp at 0 and 255.
 */
#include <gtest/gtest.h>

#include "imaging/bitmap_ops.h"

namespace px {
namespace {

// A 3 x 2 picture whose pixels are numbered, so every move can be checked.
Bitmap24 Numbered() {
  Bitmap24 b(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, Rgb{uint8_t(10 * y + x), 0, 0});
  return b;
}

// Reads the component that Numbered sets, since the first value in Rgb's brace order is the one
// named b.
uint8_t At(const Bitmap24& b, int x, int y) { return b.Pixel(x, y).b; }

TEST(BitmapOps, TurnsAndMirrors) {
  Bitmap24 cw = RotateClockwise(Numbered());
  ASSERT_EQ(cw.Width(), 2);
  ASSERT_EQ(cw.Height(), 3);
  // Clockwise: the bottom-left pixel comes to the top-left.
  EXPECT_EQ(At(cw, 0, 0), 10);
  EXPECT_EQ(At(cw, 1, 0), 0);
  EXPECT_EQ(At(cw, 0, 2), 12);
  Bitmap24 ccw = RotateCounterClockwise(Numbered());
  EXPECT_EQ(At(ccw, 0, 0), 2);
  EXPECT_EQ(At(ccw, 1, 2), 10);
  EXPECT_EQ(RotateCounterClockwise(RotateClockwise(Numbered())), Numbered());
  Bitmap24 half = Rotate180(Numbered());
  EXPECT_EQ(At(half, 0, 0), 12);
  EXPECT_EQ(half, RotateClockwise(RotateClockwise(Numbered())));

  Bitmap24 m = Numbered();
  MirrorHorizontally(m);
  EXPECT_EQ(At(m, 0, 0), 2);
  EXPECT_EQ(At(m, 1, 1), 11);
  m = Numbered();
  MirrorVertically(m);
  EXPECT_EQ(At(m, 0, 0), 10);
  EXPECT_EQ(At(m, 2, 1), 2);
}

TEST(BitmapOps, InvertAndBrightnessClamp) {
  Bitmap24 b(2, 1);
  b.SetPixel(0, 0, Rgb{0, 100, 250});
  b.SetPixel(1, 0, Rgb{10, 20, 30});
  Invert(b);
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{255, 155, 5}));
  AdjustBrightness(b, 25);
  // Brightness is added per channel and clamped: 255 stays 255, 5 + 25 = 30, and later 30 - 40
  // stops at 0.
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{255, 180, 30}));
  AdjustBrightness(b, -40);
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{215, 140, 0}));
}

}  // namespace
}  // namespace px
