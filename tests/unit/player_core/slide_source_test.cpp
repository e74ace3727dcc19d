/*
 * Builds an executable package in memory from three pictures and reads it back through
 * SlideSource. It checks that each entry's fields arrive, and that a picture which fails to decode
 * is reported with an error instead of being returned.
 */
#include <gtest/gtest.h>

#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"
#include "player/core/slide_source.h"

namespace px {
namespace {

// Encodes a single-colour w x h bitmap at quality 90, so the decoded size can be compared with the
// size that went in.
std::vector<uint8_t> Jpeg(int w, int h, Rgb c) {
  Bitmap24 b(w, h);
  b.Fill(c);
  std::vector<uint8_t> out;
  EncodeJpeg(b, 90, &out, nullptr);
  return out;
}

TEST(SlideSource, LoadsEntriesAndReportsBadPictures) {
  std::vector<PackagePicture> pics = {
      {"", 1, Jpeg(8, 8, Rgb{1, 2, 3})},
      {"one", 5, Jpeg(30, 20, Rgb{0, 0, 255})},
      {"broken", 1, {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}},
  };
  auto bytes = BuildExePackage(std::vector<uint8_t>(100, 0), PackageLayout::kOptionsLast, PackageOptions{}, pics, {});
  SlideSource source;
  ASSERT_EQ(source.Open(std::make_unique<MemoryByteSource>(bytes), PackageLayout::kOptionsLast), PackageError::kNone);
  EXPECT_EQ(source.Count(), 3);
  PictureEntry e;
  Bitmap24 picture;
  std::string error;
  // Entries are counted from 0, so index 1 is the second picture.
  ASSERT_TRUE(source.LoadEntry(1, &e, &picture, &error)) << error;
  EXPECT_EQ(e.commentary, "one");
  EXPECT_EQ(e.effect_style, 5);
  EXPECT_EQ(picture.Width(), 30);
  EXPECT_EQ(picture.Height(), 20);
  // A failed decode still fills the entry's commentary, but it leaves the bitmap empty and sets
  // error. Index 3 equals Count() and fails.
  EXPECT_FALSE(source.LoadEntry(2, &e, &picture, &error));
  EXPECT_EQ(e.commentary, "broken");
  EXPECT_TRUE(picture.Empty());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(source.LoadEntry(3, &e, &picture, &error));
}

}  // namespace
}  // namespace px
