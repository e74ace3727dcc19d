// Dispatch by extension: which files are read with what, the signature messages, the
// companion palette, and SavePictureAs' choice of writer.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/byte_source.h"
#include "fixture_files.h"
#include "imaging/picture_files.h"

namespace px {
namespace {

// Every temporary file gets a "pictures_" prefix inside the test temp folder, so names such as
// "saved.jpg" stay apart from other suites' files.
std::string TempPath(const std::string& name) { return testing::TempDir() + "pictures_" + name; }

// Writes the bytes under the given name and returns the path; a failed write is reported, but the
// path still comes back and the load that follows then fails on its own.
std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = TempPath(name);
  EXPECT_TRUE(WriteWholeFile(path, bytes));
  return path;
}

// The extension runs from the last dot to the end, dot included, upper-cased; a dot only in a
// folder name, as in "dir.d\noext", gives no extension, and a trailing dot gives just ".".
TEST(PictureExtensions, TakenFromTheLastDotUpperCased) {
  EXPECT_EQ(UpperExtension("C:\\Pictures\\holiday.final.JpEg", SingleByteCodePage()), ".JPEG");
  EXPECT_EQ(UpperExtension("C:\\dir.d\\noext", SingleByteCodePage()), "");
  EXPECT_EQ(UpperExtension("photo.", SingleByteCodePage()), ".");
  EXPECT_EQ(UpperExtension("x.rgba", SingleByteCodePage()), ".RGBA");
}

// Each extension is checked both for the reader it selects and for whether it counts as browsable;
// .DIB selects no reader even though the open filters list it, and .PBM shares the portable-map
// reader with .PPM yet is not browsable.
TEST(PictureExtensions, ReaderTableAndBrowsableSet) {
  struct Row {
    const char* ext;
    PictureFormat format;
    bool browsable;
  };
  const Row rows[] = {
      {".JPG", PictureFormat::kJpeg, true},     {".JPEG", PictureFormat::kJpeg, true},
      {".BMP", PictureFormat::kBmp, true},      {".DIB", PictureFormat::kNone, false},
      {".EPS", PictureFormat::kEps, false},     {".PDD", PictureFormat::kPhotoshop, false},
      {".RPF", PictureFormat::kRla, false},     {".PAL", PictureFormat::kHaloCut, false},
      {".PPM", PictureFormat::kPortableMap, true}, {".PBM", PictureFormat::kPortableMap, false},
      {".SCR", PictureFormat::kPcx, false},     {".WIN", PictureFormat::kTarga, false},
      {".PIC", PictureFormat::kAutodesk, false}, {".BW", PictureFormat::kSgi, false},
      {".PSP", PictureFormat::kPaintShopPro, true}, {".PCD", PictureFormat::kPhotoCd, true},
      {".TXT", PictureFormat::kNone, false},    {"", PictureFormat::kNone, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(FormatForExtension(r.ext), r.format) << r.ext;
    EXPECT_EQ(IsBrowsableExtension(r.ext), r.browsable) << r.ext;
  }
}

TEST(PictureExtensions, OpenDialogFilters) {
  const auto& filters = OpenPictureFilters();
  // Seventeen filters: the first gathers every pattern under "All Images", and the Paint Shop Pro
  // and PNG entries sit at indexes 15 and 16.
  ASSERT_EQ(filters.size(), 17u);
  EXPECT_STREQ(filters[0].description, "All Images");
  EXPECT_NE(std::string(filters[0].patterns).find("*.dib;"), std::string::npos);
  EXPECT_STREQ(filters[15].description, "Paint Shop Pro Images file version 3 & 4 (*.psp)");
  EXPECT_STREQ(filters[16].patterns, "*.png");
}

TEST(PictureSignatures, WrongContentGivesTheFormatsMessage) {
  const std::vector<uint8_t> png = test::ReadFixture("png24.png");
  struct Case {
    const char* name;
    const char* message;
  };
  // PNG bytes under a JPEG, BMP or GIF name fail the signature test, and the message names the
  // format the extension chose, whatever its case.
  for (const Case& c : {Case{"png_inside.jpg", "Defective JPG file"}, Case{"png_inside.JPEG", "Defective JPG file"},
                        Case{"png_inside.bmp", "Defective BMP file"}, Case{"png_inside.gif", "Defective GIF file"}}) {
    Bitmap24 picture;
    const LoadResult r = LoadPictureFile(WriteTemp(c.name, png), SingleByteCodePage(), &picture);
    EXPECT_EQ(r.status, LoadStatus::kSignatureMismatch) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
  }
  Bitmap24 picture;
  // For a .jpg name, a file that cannot be opened gets the same signature message as one with the
  // wrong content.
  const LoadResult missing = LoadPictureFile(TempPath("does_not_exist.jpg"), SingleByteCodePage(), &picture);
  EXPECT_EQ(missing.status, LoadStatus::kSignatureMismatch);
  EXPECT_EQ(missing.message, "Defective JPG file");
}

TEST(PictureSignatures, OtherReadersFailWithoutAMessage) {
  Bitmap24 picture;
  LoadResult r =
      LoadPictureFile(WriteTemp("png_inside.tga", test::ReadFixture("png24.png")), SingleByteCodePage(), &picture);
  // The Targa and Photoshop readers report failure with an empty message, both for PNG content and
  // for a missing file.
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_TRUE(r.message.empty());
  r = LoadPictureFile(TempPath("does_not_exist.psd"), SingleByteCodePage(), &picture);
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_TRUE(r.message.empty());
  // "BM" and then damage: past the signature test, refused by the reader.
  std::vector<uint8_t> bmp = test::ReadFixture("bmp24.bmp");
  // Sixty bytes keep the "BM" signature and cut the rest, so the reader itself refuses: status
  // failed, no message, but a non-empty detail.
  bmp.resize(60);
  r = LoadPictureFile(WriteTemp("damaged.bmp", bmp), SingleByteCodePage(), &picture);
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_TRUE(r.message.empty());
  EXPECT_FALSE(r.detail.empty());
  // An extension with no reader, or an empty path, is not readable at all rather than failed.
  EXPECT_EQ(LoadPictureFile(WriteTemp("notes.txt", bmp), SingleByteCodePage(), &picture).status,
            LoadStatus::kNotReadable);
  EXPECT_EQ(LoadPictureFile("", SingleByteCodePage(), &picture).status, LoadStatus::kNotReadable);
}

TEST(PictureSignatures, CompanionPaletteName) {
  // The palette sits beside the picture under the same name with ".pal" in lower case, whatever
  // case the extension had.
  EXPECT_EQ(CompanionPalettePath("C:\\art\\logo.CUT"), "C:\\art\\logo.pal");
  EXPECT_EQ(CompanionPalettePath("logo.cut"), "logo.pal");
}

class SavePicture : public testing::Test {
 protected:
  void SetUp() override {
    // Every save test starts from the PPM fixture; if it does not load, the test stops here.
    ASSERT_EQ(LoadPictureFile(test::FixturePath("source.ppm"), SingleByteCodePage(), &picture_).status,
              LoadStatus::kLoaded);
  }
  Bitmap24 picture_;
};

TEST_F(SavePicture, BmpRoundTripsExactly) {
  const std::string path = TempPath("saved.BMP");
  ASSERT_EQ(SavePictureAs(path, picture_, SingleByteCodePage(), nullptr), SaveStatus::kWritten);
  Bitmap24 back;
  ASSERT_EQ(LoadPictureFile(path, SingleByteCodePage(), &back).status, LoadStatus::kLoaded);
  EXPECT_EQ(back, picture_);
}

TEST_F(SavePicture, JpgIsWrittenAndReadsBackClose) {
  Bitmap24 smooth(64, 48);
  // A smooth gradient keeps JPEG loss small: red runs 0..252, green 0..235, and blue, 128+x-y,
  // from 81 (x=0, y=47) to 191 (x=63, y=0), all inside a byte.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) smooth.SetPixel(x, y, Rgb{uint8_t(x * 4), uint8_t(y * 5), uint8_t(128 + x - y)});
  // All three spellings choose the JPEG writer; the first two bytes are checked against the JPEG
  // start-of-image marker FF D8.
  for (const char* name : {"saved.jpg", "saved.JPEG", "saved.jpe"}) {
    const std::string path = TempPath(name);
    ASSERT_EQ(SavePictureAs(path, smooth, SingleByteCodePage(), nullptr), SaveStatus::kWritten) << name;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, &bytes));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF) << name;  // a JPEG stream, whatever the reader thinks of the name
    EXPECT_EQ(bytes[1], 0xD8) << name;
    std::remove(path.c_str());
  }
  const std::string path = TempPath("saved.jpg");
  ASSERT_EQ(SavePictureAs(path, smooth, SingleByteCodePage(), nullptr), SaveStatus::kWritten);
  Bitmap24 back;
  ASSERT_EQ(LoadPictureFile(path, SingleByteCodePage(), &back).status, LoadStatus::kLoaded);
  const int diff = test::MaxChannelDifference(back, smooth);
  EXPECT_GE(diff, 0);
  // A gradient this smooth reads back within 8 levels in every channel.
  EXPECT_LE(diff, 8);
}

TEST_F(SavePicture, OtherExtensionsWriteNothing) {
  for (const char* name : {"saved.png", "saved"}) {
    const std::string path = TempPath(name);
    // Removing any leftover first makes the failed read below show that nothing was written.
    std::remove(path.c_str());
    // PNG and a name with no extension are ignored by the saver.
    EXPECT_EQ(SavePictureAs(path, picture_, SingleByteCodePage(), nullptr), SaveStatus::kIgnored) << name;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(ReadWholeFile(path, &bytes)) << name;
  }
}

}  // namespace
}  // namespace px
