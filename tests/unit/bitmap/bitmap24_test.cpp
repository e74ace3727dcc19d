#include <gtest/gtest.h>

#include "imaging/bitmap24.h"

namespace px {
namespace {

Bitmap24 Numbered(int w, int h) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb{uint8_t(x), uint8_t(y), uint8_t(x * 16 + y)});
  return b;
}

TEST(Bitmap24, CreateRefusesImpossibleSizes) {
  Bitmap24 b;
  EXPECT_FALSE(b.Create(0, 10));
  EXPECT_FALSE(b.Create(-5, 10));
  EXPECT_FALSE(b.Create(70000, 1));
  EXPECT_FALSE(b.Create(40000, 40000));  // beyond the pixel limit
  EXPECT_TRUE(b.Empty());
  EXPECT_TRUE(b.Create(3, 2));
  EXPECT_EQ(b.Stride(), 12u);
}

TEST(Bitmap24, BlitClipsOnBothSides) {
  Bitmap24 src = Numbered(4, 4);
  Bitmap24 dst(3, 3);
  dst.Fill(Rgb{9, 9, 9});
  dst.Blit(-1, 1, src, Rect{0, 0, 4, 4});  // hangs out left and below
  EXPECT_EQ(dst.Pixel(0, 0), (Rgb{9, 9, 9}));
  EXPECT_EQ(dst.Pixel(0, 1), src.Pixel(1, 0));
  EXPECT_EQ(dst.Pixel(2, 2), src.Pixel(3, 1));
  dst.Blit(0, 0, src, Rect{-2, -2, 3, 3});  // source rectangle partly outside the source
  EXPECT_EQ(dst.Pixel(2, 2), src.Pixel(0, 0));
  dst.Blit(5, 5, src);  // wholly outside: nothing happens
}

TEST(TileFill, RepeatsFromTheOriginAndContinuesAcrossEdges) {
  Bitmap24 tile = Numbered(3, 2);
  Bitmap24 area(8, 5);
  TileFill(area, tile);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(area.Pixel(x, y), tile.Pixel(x % 3, y % 2));
  // A neighbour starting 7 pixels to the right continues the pattern.
  Bitmap24 right(4, 5);
  TileFill(right, tile, 7, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x) ASSERT_EQ(right.Pixel(x, y), tile.Pixel((x + 7) % 3, y % 2));
}

TEST(ResizeBilinear, KeepsCornersAndFlatColour) {
  Bitmap24 src = Numbered(16, 9);
  Bitmap24 dst(5, 4);
  ResizeBilinear(src, dst);
  EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(0, 0));
  EXPECT_EQ(dst.Pixel(4, 3), src.Pixel(15, 8));
  Bitmap24 flat(50, 30);
  flat.Fill(Rgb{10, 200, 30});
  Bitmap24 big(123, 77);
  ResizeBilinear(flat, big);
  for (int y = 0; y < 77; ++y)
    for (int x = 0; x < 123; ++x) ASSERT_EQ(big.Pixel(x, y), (Rgb{10, 200, 30}));
}

}  // namespace
}  // namespace px
