/*
 * Tests the picture filters on tiny bitmaps with exact expected values, read back from the blue
 * channel. Grey builds inputs in row-major order and Blues reads them back in the same order, so a
 * result compares directly with a vector. Pattern gives a picture any filter visibly changes, and
 * FixedRandom stands in for the random source so noise can be checked pixel by pixel. The tests
 * cover SplitConvolve's in-place row order, weights, clamping and large divisors, the named-filter
 * table, SplitBlur, noise, ShiftWrapped, Mosaic and the three-tap quick filters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "imaging/adjust/filters.h"
#include "imaging/adjust/named_filters.h"

namespace px {
namespace {

// Values are row-major at index y * w + x, and the vector must hold at least w * h entries. Each
// value is cast to uint8_t, so 256 would wrap to 0. All three channels are equal, which is why
// reading blue alone is enough.
Bitmap24 Grey(int w, int h, const std::vector<int>& values) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t v = uint8_t(values[size_t(y * w + x)]);
      b.SetPixel(x, y, Rgb{v, v, v});
    }
  return b;
}

std::vector<int> Blues(const Bitmap24& b) {
  std::vector<int> v;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) v.push_back(b.Pixel(x, y).b);
  return v;
}

// A picture with some structure, every pixel different.
Bitmap24 Pattern(int w, int h) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb{uint8_t(x * 37 + y * 11), uint8_t(x * y), uint8_t(200 - x - 3 * y)});
  return b;
}

// Rows are computed top-down in place: row 1 already sees the new row 0, row 2 the new row 1.
// With the original rows the column would become 50, 100, 150.
TEST(SplitConvolve, WorksInPlaceInRowOrder) {
  Bitmap24 b = Grey(1, 3, {0, 100, 200});
  SplitConvolve(b, 1, SplitWeights{1, 1, 1, 1, 0});
  EXPECT_EQ(Blues(b), (std::vector<int>{50, 125, 162}));  // (0+0+100+100)/4, (50+50+200+200)/4, (125+125+200+200)/4
}

TEST(SplitConvolve, WeightsAndClamping) {
  // A bright dot among dark pixels, distance 1; centre (1,1).
  const Bitmap24 dot = Grey(3, 3, {0, 0, 0, 0, 100, 0, 0, 0, 0});
  struct Case { const char* name; SplitWeights w; int centre; };
  const Case cases[] = {
      {"Sharpen", {1, 1, 1, 1, -10}, 166},      // -1000 / -6
      {"SharpenMore", {5, 5, 5, 5, -35}, 233},  // -3500 / -15
      {"BleedEdges", {2, 2, 2, 2, -4}, 0},      // -400 / 4, clamped
      {"mean", {10, 10, 10, 10, 10}, 28},       // (20 + 20 + 100) * 10 / 50: row 0 is 20, 4, 20 by now
      {"zero sum", {1, 1, -1, -1, 0}, 0},       // 0 / 1
  };
  // Each case copies dot afresh, because SplitConvolve rewrites the bitmap in place and row 0 has
  // already changed by the time the centre is computed.
  for (const Case& c : cases) {
    Bitmap24 b = dot;
    SplitConvolve(b, 1, c.w);
    EXPECT_EQ(b.Pixel(1, 1).b, c.centre) << c.name;
  }
  // A dark dot among bright pixels: Sharpen's negative numerator over a negative sum.
  Bitmap24 hole = Grey(3, 3, {200, 200, 200, 200, 0, 200, 200, 200, 200});
  SplitConvolve(hole, 1, SplitWeights{1, 1, 1, 1, -10});
  EXPECT_EQ(hole.Pixel(1, 1).b, 0);  // (233 + 234 + 200 + 200) / -6, clamped
}

TEST(SplitConvolve, LargeWeightSumsDivideExactly) {
  Bitmap24 b = Grey(2, 2, {255, 254, 1, 0});
  SplitConvolve(b, 0, SplitWeights{0, 0, 0, 0, 5000});  // beyond the reciprocal's range
  EXPECT_EQ(Blues(b), (std::vector<int>{255, 254, 1, 0}));
  // With only a centre weight, the weight sum equals that weight, so exact division returns every
  // pixel unchanged, including the ends 255 and 0.
  Bitmap24 c = Grey(2, 1, {255, 7});
  SplitConvolve(c, 0, SplitWeights{0, 0, 0, 0, 4095});
  EXPECT_EQ(Blues(c), (std::vector<int>{255, 7}));
}

TEST(NamedFilters, AmountZeroChangesNothing) {
  const Bitmap24 picture = Pattern(9, 7);
  // The noise filters still take the random source here, yet with amount 0 the picture must come
  // back equal.
  SeededRandom random(1);
  for (const char* name : {"MonoNoise", "ColorNoise", "Sharpen", "BleedEdges", "SharpenMore", "EmbossEdges",
                           "BlurEdges", "SplitBlur", "Shift", "Mosaic", "SplitConvolve"}) {
    Bitmap24 b = picture;
    ASSERT_EQ(ApplyNamedFilter(FilterSet::kPlayer, name, 0, b, random), FilterResult::kApplied) << name;
    EXPECT_EQ(b, picture) << name;
  }
}

TEST(NamedFilters, NamesAndUnknownText) {
  EXPECT_EQ(FilterNames(FilterSet::kPlayer).size(), 14u);
  EXPECT_EQ(FilterNames(FilterSet::kPlayer).front(), "MonoNoise");
  EXPECT_EQ(FilterNames(FilterSet::kViewer).size(), 17u);
  const Bitmap24 picture = Pattern(5, 5);
  SeededRandom random(1);
  // Names must match exactly: the empty name, lower-case "mosaic" and a trailing space are all
  // rejected, as are names outside the player set. The bitmap is left untouched.
  for (const char* name : {"", "mosaic", "Mosaic ", "RoundWave", "RenderLightmap"}) {
    Bitmap24 b = picture;
    EXPECT_EQ(ApplyNamedFilter(FilterSet::kPlayer, name, 50, b, random), FilterResult::kUnknownName) << name;
    EXPECT_EQ(b, picture);
  }
  // Amount 3 must change Pattern under every player filter, so none of them can silently do
  // nothing. One random object is shared across all the filters.
  for (const std::string& name : FilterNames(FilterSet::kPlayer)) {
    Bitmap24 b = picture;
    EXPECT_EQ(ApplyNamedFilter(FilterSet::kPlayer, name, 3, b, random), FilterResult::kApplied) << name;
    EXPECT_NE(b, picture) << name;
  }
}

TEST(SplitBlur, MeanOfTheOriginalDiagonals) {
  Bitmap24 b = Grey(3, 3, {0, 10, 20, 30, 40, 50, 60, 70, 80});
  // Unlike SplitConvolve, SplitBlur reads the original pixels. The centre is (0 + 20 + 60 + 80) /
  // 4 = 40, and (1,0) clamps its upper diagonals to row 0, giving (0 + 20 + 30 + 50) / 4 = 25.
  SplitBlur(b, 1);
  // Corner (0,0): (0 + 10 + 30 + 40) / 4 from the original pixels, clamped coordinates.
  EXPECT_EQ(Blues(b), (std::vector<int>{20, 25, 30, 35, 40, 45, 50, 55, 60}));
}

// Hands out a fixed sequence, so the noise can be checked pixel by pixel.
class FixedRandom final : public RandomSource {
 public:
  explicit FixedRandom(std::vector<int> values) : values_(std::move(values)) {}
  void Fill(int bound, int* out, size_t count) override {
    // Each Fill call records its bound, so a test can check the range the noise asked for and how
    // many calls it made. The values wrap by modulo, so the list must not be empty.
    bounds.push_back(bound);
    for (size_t i = 0; i < count; ++i) out[i] = values_[next_++ % values_.size()];
  }
  std::vector<int> bounds;

 private:
  std::vector<int> values_;
  size_t next_ = 0;
};

TEST(Noise, AddsRandomMinusHalfTheAmount) {
  Bitmap24 mono = Grey(2, 1, {100, 250});
  FixedRandom r1({0, 9});
  AddMonoNoise(mono, 10, r1);  // -5 and +4 on all channels
  EXPECT_EQ(mono.Pixel(0, 0), (Rgb{95, 95, 95}));
  EXPECT_EQ(mono.Pixel(1, 0), (Rgb{254, 254, 254}));
  // A single Fill call with bound 10, the amount, serves the whole picture.
  EXPECT_EQ(r1.bounds, (std::vector<int>{10}));

  Bitmap24 colour = Grey(1, 2, {3, 100});
  FixedRandom r2({0, 5, 9});
  AddColorNoise(colour, 10, r2);
  EXPECT_EQ(colour.Pixel(0, 0), (Rgb{0, 3, 7}));  // 3 - 5 clamped, 3 + 0, 3 + 4
  // The sequence wraps, so the second pixel again gets 0, 5 and 9, moving 100 by -5, 0 and +4.
  EXPECT_EQ(colour.Pixel(0, 1), (Rgb{95, 100, 104}));

  SeededRandom seeded(7);
  int values[1000];
  // With seed 7, each of 0, 1 and 2 must appear more than 250 times in 1000 draws, a loose check
  // that the values spread over the whole range.
  seeded.Fill(3, values, 1000);
  int seen[3] = {};
  for (int v : values) {
    ASSERT_TRUE(v >= 0 && v < 3);
    ++seen[v];
  }
  for (int n : seen) EXPECT_GT(n, 250);
}

TEST(ShiftAndMosaic, Layout) {
  Bitmap24 b = Grey(4, 3, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23});
  // Columns move right by 1 and rows down by 1, both wrapping, so 23 from the bottom-right corner
  // lands at (0,0).
  ShiftWrapped(b, 1);
  EXPECT_EQ(Blues(b), (std::vector<int>{23, 20, 21, 22, 3, 0, 1, 2, 13, 10, 11, 12}));
  Bitmap24 c = Grey(4, 3, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23});
  ShiftWrapped(c, 5);  // 5 columns = 1, 5 rows = 2
  EXPECT_EQ(Blues(c), (std::vector<int>{13, 10, 11, 12, 23, 20, 21, 22, 3, 0, 1, 2}));

  // Blocks of 3 sample offset 2 (the last pixel); the cut blocks take the picture's last
  // row and column.
  std::vector<int> v;
  for (int i = 0; i < 25; ++i) v.push_back(i);
  Bitmap24 m = Grey(5, 5, v);
  Mosaic(m, 3);
  // The first block samples (2,2), which holds 12. The cut blocks sample column 4 and row 4,
  // giving 14, 22 and 24.
  EXPECT_EQ(Blues(m), (std::vector<int>{12, 12, 12, 14, 14, 12, 12, 12, 14, 14, 12, 12, 12, 14, 14,
                                        22, 22, 22, 24, 24, 22, 22, 22, 24, 24}));
  const Bitmap24 picture = Pattern(20, 20);
  Bitmap24 tens = picture;
  Mosaic(tens, 10);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(tens.Pixel(x, y), picture.Pixel(x / 10 * 10 + 5, y / 10 * 10 + 5));
  Bitmap24 ones = picture;
  Mosaic(ones, 1);  // a block of one pixel is that pixel
  EXPECT_EQ(ones, picture);
}

TEST(QuickFilters, ThreeTapKernels) {
  struct Case { void (*filter)(Bitmap24&); const char* name; std::vector<int> out; };
  const Case cases[] = {
      {QuickEmboss, "emboss", {128, 78, 0, 0}},      // 128 + left - right
      {QuickSharpen, "sharpen", {50, 25, 60, 255}},  // (4p - l - r) / 2
      {QuickSoften, "soften", {50, 62, 120, 197}},   // (l + 2p + r) / 4
  };
  for (const Case& c : cases) {
    // At the ends, a pixel stands in for its missing neighbour. Emboss gives 128 + 50 - 50 = 128
    // at the left. Sharpen's last pixel, (920 - 100 - 230) / 2 = 295, clamps to 255.
    Bitmap24 b = Grey(4, 1, {50, 50, 100, 230});
    c.filter(b);
    EXPECT_EQ(Blues(b), c.out) << c.name;
  }
}

}  // namespace
}  // namespace px
