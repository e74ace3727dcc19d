/*
 * Tests locating and reading packages in every layout: a plain package file, and packages after
 * player bytes with the options record last, with a skin, with a skin and thumbnails, or with
 * music. Each file is built by the writer helpers and then located by LocatePackage. That fills
 * the count, the options and the base, which is zero for the plain file and the player's size
 * otherwise, and every entry and its data are then read. Other tests cut files short, check byte
 * positions in the trailing records and patch single values, expecting a specific error for each.
 */
#include <gtest/gtest.h>

#include "common/byte_order.h"
#include "common/package_file.h"
#include "common/package_writer.h"

namespace px {
namespace {

// Effect styles differ per entry as well, so a swapped entry shows.
std::vector<PackagePicture> ThreePictures() {
  return {{"", 1, std::vector<uint8_t>(10, 0xB0)},
          {"first", 3, std::vector<uint8_t>(20, 0xB1)},
          {"second", 9, std::vector<uint8_t>(30, 0xB2)}};
}

// Bytes placed before the package in every layout but the plain one; their size is the base those
// packages must report.
const std::vector<uint8_t> kPlayer(4096, 0x90);

struct LayoutCase {
  const char* name;
  PackageLayout layout;
};

class EveryLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // Every layout gets the same options; the plain file ignores the player, and the music layout
  // gets 333 music bytes in place of the skin and thumbnails.
  std::vector<uint8_t> Build() const {
    PackageOptions o;
    o.caption = "Show";
    ExeExtras extras;
    extras.skin.assign(500, 0x5C);
    extras.thumbnails = {std::vector<uint8_t>(7, 1), std::vector<uint8_t>(9, 2)};
    switch (GetParam().layout) {
      case PackageLayout::kQpk: return BuildQpkFile(o, ThreePictures());
      case PackageLayout::kWithMusic:
        return BuildMusicPackage(kPlayer, o, ThreePictures(), std::vector<uint8_t>(333, 0xFF));
      default: return BuildExePackage(kPlayer, GetParam().layout, o, ThreePictures(), extras);
    }
  }
};

TEST_P(EveryLayout, LocatesAndReadsEveryEntry) {
  MemoryByteSource file(Build());
  LocatedPackage pkg;
  ASSERT_EQ(LocatePackage(file, GetParam().layout, &pkg), PackageError::kNone);
  EXPECT_EQ(pkg.count, 3);
  EXPECT_EQ(pkg.options.caption, "Show");
  EXPECT_EQ(pkg.base, GetParam().layout == PackageLayout::kQpk ? 0u : kPlayer.size());
  auto pics = ThreePictures();
  for (int i = 0; i < 3; ++i) {
    PictureEntry e;
    ASSERT_EQ(ReadPictureEntry(file, pkg, i, &e), PackageError::kNone);
    EXPECT_EQ(e.commentary, pics[i].commentary);
    EXPECT_EQ(e.effect_style, pics[i].effect_style);
    std::vector<uint8_t> data;
    ASSERT_EQ(ReadPictureData(file, pkg, e, &data), PackageError::kNone);
    EXPECT_EQ(data, pics[i].jpeg);
  }
  PictureEntry e;
  // Index 3 is one past the last of three entries.
  EXPECT_EQ(ReadPictureEntry(file, pkg, 3, &e), PackageError::kBadEntry);
}

// A file cut short fails when it is located or when its entries are read, never with a
// read outside the file.
PackageError LocateAndReadAll(ByteSource& file, PackageLayout layout) {
  LocatedPackage pkg;
  PackageError err = LocatePackage(file, layout, &pkg);
  // The loop stops at the first error and returns it, so kNone means every entry and its data were
  // read.
  for (int i = 0; err == PackageError::kNone && i < pkg.count; ++i) {
    PictureEntry e;
    std::vector<uint8_t> data;
    err = ReadPictureEntry(file, pkg, i, &e);
    if (err == PackageError::kNone) err = ReadPictureData(file, pkg, e, &data);
  }
  return err;
}

TEST_P(EveryLayout, TruncatedFilesAreRefused) {
  std::vector<uint8_t> bytes = Build();
  // Cuts range from one byte to half the file; each must be caught, whether by locating, by an
  // entry or by its data.
  for (size_t cut : {size_t(1), size_t(12), size_t(600), bytes.size() / 2, bytes.size() - 1}) {
    MemoryByteSource file(std::vector<uint8_t>(bytes.begin(), bytes.end() - cut));
    EXPECT_NE(LocateAndReadAll(file, GetParam().layout), PackageError::kNone) << "cut " << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout,
                         ::testing::Values(LayoutCase{"qpk", PackageLayout::kQpk},
                                           LayoutCase{"plain", PackageLayout::kOptionsLast},
                                           LayoutCase{"skinned", PackageLayout::kSkinned},
                                           LayoutCase{"thumbs", PackageLayout::kSkinnedWithThumbnails},
                                           LayoutCase{"music", PackageLayout::kWithMusic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackageLayouts, ByteArithmeticOfTheTrailingRecords) {
  PackageOptions o;
  ExeExtras extras;
  extras.skin.assign(500, 0x5C);
  extras.thumbnails = {std::vector<uint8_t>(7, 1), std::vector<uint8_t>(9, 2)};
  auto exe = BuildExePackage(kPlayer, PackageLayout::kSkinnedWithThumbnails, o, ThreePictures(), extras);
  // E is the file size, S the skin size and B the size of the thumbnail block, 12 bytes per
  // thumbnail plus 16.
  const size_t E = exe.size(), S = 500, B = 12 * 2 + 16;
  EXPECT_EQ(GetI32(&exe[E - 4]), int32_t(S));
  EXPECT_EQ(GetI32(&exe[E - (S + 32) + 12]), int32_t(B));
  // From the end come the skin, a 32-byte record, the thumbnail block and the 1544-byte options
  // record, so 1576 is 1544 + 32; the field at 1492 of the options record holds the base.
  EXPECT_EQ(GetI32(&exe[E - (S + B + 1576) + 1492]), int32_t(kPlayer.size()));
  // First thumbnail entry: offset 12 * (count - 1), size 7, picture 1.
  EXPECT_EQ(GetI32(&exe[E - (S + 32) - B]), 24);
  EXPECT_EQ(GetI32(&exe[E - (S + 32) - B + 8]), 1);
  // First data offset of a package with one picture: 1544 + 560.
  auto qpk = BuildQpkFile(o, {ThreePictures()[0], ThreePictures()[1]});
  // The entry's field at 256 holds where its data begins: 1544 for the table start plus 2 * 280
  // for two entries.
  EXPECT_EQ(GetI32(&qpk[1544 + 256]), 2104);

  auto saver = BuildMusicPackage(kPlayer, o, ThreePictures(), {});
  // With no music, the 16 bytes just before the last 1544 bytes hold a length byte of 3, the text
  // "NOM" and zeros.
  EXPECT_EQ(std::vector<uint8_t>(saver.end() - 1560, saver.end() - 1544),
            (std::vector<uint8_t>{3, 'N', 'O', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Hostile values in otherwise whole files.
TEST(LocatePackage, RefusesImpossibleValues) {
  PackageOptions o;
  // Builds a fresh file and writes one 32-bit value counted back from its end. The options record
  // is the last 1544 bytes, so 1544 - 1440 reaches its count field, 1544 - 1492 its base field,
  // and 1544 its first bytes.
  auto patch = [&](size_t at_from_end, int32_t value) {
    auto bytes = BuildExePackage(kPlayer, PackageLayout::kOptionsLast, o, ThreePictures(), {});
    PutI32(&bytes[bytes.size() - at_from_end], value);
    MemoryByteSource file(bytes);
    LocatedPackage pkg;
    return LocatePackage(file, PackageLayout::kOptionsLast, &pkg);
  };
  EXPECT_EQ(patch(1544 - 1440, 1), PackageError::kBadCount);
  EXPECT_EQ(patch(1544 - 1440, -5), PackageError::kBadCount);
  EXPECT_EQ(patch(1544 - 1440, 0x7FFFFFFF), PackageError::kBadCount);
  EXPECT_EQ(patch(1544 - 1492, -1), PackageError::kBadBase);
  EXPECT_EQ(patch(1544 - 1492, 0x7FFFFFF0), PackageError::kBadBase);
  EXPECT_EQ(patch(1544, 0), PackageError::kNotAPackage);

  auto skinned = BuildExePackage(kPlayer, PackageLayout::kSkinned, o, ThreePictures(), {});
  // The last four bytes of a skinned file hold the skin size; a negative size is refused as a bad
  // trailer.
  PutI32(&skinned[skinned.size() - 4], -100);
  MemoryByteSource file(skinned);
  LocatedPackage pkg;
  EXPECT_EQ(LocatePackage(file, PackageLayout::kSkinned, &pkg), PackageError::kBadTrailer);

  // An entry whose data runs past the end of the file.
  auto bytes = BuildQpkFile(o, ThreePictures());
  // Entry 2's data size field, at 260 within the entry, is set to 2^30. The entry itself still
  // reads, but its data is refused because it runs past the file.
  PutI32(&bytes[1544 + 280 * 2 + 260], 1 << 30);
  MemoryByteSource q(bytes);
  ASSERT_EQ(LocatePackage(q, PackageLayout::kQpk, &pkg), PackageError::kNone);
  PictureEntry e;
  ASSERT_EQ(ReadPictureEntry(q, pkg, 2, &e), PackageError::kNone);
  std::vector<uint8_t> data;
  EXPECT_EQ(ReadPictureData(q, pkg, e, &data), PackageError::kBadEntry);
}

}  // namespace
}  // namespace px
