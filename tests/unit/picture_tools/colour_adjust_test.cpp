#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/adjust/colour_adjust.h"

namespace px {
namespace {

bool IsIdentity(const ChannelTable& t) {
  for (int i = 0; i < 256; ++i)
    if (t[size_t(i)] != i) return false;
  return true;
}

bool IsRising(const ChannelTable& t) { return std::is_sorted(t.begin(), t.end()); }

TEST(AdjustTables, LightnessEnds) {
  EXPECT_TRUE(IsIdentity(LightnessTable(0)));
  for (uint8_t v : LightnessTable(255)) EXPECT_EQ(v, 255);
  for (uint8_t v : LightnessTable(-255)) EXPECT_EQ(v, 0);
  const ChannelTable darker = LightnessTable(-55);  // a ramp from 0 to 200
  EXPECT_EQ(darker[0], 0);
  EXPECT_EQ(darker[128], 100);  // 128 * (201 * 65536 div 255) div 65536
  EXPECT_EQ(darker[255], 200);
}

// The ramp's last entry is from + (to - from + 1) * 65536 div n * n / 65536, which reaches 256
// whenever the division is exact: without clamping, white would turn black.
TEST(AdjustTables, RampEntriesStopAt255) {
  struct Case { const char* what; ChannelTable table; };
  const Case cases[] = {
      {"brightness +1", LightnessTable(1)},
      {"brightness +128", LightnessTable(128)},
      {"contrast +127", ContrastTable(127)},
      {"contrast +1", ContrastTable(1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.table[255], 255) << c.what;
    EXPECT_TRUE(IsRising(c.table)) << c.what;
  }
  EXPECT_EQ(LightnessTable(1)[0], 1);
  EXPECT_EQ(ContrastTable(127)[127], 0);
  EXPECT_EQ(ContrastTable(127)[128], 255);
}

TEST(AdjustTables, Contrast) {
  EXPECT_TRUE(IsIdentity(ContrastTable(0)));
  const ChannelTable steeper = ContrastTable(50);  // 0..49 -> 0, ramp 50..205, 206.. -> 255
  EXPECT_EQ(steeper[49], 0);
  EXPECT_EQ(steeper[50], 0);
  EXPECT_EQ(steeper[205], 255);
  EXPECT_EQ(steeper[128], 128);  // 78 * (256 * 65536 div 155) div 65536 = 128.8
  for (int c : {128, 200, 255}) {  // a hard threshold: the upper fill wins
    const ChannelTable t = ContrastTable(c);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(t[size_t(i)], i < 256 - c ? 0 : 255) << c << " " << i;
  }
  for (uint8_t v : ContrastTable(-128)) EXPECT_EQ(v, 128);
  const ChannelTable flipped = ContrastTable(-255);  // the ramp runs from 255 down to 0
  EXPECT_EQ(flipped[0], 255);
  EXPECT_EQ(flipped[255], 1);  // the step -254 * 65536 div 255 truncates toward zero
}

Bitmap24 OnePixel(Rgb c) {
  Bitmap24 b(1, 1);
  b.SetPixel(0, 0, c);
  return b;
}

TEST(AdjustTables, Saturation) {
  struct Case { Rgb in; int amount; Rgb out; };
  const Case cases[] = {
      {{10, 100, 200}, 0, {104, 104, 104}},   // grey m + 1, m = 310 div 3
      {{10, 100, 200}, 510, {0, 98, 255}},    // -103 + 21, -103 + 201, -103 + 400
      {{40, 40, 40}, 255, {41, 41, 41}},
      {{255, 255, 255}, 255, {255, 255, 255}},
      {{0, 0, 0}, 256, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    Bitmap24 b = OnePixel(c.in);
    ApplySaturation(b, c.amount);
    EXPECT_EQ(b.Pixel(0, 0), c.out) << c.amount;
  }
}

// The dialog's order as separate passes over the bitmap: contrast, saturation, brightness,
// colours. The combined single pass must give the same pixels.
Bitmap24 AdjustStepByStep(Bitmap24 b, const PictureAdjustment& a) {
  const ChannelTable c = ContrastTable(a.contrast), l = LightnessTable(a.brightness);
  ApplyChannelTables(b, c, c, c);
  ApplySaturation(b, a.saturation);
  ApplyChannelTables(b, l, l, l);
  ApplyChannelTables(b, LightnessTable(a.blue), LightnessTable(a.green), LightnessTable(a.red));
  return b;
}

TEST(PictureAdjustment, SliderSettings) {
  Bitmap24 picture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, Rgb{uint8_t(16 * x), uint8_t(16 * y), uint8_t(255 - 15 * x)});

  // All sliders in the middle: only the saturation step's +1.
  const PictureAdjustment centred = AdjustmentFromSliders(255, 255, 255, 255, 255, 255);
  EXPECT_EQ(centred.brightness, 0);
  EXPECT_EQ(centred.contrast, 0);
  EXPECT_EQ(centred.saturation, 255);
  EXPECT_EQ(AdjustmentFromSliders(0, 510, 7, 1, 2, 3).blue, -252);
  Bitmap24 middle = picture;
  ApplyPictureAdjustment(middle, centred);
  EXPECT_EQ(middle.Pixel(3, 3), (Rgb{49, 49, 211}));  // 48, 48, 210 with saturation 255

  const PictureAdjustment cases[] = {
      {-255, 0, 255, 0, 0, 0}, {255, 0, 255, 0, 0, 0}, {0, 128, 255, 0, 0, 0},
      {-40, 60, 400, 30, -20, 90}, {10, -200, 0, -255, 255, 1},
  };
  for (const PictureAdjustment& a : cases) {
    Bitmap24 b = picture;
    ApplyPictureAdjustment(b, a);
    EXPECT_EQ(b, AdjustStepByStep(picture, a)) << a.brightness << " " << a.contrast << " " << a.saturation;
  }
  Bitmap24 black = picture, white = picture, hard = picture;
  ApplyPictureAdjustment(black, {-255, 0, 255, 0, 0, 0});
  ApplyPictureAdjustment(white, {255, 0, 255, 0, 0, 0});
  ApplyPictureAdjustment(hard, {0, 128, 255, 0, 0, 0});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(black.Pixel(x, y), (Rgb{0, 0, 0}));
      EXPECT_EQ(white.Pixel(x, y), (Rgb{255, 255, 255}));
      const Rgb p = hard.Pixel(x, y);
      // The threshold gives 0 or 255; the saturation step after it lifts 0 to 1.
      for (uint8_t v : {p.b, p.g, p.r}) EXPECT_TRUE(v == 1 || v == 255) << int(v);
    }
}

}  // namespace
}  // namespace px
