// Every reader decodes a small fixture of its format to the same 24-bit pixels as the
// reference picture the fixture was made from (exactly, except for the lossy formats).
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "imaging/picture_files.h"

#include <algorithm>
#include <cctype>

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
  const LoadResult result = LoadPictureFile(test::FixturePath(c.file), SingleByteCodePage(), &picture);
  ASSERT_EQ(result.status, LoadStatus::kLoaded) << result.detail;
  ASSERT_EQ(LoadPictureFile(test::FixturePath(c.reference), SingleByteCodePage(), &reference).status,
            LoadStatus::kLoaded);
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
  ASSERT_EQ(LoadPictureFile(test::FixturePath("jpeg_grey.jpg"), SingleByteCodePage(), &picture).status,
            LoadStatus::kLoaded);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.Pixel(x, y);
      ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
    }
}

// The bytes every file of a kind holds before its pixels: its fixed header (and the fixed
// tables that follow it).
size_t HeaderBytesOf(const std::string& file) {
  const std::string ext = UpperExtension(file, SingleByteCodePage());
  struct Row {
    const char* ext;
    size_t bytes;
  } const rows[] = {
      {".BMP", 26},  {".GIF", 13},  {".PNG", 33},  {".TIF", 8},   {".EPS", 30},  {".JPG", 20},
      {".PCD", 0x808}, {".PSP", 36}, {".PSD", 26}, {".RLA", 740}, {".CUT", 6},   {".PPM", 6},
      {".PGM", 6},   {".PBM", 6},   {".PCX", 128}, {".DCX", 12},  {".TGA", 18},  {".CEL", 800},
      {".SGI", 512},
  };
  for (const Row& r : rows)
    if (ext == r.ext) return r.bytes;
  ADD_FAILURE() << "no header size for " << file;
  return 0;
}

// Every format cut inside its header is refused with a reason; cut anywhere later it is
// refused or read, never read past its end (AddressSanitizer watches).
TEST(TruncatedFiles, EveryFormatRefusesACutHeaderAndSurvivesAnyCut) {
  const std::vector<uint8_t> palette = test::ReadFixture("halo.pal");
  for (const DecodeCase& c : kCases) {
    const std::vector<uint8_t> whole = test::ReadFixture(c.file);
    const PictureFormat format = FormatForExtension(UpperExtension(c.file, SingleByteCodePage()));
    const size_t header = std::min(HeaderBytesOf(c.file), whole.size());
    const size_t stride = std::max<size_t>(1, whole.size() / 64);
    for (size_t n = 0; n < whole.size(); n += n < header ? 1 : stride) {
      // A copy of exactly n bytes, so that a read past the cut is a read past the block.
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + ptrdiff_t(n));
      Bitmap24 picture;
      const LoadResult r = DecodePictureBytes(format, cut.data(), cut.size(), palette.data(), palette.size(), &picture);
      if (n < header) {
        ASSERT_NE(r.status, LoadStatus::kLoaded) << c.file << " cut at " << n;
        EXPECT_FALSE(r.detail.empty() && r.message.empty()) << c.file << " cut at " << n;
      } else if (r.status == LoadStatus::kLoaded) {
        ASSERT_FALSE(picture.Empty()) << c.file << " cut at " << n;
      }
    }
  }
}

// A Targa file whose ID field runs past the end: 18 header bytes announcing 255 bytes of ID,
// a 1 x 1 true-colour picture of 24 bits, and 10 bytes more.
TEST(TruncatedFiles, TargaIdFieldPastTheEnd) {
  std::vector<uint8_t> bytes(28, 0);
  bytes[0] = 255;  // ID length
  bytes[2] = 2;    // true colour
  bytes[12] = 1;   // width
  bytes[14] = 1;   // height
  bytes[16] = 24;  // bits
  Bitmap24 picture;
  const LoadResult r = DecodePictureBytes(PictureFormat::kTarga, bytes.data(), bytes.size(), nullptr, 0, &picture);
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_EQ(r.detail, "The Targa file is truncated.");
}

}  // namespace
}  // namespace px
