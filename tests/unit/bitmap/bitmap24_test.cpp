#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// A copy shares the pixels until either side writes; every kind of write gives the writer
// pixels of its own and leaves the other holder as it was.
TEST(Bitmap24, CopiesShareUntilOneIsChanged) {
  const Bitmap24 original = Numbered(5, 4);
  const std::vector<std::pair<const char*, void (*)(Bitmap24&)>> writes = {
      {"SetPixel", [](Bitmap24& b) { b.SetPixel(1, 1, Rgb{200, 201, 202}); }},
      {"Row", [](Bitmap24& b) { b.Row(3)[0] = 77; }},
      {"Bits", [](Bitmap24& b) { b.Bits()[2] = 78; }},
      {"Fill", [](Bitmap24& b) { b.Fill(Rgb{1, 2, 3}); }},
      {"Blit", [](Bitmap24& b) { b.Blit(1, 1, Numbered(2, 2)); }},
      {"DrawOutline", [](Bitmap24& b) { b.DrawOutline(Rgb{0, 0, 0}); }},
      {"Create", [](Bitmap24& b) { b.Create(5, 4); }},
      {"CreateForOverwrite", [](Bitmap24& b) {
         b.CreateForOverwrite(5, 4);
         b.Fill(Rgb{4, 5, 6});
       }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const Bitmap24 kept = original;  // an untouched holder of the same pixels
    Bitmap24 copy = original;
    EXPECT_TRUE(copy.SharesPixelsWith(original));
    write(copy);
    EXPECT_FALSE(copy.SharesPixelsWith(original));
    EXPECT_NE(copy, original);
    EXPECT_EQ(kept, Numbered(5, 4));
    EXPECT_TRUE(kept.SharesPixelsWith(original));
  }
  // A bitmap that holds its pixels alone keeps its buffer when written.
  Bitmap24 alone = Numbered(5, 4);
  const uint8_t* before = static_cast<const Bitmap24&>(alone).Bits();
  alone.SetPixel(0, 0, Rgb{9, 9, 9});
  EXPECT_EQ(static_cast<const Bitmap24&>(alone).Bits(), before);
}

// The copy a tool's preview is restored into: the source's size and pixels in a buffer of
// its own, the buffer kept while it is large enough; the source stays as it was.
TEST(Bitmap24, CopyPixelsFromGivesPixelsOfItsOwn) {
  const Bitmap24 big = Numbered(6, 5), small = Numbered(3, 2);
  Bitmap24 b = small;
  ASSERT_TRUE(b.CopyPixelsFrom(big));
  EXPECT_EQ(b, big);
  EXPECT_FALSE(b.SharesPixelsWith(big));
  const uint8_t* buffer = std::as_const(b).Bits();
  b.Fill(Rgb{1, 2, 3});
  ASSERT_TRUE(b.CopyPixelsFrom(small));
  EXPECT_EQ(b, small);
  EXPECT_EQ(b.Stride(), small.Stride());
  EXPECT_EQ(std::as_const(b).Bits(), buffer);
  ASSERT_TRUE(b.CopyPixelsFrom(big));
  EXPECT_EQ(std::as_const(b).Bits(), buffer);
  EXPECT_EQ(b, big);
  EXPECT_EQ(big, Numbered(6, 5));
  EXPECT_EQ(small, Numbered(3, 2));
  // Itself: pixels of its own; an empty source empties it.
  Bitmap24 shared = big;
  ASSERT_TRUE(shared.CopyPixelsFrom(shared));
  EXPECT_FALSE(shared.SharesPixelsWith(big));
  EXPECT_EQ(shared, big);
  ASSERT_TRUE(b.CopyPixelsFrom(Bitmap24()));
  EXPECT_TRUE(b.Empty());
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
