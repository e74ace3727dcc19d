// Finding and replacing the player program's icon image, and which icon files are taken.
#include <gtest/gtest.h>

#include "builder/icon_list.h"
#include "builder/stub_icon.h"
#include "builder_fixtures.h"
#include "common/byte_order.h"

namespace px {
namespace {

using test::IconFile;
using test::IconImage;
using test::PlayerWithIcon;

const std::vector<uint8_t> kNewImage = IconImage(0x77);

// The caller must make sure that at plus want.size() lies within bytes.
bool RangeIs(const std::vector<uint8_t>& bytes, size_t at, const std::vector<uint8_t>& want) {
  return std::equal(want.begin(), want.end(), bytes.begin() + long(at));
}

// The image's last byte is the program's last byte, at offset 9000 - kIconImageSize. Patching
// keeps the size, and the byte just before the image keeps its 0x90, so the write starts exactly
// at the found offset.
TEST(PatchStubIcon, ImageEndingExactlyAtTheProgramsEnd) {
  const size_t length = 9000;
  auto player = PlayerWithIcon(length, length - kIconImageSize);
  EXPECT_EQ(FindStubIcon(player), int64_t(length - kIconImageSize));
  std::string error;
  ASSERT_TRUE(PatchStubIcon(&player, kNewImage, &error)) << error;
  EXPECT_EQ(player.size(), length);
  EXPECT_TRUE(RangeIs(player, length - kIconImageSize, kNewImage));
  EXPECT_EQ(player[length - kIconImageSize - 1], 0x90);
}

// The real image is at offset 1000. Two decoys lie near the end: a partial header at length -
// 2500, and a whole 16-byte header at length - 200 with too few bytes after it for an image. Only
// the real image may be replaced.
TEST(PatchStubIcon, DecoysNearTheEndAreNotTaken) {
  const size_t length = 12000;
  auto player = PlayerWithIcon(length, 1000);
  // The five bytes the old search looked for, with a height that is not an icon's.
  const size_t partial = length - 2500;
  PutI32(&player[partial], 40);
  PutI32(&player[partial + 4], 48);
  PutI32(&player[partial + 8], 48);
  // A whole header in the last 3000 bytes, whose image could not fit in the program.
  const size_t tail = length - 200;
  const std::vector<uint8_t> image = IconImage(0);
  const std::vector<uint8_t> header(image.begin(), image.begin() + 16);
  std::copy(header.begin(), header.end(), player.begin() + long(tail));
  const auto before = player;

  std::string error;
  ASSERT_TRUE(PatchStubIcon(&player, kNewImage, &error)) << error;
  EXPECT_TRUE(RangeIs(player, 1000, kNewImage));
  // Every byte after the real image, both decoys included, must be unchanged.
  EXPECT_TRUE(std::equal(player.begin() + 1000 + long(kIconImageSize), player.end(),
                         before.begin() + 1000 + long(kIconImageSize)));
}

// A lone 40 followed by 48 is not an image: the search returns -1, and the patch fails with a
// message and leaves every byte as it was.
TEST(PatchStubIcon, NoIconImageIsAnError) {
  std::vector<uint8_t> player(10000, 0x90);
  PutI32(&player[4000], 40);  // "28 00 00 00 30" alone is not enough
  PutI32(&player[4004], 48);
  const auto before = player;
  std::string error;
  EXPECT_EQ(FindStubIcon(player), -1);
  EXPECT_FALSE(PatchStubIcon(&player, kNewImage, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(player, before);

  // A buffer of 100 bytes is too short to hold any image, so the patch must fail.
  std::vector<uint8_t> tiny(100, 0);  // shorter than an icon image
  EXPECT_FALSE(PatchStubIcon(&tiny, kNewImage, &error));
}

TEST(ReadIconImage, TakesOnlyOne48x48IconOf256Colours) {
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(ReadIconImage(IconFile(0x33).data(), kIconFileSize, &image, &error)) << error;
  EXPECT_EQ(image, IconImage(0x33));

  // Each case overwrites one header field of a good icon file, and IsPackageIcon must then refuse
  // the file.
  struct Damage {
    const char* what;
    size_t at;
    int32_t value;
    bool word;  // 16-bit field
  };
  const Damage cases[] = {
      {"cursor file", 2, 2, true},         {"two images", 4, 2, true},
      {"32 wide entry", 6, 32, false},     {"image size", 14, 3000, false},
      {"image elsewhere", 18, 40, false},  {"header size", 22, 12, false},
      {"width 32", 26, 32, false},         {"height 48", 30, 48, false},
      {"two planes", 34, 2, true},         {"4 bits", 36, 4, true},
  };
  for (const Damage& d : cases) {
    std::vector<uint8_t> file = IconFile(0x33);
    // Offset 6 holds a one-byte width, so only that byte changes. A 16-bit field gets the value as
    // its low byte and zero as its high byte, and every other field takes a 32-bit value.
    if (d.at == 6)
      file[6] = uint8_t(d.value);
    else if (d.word)
      file[d.at] = uint8_t(d.value), file[d.at + 1] = 0;
    else
      PutI32(&file[d.at], d.value);
    EXPECT_FALSE(IsPackageIcon(file)) << d.what;
  }
  std::vector<uint8_t> short_file = IconFile(0x33);
  short_file.pop_back();
  EXPECT_FALSE(IsPackageIcon(short_file));
  // Right length, wrong content: length alone does not make an icon.
  EXPECT_FALSE(IsPackageIcon(std::vector<uint8_t>(kIconFileSize, 0)));
}

// Only files that can be read and that pass the icon check are kept, sorted by path. The all-zero
// file, the one with an extra byte and the missing one are dropped.
TEST(PackageIconList, ValidIconsSortedByPath) {
  const std::string folder = test::ScratchFolder("PackageIconList");
  test::WriteFile(folder + "/b.ico", IconFile(1));
  test::WriteFile(folder + "/A.ico", IconFile(2));
  test::WriteFile(folder + "/c.ico", IconFile(3));
  std::vector<uint8_t> zeros(kIconFileSize, 0);
  test::WriteFile(folder + "/zero.ico", zeros);  // the right length is not enough
  std::vector<uint8_t> longer = IconFile(4);
  longer.push_back(0);
  test::WriteFile(folder + "/longer.ico", longer);
  const auto list = PackageIconList({folder + "/c.ico", folder + "/zero.ico", folder + "/b.ico", folder + "/A.ico",
                                     folder + "/longer.ico", folder + "/missing.ico"});
  EXPECT_EQ(list, (std::vector<std::string>{folder + "/A.ico", folder + "/b.ico", folder + "/c.ico"}));

  // A remembered position is kept while it falls inside the list. A position past the end, a
  // negative one or an empty list gives 0.
  EXPECT_EQ(IconListSelection(2, 3), 2);
  EXPECT_EQ(IconListSelection(3, 3), 0);  // the remembered position is past the list
  EXPECT_EQ(IconListSelection(-1, 3), 0);
  EXPECT_EQ(IconListSelection(0, 0), 0);
}

}  // namespace
}  // namespace px
