// The package JPEG is baseline with the standard tables scaled for quality 90; the BMP
// writer produces a plain bottom-up 24-bit file; pictures convert to package JPEGs and
// thumbnails.
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_conversion.h"
#include "imaging/picture_encoders.h"

namespace px {
namespace {

// The example tables of the JPEG standard (Annex K), in zigzag order as stored in DQT.
const int kLuminance[64] = {16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40,
                            26, 24, 22, 22, 24, 49, 35, 37, 29, 40, 58, 51, 61, 60, 57, 51,
                            56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56, 80, 109, 81, 87,
                            95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99};
// The standard's chrominance example table, in the same zigzag order as the luminance table above.
const int kChrominance[64] = {17, 18, 18, 24, 21, 24, 47, 26, 26, 47, 99, 66, 56, 66, 99, 99,
                              99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                              99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                              99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// Examples: 16 gives (320 + 50) / 100 = 3, 99 gives 20, and 1 or 2 would round to 0 and be raised
// to 1.
int ScaledFor90(int base) {  // quality 90: 20 % of the table, rounded, at least 1
  int q = (base * 20 + 50) / 100;
  return q < 1 ? 1 : q;
}

// Each channel wraps modulo 256 through the uint8_t conversion, giving varied pixels without
// overflow.
Bitmap24 Pattern(int w, int h) {
  Bitmap24 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Rgb{uint8_t(x * 7), uint8_t(y * 5), uint8_t(x * y)});
  return b;
}

TEST(PackageJpeg, BaselineWithStandardTablesForQuality90) {
  std::vector<uint8_t> jpeg;
  // 33 x 17 is no multiple of 8 or 16, so the encoder must handle partial blocks at the right and
  // bottom edges.
  ASSERT_TRUE(EncodePackageJpeg(Pattern(33, 17), &jpeg, nullptr));
  bool baseline = false, other_frame = false;
  int tables = 0, components = 0;
  // Starting at 2 skips the start-of-image marker, which has no length; each later segment is
  // stepped over by its length.
  for (size_t i = 2; i + 4 <= jpeg.size();) {
    ASSERT_EQ(jpeg[i], 0xFF);
    const int marker = jpeg[i + 1];
    // The big-endian length counts its own two bytes but not the two marker bytes, hence the step
    // of 2 + length below.
    const size_t length = size_t(jpeg[i + 2] << 8 | jpeg[i + 3]);
    const uint8_t* body = &jpeg[i + 4];
    if (marker == 0xC0) {
      baseline = true;
      // Start-of-frame body: precision, 2-byte height, 2-byte width, then the component count at
      // index 5.
      components = body[5];
      EXPECT_EQ(body[0], 8);  // sample precision
    } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      other_frame = true;
    } else if (marker == 0xDB) {
      // One DQT segment may hold several tables of 65 bytes each: a precision and id byte, then 64
      // entries; length - 2 is the body size.
      for (size_t at = 0; at + 65 <= length - 2; at += 65, ++tables) {
        ASSERT_EQ(body[at] >> 4, 0) << "8-bit table entries";
        // Table id 0 is checked against the luminance table, any other id against chrominance.
        const int* base = (body[at] & 15) == 0 ? kLuminance : kChrominance;
        for (int k = 0; k < 64; ++k) ASSERT_EQ(body[at + 1 + k], ScaledFor90(base[k])) << "table " << (body[at] & 15);
      }
    } else if (marker == 0xDA) {
      // Entropy-coded data follows the start-of-scan segment, so no further segment lengths can be
      // read.
      break;
    }
    i += 2 + length;
  }
  EXPECT_TRUE(baseline);
  EXPECT_FALSE(other_frame);
  EXPECT_EQ(tables, 2);
  EXPECT_EQ(components, 3);
}

TEST(BmpWriter, HeaderAndBottomUpRows) {
  // Five pixels of three bytes make 15, padded to the next multiple of four, 16.
  const Bitmap24 picture = Pattern(5, 3);  // 15 bytes a row, padded to 16
  std::vector<uint8_t> bmp;
  ASSERT_TRUE(EncodeBmp24(picture, &bmp, nullptr));
  auto u32 = [&](size_t at) { return uint32_t(bmp[at] | bmp[at + 1] << 8 | bmp[at + 2] << 16 | bmp[at + 3] << 24); };
  // 14-byte file header plus 40-byte info header gives the data offset 54, followed by three
  // 16-byte rows.
  ASSERT_EQ(bmp.size(), 54u + 16u * 3u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(u32(2), bmp.size());
  EXPECT_EQ(u32(10), 54u);
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 5u);
  EXPECT_EQ(u32(22), 3u);
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(u32(30), 0u);  // BI_RGB
  // The file's first row is the picture's last.
  EXPECT_EQ(bmp[54 + 3], picture.Pixel(1, 2).b);
  // The file's third row, 16 * 2 bytes in, is the picture's row 0; byte 5 is the red of pixel 1.
  EXPECT_EQ(bmp[54 + 16 * 2 + 5], picture.Pixel(1, 0).r);
}

}  // namespace
}  // namespace px

namespace px {
namespace {

TEST(PictureConversion, AnyReadableFileBecomesThePackageJpeg) {
  std::vector<uint8_t> jpeg;
  std::string error;
  ASSERT_TRUE(ConvertPictureFileToJpeg(test::FixturePath("tga_rle.tga"), SingleByteCodePage(), &jpeg, &error)) << error;
  Bitmap24 back;
  ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &back, &error)) << error;
  EXPECT_EQ(back.Width(), 37);
  EXPECT_EQ(back.Height(), 23);
  // A palette file is no picture, so conversion fails and fills the error text.
  EXPECT_FALSE(ConvertPictureFileToJpeg(test::FixturePath("halo.pal"), SingleByteCodePage(), &jpeg, &error));
  EXPECT_FALSE(error.empty());
}

TEST(PictureConversion, ThumbnailSizes) {
  struct Case {
    int w, h, want_w, want_h;
  };
  // Thumbnails fit 80 x 80 keeping their proportions, so 800 x 600 scales by 0.1 to 80 x 60; a
  // picture already inside the box keeps its size.
  for (const Case c : {Case{40, 30, 40, 30}, Case{800, 600, 80, 60}, Case{600, 800, 60, 80}, Case{200, 200, 80, 80}}) {
    std::vector<uint8_t> jpeg;
    Bitmap24 back;
    ASSERT_TRUE(EncodeThumbnailJpeg(Pattern(c.w, c.h), 80, 80, &jpeg, nullptr));
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), &back, nullptr));
    EXPECT_EQ(back.Width(), c.want_w);
    EXPECT_EQ(back.Height(), c.want_h);
  }
}

}  // namespace
}  // namespace px
