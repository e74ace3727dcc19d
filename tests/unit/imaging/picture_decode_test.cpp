// Every reader decodes a small fixture of its format to the same 24-bit pixels as the
// reference picture the fixture was made from (exactly, except for the lossy formats).
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "imaging/picture_files.h"

namespace px {
namespace {

struct DecodeCase {
  const char* file;
  const char* reference;
  int tolerance;
};

const DecodeCase kCases[] = {
    {"bmp24.bmp", "source.ppm", 0},
    {"bmp32.bmp", "source.ppm", 0},           // V5 header, bit-field masks, alpha ignored
    {"bmp16_555.bmp", "bmp16_555_ref.ppm", 0},
    {"bmp16_565.bmp", "bmp16_565_ref.ppm", 0},
    {"bmp8.bmp", "source.ppm", 0},
    {"bmp8rle.bmp", "source.ppm", 0},
    {"bmp4.bmp", "source16.ppm", 0},
    {"bmp1.bmp", "source2.ppm", 0},
    {"bmp_os2.bmp", "source.ppm", 0},
    {"gif8.gif", "source.ppm", 0},
    {"gif_interlaced.gif", "source.ppm", 0},
    {"png24.png", "source.ppm", 0},
    {"png8.png", "source.ppm", 0},
    {"png_alpha.png", "source.ppm", 0},
    {"png_grey16.png", "grey.ppm", 0},
    {"tiff_rgb.tif", "source.ppm", 0},
    {"tiff_lzw.tif", "source.ppm", 0},
    {"tiff_rgb16.tif", "source.ppm", 0},
    {"tiff_palette.tif", "source.ppm", 0},
    {"tiff_tiled.tif", "source.ppm", 0},
    {"preview.eps", "source.ppm", 0},
    {"jpeg_colour.jpg", "source.ppm", 40},
    {"jpeg_grey.jpg", "grey.ppm", 12},
    {"photo.pcd", "photo.png", 3},
    {"psp_rle.psp", "source.ppm", 0},
    {"psp_lz77.psp", "source.ppm", 0},
    {"psp_raw.psp", "source.ppm", 0},
    {"psd_rgb.psd", "source.ppm", 0},
    {"psd_raw.psd", "source.ppm", 0},
    {"psd_indexed.psd", "source.ppm", 0},
    {"rla.rla", "source.ppm", 0},
    {"halo.cut", "source.ppm", 0},            // colours from halo.pal beside it
    {"halo_nopal.cut", "halo_nopal_ref.ppm", 0},  // no palette: indexes as grey levels
    {"ppm_binary.ppm", "source.ppm", 0},
    {"ppm_text.ppm", "source.ppm", 0},
    {"ppm_16bit.ppm", "source.ppm", 0},
    {"pgm_binary.pgm", "grey.ppm", 0},
    {"pbm_binary.pbm", "source2.ppm", 0},
    {"pbm_text.pbm", "source2.ppm", 0},
    {"pcx_rgb.pcx", "source.ppm", 0},
    {"pcx_palette.pcx", "source.ppm", 0},
    {"pcx_mono.pcx", "source2.ppm", 0},
    {"dcx_page.dcx", "source.ppm", 0},
    {"tga_plain.tga", "source.ppm", 0},
    {"tga_rle.tga", "source.ppm", 0},
    {"tga_top_down32.tga", "source.ppm", 0},
    {"tga_mapped_rle.tga", "source.ppm", 0},
    {"tga_grey.tga", "grey.ppm", 0},
    {"autodesk.cel", "autodesk_ref.ppm", 0},
    {"sgi_rle.sgi", "source.ppm", 0},
    {"sgi_plain.sgi", "source.ppm", 0},
};

class PictureDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PictureDecode, MatchesReference) {
  const DecodeCase& c = GetParam();
  Bitmap24 picture, reference;
  const LoadResult result = LoadPictureFile(test::FixturePath(c.file), &picture);
  ASSERT_EQ(result.status, LoadStatus::kLoaded) << result.detail;
  ASSERT_EQ(LoadPictureFile(test::FixturePath(c.reference), &reference).status, LoadStatus::kLoaded);
  const int diff = test::MaxChannelDifference(picture, reference);
  ASSERT_GE(diff, 0) << "size " << picture.Width() << "x" << picture.Height() << " instead of "
                     << reference.Width() << "x" << reference.Height();
  EXPECT_LE(diff, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PictureDecode, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                           std::string name = info.param.file;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(PictureDecodeGrey, GreyJpegComesOutGrey) {
  Bitmap24 picture;
  ASSERT_EQ(LoadPictureFile(test::FixturePath("jpeg_grey.jpg"), &picture).status, LoadStatus::kLoaded);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.Pixel(x, y);
      ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
    }
}

}  // namespace
}  // namespace px
