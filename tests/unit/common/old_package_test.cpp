/*
 * Tests reading the older package layout: a header, then a table of fixed-size entries from offset
 * 1200, 124 bytes each as the offsets here show, then picture data. BuildOldPackageFile writes
 * such a file. LocateOldPackage fills both the older header and a LocatedPackage marked older,
 * whose options carry the same values for the shared reading code. ReadPictureEntry and
 * ReadPictureData then read the entries through that LocatedPackage as for newer packages. Damaged
 * files are refused with a specific error, and length bytes larger than their fields are clamped.
 */
#include <gtest/gtest.h>

#include "common/byte_order.h"
#include "common/old_package.h"
#include "common/package_writer.h"

namespace px {
namespace {

// Commentaries, sizes and fill bytes all differ between entries, so reading the wrong entry shows;
// the first commentary is empty.
std::vector<std::pair<std::string, std::vector<uint8_t>>> ThreeOldPictures() {
  return {{"", std::vector<uint8_t>(10, 0xA0)},
          {"first", std::vector<uint8_t>(20, 0xA1)},
          {"second", std::vector<uint8_t>(30, 0xA2)}};
}

OldPackageOptions SampleHeader() {
  OldPackageOptions h;
  h.magic = "QPU";
  h.title = "Old show";
  h.author = "Bea";
  h.about = "line one\r\nline two";
  h.password = "abcde";
  h.password_on = true;
  h.slide_interval_ms = 3000;
  h.text_colour = 0x00112233;
  h.font_size = 14;
  h.font_face = "Arial";
  h.rim = true;
  h.effects_on = false;
  return h;
}

TEST(OldPackage, ReadsHeaderAndEveryEntry) {
  MemoryByteSource file(BuildOldPackageFile(SampleHeader(), ThreeOldPictures()));
  OldPackageOptions header;
  LocatedPackage pkg;
  ASSERT_EQ(LocateOldPackage(file, &header, &pkg), PackageError::kNone);
  EXPECT_EQ(header.title, "Old show");
  EXPECT_EQ(header.author, "Bea");
  EXPECT_EQ(header.about, "line one\r\nline two");
  EXPECT_EQ(header.password, "abcde");
  EXPECT_TRUE(header.password_on);
  EXPECT_EQ(header.slide_interval_ms, 3000);
  // The count comes from the pictures given to the builder, not from the header options.
  EXPECT_EQ(header.count, 3);
  EXPECT_TRUE(header.rim);
  EXPECT_FALSE(header.effects_on);
  // The shared show code reads the same values through the newer header.
  EXPECT_EQ(pkg.options.caption, "Old show");
  EXPECT_EQ(pkg.options.font_face, "Arial");
  EXPECT_EQ(pkg.options.font_size, 14);
  EXPECT_EQ(pkg.options.text_colour, 0x00112233u);
  EXPECT_TRUE(pkg.older);
  // Entry 2 begins 2 * 124 bytes after the table's start at 1200.
  EXPECT_EQ(pkg.EntryOffset(2), 1200u + 248u);
  auto pics = ThreeOldPictures();
  for (int i = 0; i < 3; ++i) {
    PictureEntry e;
    ASSERT_EQ(ReadPictureEntry(file, pkg, i, &e), PackageError::kNone);
    EXPECT_EQ(e.commentary, pics[i].first);
    std::vector<uint8_t> data;
    ASSERT_EQ(ReadPictureData(file, pkg, e, &data), PackageError::kNone);
    EXPECT_EQ(data, pics[i].second);
  }
}

// Damaged files are refused before anything is read from their entries.
struct DamageCase {
  const char* name;
  // Alters a freshly built, valid file in place before it is located.
  void (*damage)(std::vector<uint8_t>&);
  PackageError expected;
};

class DamagedOldPackage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedOldPackage, IsRefused) {
  auto bytes = BuildOldPackageFile(SampleHeader(), ThreeOldPictures());
  GetParam().damage(bytes);
  MemoryByteSource file(bytes);
  OldPackageOptions header;
  LocatedPackage pkg;
  EXPECT_EQ(LocateOldPackage(file, &header, &pkg), GetParam().expected);
}

// The damages are as follows: a cut to 1000 bytes, shorter than the 1200-byte table start; magic
// bytes 1 to 3 changed, including to the newer packages' magic; the 32-bit count at 1120 set to
// one, negative or huge; a table cut after two whole entries; one byte off the end of the data;
// and fields of single entries, whose data offset is at 104 and data size at 108 within the entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedOldPackage,
    ::testing::Values(
        DamageCase{"HeaderCut", [](std::vector<uint8_t>& b) { b.resize(1000); }, PackageError::kTooShort},
        DamageCase{"WrongMagic", [](std::vector<uint8_t>& b) { b[1] = 'X'; }, PackageError::kNotAPackage},
        DamageCase{"NewerMagic", [](std::vector<uint8_t>& b) { b[1] = 'P'; b[2] = 'G'; b[3] = '1'; },
                   PackageError::kNotAPackage},
        DamageCase{"CountOne", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1120, 1); }, PackageError::kBadCount},
        DamageCase{"CountNegative", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1120, -5); },
                   PackageError::kBadCount},
        DamageCase{"HugeCount", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1120, 0x7FFFFFFF); },
                   PackageError::kBadCount},
        DamageCase{"TableCut", [](std::vector<uint8_t>& b) { b.resize(1200 + 124 * 2 + 50); }, PackageError::kBadCount},
        DamageCase{"DataCut", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }, PackageError::kBadEntry},
        DamageCase{"OffsetNegative", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1200 + 124 + 104, -4); },
                   PackageError::kBadEntry},
        DamageCase{"SizeBeyondFile", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1200 + 104 + 4, 0x7FFFFFF0); },
                   PackageError::kBadEntry},
        DamageCase{"SizeZero", [](std::vector<uint8_t>& b) { PutI32(b.data() + 1200 + 248 + 108, 0); },
                   PackageError::kBadEntry}),
    [](const auto& info) { return std::string(info.param.name); });

