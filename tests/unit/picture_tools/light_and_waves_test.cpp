#include <gtest/gtest.h>

#include <vector>

#include "imaging/adjust/light_and_waves.h"
#include "imaging/adjust/named_filters.h"

namespace px {
namespace {

Bitmap24 Row(const std::vector<int>& values) {
  Bitmap24 b(int(values.size()), 1);
  for (size_t x = 0; x < values.size(); ++x) b.SetPixel(int(x), 0, Rgb{uint8_t(values[x]), 0, 0});
  return b;
}

std::vector<int> Blues(const Bitmap24& b) {
  std::vector<int> v;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) v.push_back(b.Pixel(x, y).b);
  return v;
}

TEST(RenderLightmap, SpotAtTheTopLeft) {
  Bitmap24 b(60, 50);
  b.Fill(Rgb{9, 99, 199});
  RenderLightmap(b, 40);  // h = 20, c = round(2^26 / 1600) = 41943
  struct Case { int x, y, v; };
  const Case cases[] = {{20, 20, 255}, {30, 20, 192}, {20, 1, 24}, {20, 0, 0}, {0, 0, 0}, {59, 49, 0}};
  for (const Case& c : cases) EXPECT_EQ(b.Pixel(c.x, c.y), (Rgb{uint8_t(c.v), uint8_t(c.v), uint8_t(c.v)})) << c.x << "," << c.y;
  // Amount 1: c = 2^26, so the products leave 32 bits; only the spot's own pixel is lit.
  Bitmap24 wide(3000, 2);
  RenderLightmap(wide, 1);
  int lit = 0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3000; ++x) lit += wide.Pixel(x, y).b != 0;
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(wide.Pixel(0, 0).b, 255);
}

// Offsets round(sin(x)) for x = 0..6: 0, 1, 1, 0, -1, -1, 0. In place, pixel 5 takes pixel
// 4 after pixel 4 has already taken pixel 3.
TEST(Waves, InPlaceFromTheLeft) {
  Bitmap24 square = Row({0, 10, 20, 30, 40, 50, 60});
  SquareWave(square, 1);
  EXPECT_EQ(Blues(square), (std::vector<int>{0, 20, 30, 30, 30, 30, 60}));
  // RoundWave takes its vertical offset from the column: rows 1 and 2 lie outside.
  Bitmap24 round = Row({0, 10, 20, 30, 40, 50, 60});
  RoundWave(round, 1);
  EXPECT_EQ(Blues(round), (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
}

TEST(Waves, ViewerFiltersByName) {
  Bitmap24 picture(30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) picture.SetPixel(x, y, Rgb{uint8_t(x * 8), uint8_t(y * 8), 0});
  SeededRandom random(3);
  for (const char* name : {"RenderLightmap", "RoundWave", "SquareWave"}) {
    Bitmap24 unchanged = picture, changed = picture;
    EXPECT_EQ(ApplyNamedFilter(FilterSet::kViewer, name, 0, unchanged, random), FilterResult::kApplied) << name;
    EXPECT_EQ(unchanged, picture) << name;
    EXPECT_EQ(ApplyNamedFilter(FilterSet::kViewer, name, 5, changed, random), FilterResult::kApplied) << name;
    EXPECT_NE(changed, picture) << name;
  }
}

}  // namespace
}  // namespace px