// Length bytes larger than their fields never lead a read outside the field.
TEST(OldPackage, ClampsTextLengthsToTheirFields) {
  auto bytes = BuildOldPackageFile(SampleHeader(), ThreeOldPictures());
  // The title's length byte is at 4 and its field holds 50 bytes.
  bytes[4] = 255;     // title: 50 at most
  bytes[1085] = 255;  // author: 25 at most
  // Entry 1 starts 124 bytes into the table, with its commentary length byte first.
  bytes[1200 + 124] = 255;  // commentary of entry 1: 103 at most
  // The password field runs from 1079 through 1084 and has no zero here, so the read stops at the
  // field's end after six bytes.
  std::fill(bytes.begin() + 1079, bytes.begin() + 1085, 'x');  // password without its zero
  MemoryByteSource file(bytes);
  OldPackageOptions header;
  LocatedPackage pkg;
  ASSERT_EQ(LocateOldPackage(file, &header, &pkg), PackageError::kNone);
  EXPECT_EQ(header.title.size(), 50u);
  EXPECT_EQ(header.author.size(), 25u);
  EXPECT_EQ(header.password, "xxxxxx");
  PictureEntry e;
  ASSERT_EQ(ReadPictureEntry(file, pkg, 1, &e), PackageError::kNone);
  EXPECT_EQ(e.commentary.size(), 103u);
}

// A font face written with 60 characters reads back as its first 40.
TEST(OldPackage, FontFaceUsesAtMostFortyCharacters) {
  auto h = SampleHeader();
  h.font_face = std::string(60, 'F');
  MemoryByteSource file(BuildOldPackageFile(h, ThreeOldPictures()));
  OldPackageOptions header;
  LocatedPackage pkg;
  ASSERT_EQ(LocateOldPackage(file, &header, &pkg), PackageError::kNone);
  EXPECT_EQ(header.font_face, std::string(40, 'F'));
}

// The newer packages get the same per-entry check when the viewer opens them.
TEST(PackageEntries, EntryOutsideTheFileIsFound) {
  PackageOptions o;
  std::vector<PackagePicture> pics{{"", 1, std::vector<uint8_t>(10, 1)}, {"a", 1, std::vector<uint8_t>(10, 2)}};
  auto bytes = BuildQpkFile(o, pics);
  MemoryByteSource good(bytes);
  LocatedPackage pkg;
  ASSERT_EQ(LocatePackage(good, PackageLayout::kQpk, &pkg), PackageError::kNone);
  EXPECT_EQ(CheckPackageEntries(good, pkg), PackageError::kNone);
  // The newer table starts at 1544 with 280-byte entries and the data offset at 256 within each
  // entry. Entry 1's 10 bytes of data now start 5 bytes before the file ends. LocatePackage still
  // succeeds; only CheckPackageEntries finds the entry.
  PutI32(bytes.data() + 1544 + 280 + 256, int32_t(bytes.size()) - 5);
  MemoryByteSource bad(bytes);
  ASSERT_EQ(LocatePackage(bad, PackageLayout::kQpk, &pkg), PackageError::kNone);
  EXPECT_EQ(CheckPackageEntries(bad, pkg), PackageError::kBadEntry);
}

}  // namespace
}  // namespace px
