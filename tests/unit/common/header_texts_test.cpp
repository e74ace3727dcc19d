/*
 * Tests the three texts of a package header: caption, About and author, each held in a fixed field
 * of the serialized header. Reading keeps inside each field even when a length byte is too large
 * or the terminating zero is missing. Writing cuts texts in bytes without splitting a double-byte
 * character, pads each field with zeros and leaves every byte outside the three fields as it was.
 * An unedited text keeps its bytes even when they would not read back as written.
 * CheckHeaderForUpdate decides whether a header may be rewritten at all.
 */
#include "common/header_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/package_records.h"

namespace px {
namespace {

// A double-byte code page whose lead bytes are 0x81..0xFE.
LeadByteTable DoubleByte() {
  // The bytes come in pairs, each giving the first and last lead byte of a range; with one range,
  // every byte from 0x81 to 0xFE starts a two-byte character.
  static const unsigned char kRanges[] = {0x81, 0xFE};
  return LeadBytesFromRanges(kRanges, 1);
}

// 0xC4 falls in the DoubleByte range, so these two bytes count as one character there.
const std::string kWide = "\xC4\xE3";  // one double-byte character

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The starting bytes that each test reads, damages or rewrites; all three texts are set to known
// values.
std::vector<uint8_t> PackageHeader() {
  PackageOptions o;
  o.caption = "My picture";
  o.author = "Ann";
  o.about = "One\r\nTwo";
  o.password = "secret";
  o.count = 26;
  return o.Serialize();
}

TEST(HeaderTexts, ReadsWithinTheirFields) {
  std::vector<uint8_t> h = PackageHeader();
  HeaderTexts t = ReadHeaderTexts(h.data());
  EXPECT_EQ(t.caption, "My picture");
  EXPECT_EQ(t.author, "Ann");
  EXPECT_EQ(t.about, "One\r\nTwo");

  // Length bytes past their fields and an About text without its zero.
  h[kCaptionOffset] = 255;
  // The caption's length byte sits at offset 4, so its 255 text bytes fill 5 through 259, which is
  // the whole field.
  std::fill(h.begin() + 5, h.begin() + 260, uint8_t('c'));
  std::fill(h.begin() + kAboutOffset, h.begin() + kAboutOffset + kAboutField, uint8_t('a'));
  h[kAuthorOffset] = 200;  // the field holds 128
  // The author's length byte is at 1296, so its 128 text bytes run from 1297 through 1424.
  std::fill(h.begin() + 1297, h.begin() + 1425, uint8_t('w'));
  t = ReadHeaderTexts(h.data());
  EXPECT_EQ(t.caption, std::string(255, 'c'));
  EXPECT_EQ(t.about, std::string(1024, 'a'));  // the whole field: it holds no zero
  EXPECT_EQ(t.author, std::string(128, 'w'));  // never the "jpeg" text that follows
}

// The limits are 255 bytes for the caption, 128 for the author and 1023 for About, which leaves
// room for its zero. For example, "a" followed by 512 wide characters is 1025 bytes; at 1023 bytes
// the cut would fall inside a character, so "a" and 511 of them are kept, exactly 1023. Likewise
// "w" and 64 wide characters would end mid-character at 128 bytes, so only 63 stay.
TEST(HeaderTexts, WrittenTextsAreCutInBytesOnCharacterBoundaries) {
  struct Case {
    const char* what;
    HeaderTexts texts;
    HeaderTexts expected;
  } cases[] = {
      {"at the limits", {std::string(255, 'c'), std::string(128, 'w'), std::string(1023, 'a')},
       {std::string(255, 'c'), std::string(128, 'w'), std::string(1023, 'a')}},
      {"past the limits", {std::string(256, 'c'), std::string(129, 'w'), std::string(1024, 'a')},
       {std::string(255, 'c'), std::string(128, 'w'), std::string(1023, 'a')}},
      {"a double-byte character across each limit",
       {"c" + Repeat(kWide, 128), "w" + Repeat(kWide, 64), "a" + Repeat(kWide, 512)},
       {"c" + Repeat(kWide, 127), "w" + Repeat(kWide, 63), "a" + Repeat(kWide, 511)}},
      {"double-byte characters that fit", {Repeat(kWide, 127), Repeat(kWide, 64), Repeat(kWide, 511)},
       {Repeat(kWide, 127), Repeat(kWide, 64), Repeat(kWide, 511)}},
      {"a broken character at the end", {"ab\xC4", "x\xC4", "y\xC4"}, {"ab", "x", "y"}},
      {"an embedded zero ends the About text", {"", "", std::string("one\0two", 7)}, {"", "", "one"}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> h = PackageHeader();
    WriteHeaderTexts(h.data(), {c.texts.caption, c.texts.author, c.texts.about}, DoubleByte());
    HeaderTexts back = ReadHeaderTexts(h.data());
    EXPECT_EQ(back.caption, c.expected.caption) << c.what;
    EXPECT_EQ(back.author, c.expected.author) << c.what;
    EXPECT_EQ(back.about, c.expected.about) << c.what;
    // Even an About text of the full 1023 bytes must leave the field's last byte zero.
    EXPECT_EQ(h[kAboutOffset + kAboutField - 1], 0) << c.what << ": the About field keeps its zero";
  }
}

// The ranges are half-open: offset + size is the first byte past the field.
bool InTextRange(size_t offset) {
  for (const TextFieldRange& r : kHeaderTextRanges)
    if (offset >= r.offset && offset < r.offset + r.size) return true;
  return false;
}

// Bytes 1284 to 1295, between the About and author fields, are outside every text range. The
// author range starts with its length byte.
TEST(HeaderTexts, WritingTouchesOnlyTheThreeTextRanges) {
  // Caption 4..259, About 260..1283, author 1296..1424.
  EXPECT_EQ(kHeaderTextRanges[0].offset, 4u);
  EXPECT_EQ(kHeaderTextRanges[0].offset + kHeaderTextRanges[0].size, 260u);
  EXPECT_EQ(kHeaderTextRanges[1].offset + kHeaderTextRanges[1].size, 1284u);
  EXPECT_EQ(kHeaderTextRanges[2].offset, 1296u);
  EXPECT_EQ(kHeaderTextRanges[2].offset + kHeaderTextRanges[2].size, 1425u);

  std::vector<uint8_t> before(kHeaderSize);
  // A changing pattern, so any byte that writing wrongly touches shows as different.
  for (size_t i = 0; i < before.size(); ++i) before[i] = uint8_t(i * 7 + 1);
  std::vector<uint8_t> h = before;
  WriteHeaderTexts(h.data(), {"Sea", "Bo", "Hi"}, SingleByteCodePage());
  for (size_t i = 0; i < h.size(); ++i)
    if (!InTextRange(i)) ASSERT_EQ(h[i], before[i]) << "byte " << i << " outside the text ranges changed";
  // Each field: the text, then zeros to the field's end.
  const std::vector<uint8_t> caption(h.begin() + 4, h.begin() + 260);
  std::vector<uint8_t> expected(256, 0);
  // A length byte, then the text, then zeros.
  expected[0] = 3, expected[1] = 'S', expected[2] = 'e', expected[3] = 'a';
  EXPECT_EQ(caption, expected);
  // About holds "Hi" at 260 and 261 and has no length byte; every byte from 262 to the field's end
  // must be zero.
  EXPECT_EQ(std::count(h.begin() + 262, h.begin() + 1284, 0), 1284 - 262);
  // The author's length byte is at 1296 and "Bo" at 1297 and 1298, so zeros start at 1299.
  EXPECT_EQ(std::count(h.begin() + 1299, h.begin() + 1425, 0), 1425 - 1299);
}

// Headers whose texts do not read back as their bytes: an edit of one text must leave the
// others' bytes alone, and no edit must leave every byte.
TEST(HeaderTexts, AnUneditedTextKeepsEveryByte) {
  std::vector<uint8_t> zero_in_caption = PackageHeader();
  // A length of 6 counts a zero inside the caption, so the text read back stops early and would
  // not match the bytes if rewritten.
  zero_in_caption[kCaptionOffset] = 6;
  const char kZeroInside[] = "ab\0cde";
  std::copy(kZeroInside, kZeroInside + 6, zero_in_caption.begin() + kCaptionOffset + 1);
  std::vector<uint8_t> lone_lead_byte = PackageHeader();
  lone_lead_byte[kCaptionOffset] = 3;
  lone_lead_byte[kCaptionOffset + 3] = 0xC4;  // "My" and half a character
  // About becomes "O" followed by a lead byte with no second byte before its zero.
  lone_lead_byte[kAboutOffset + 1] = 0xC4;
  lone_lead_byte[kAboutOffset + 2] = 0;
  std::vector<uint8_t> junk_after_texts = PackageHeader();
  // Bytes past each text's end but inside its field; reading ignores them, so only an edit of that
  // field may clear them.
  junk_after_texts[kCaptionOffset + 200] = 'j';
  junk_after_texts[kAboutOffset + 1000] = 'j';
  junk_after_texts[kAuthorOffset + 100] = 'j';

  struct Case {
    const char* what;
    const std::vector<uint8_t>* header;
    HeaderTextEdits edits;
    std::vector<size_t> changed_ranges;  // indexes into kHeaderTextRanges
  } cases[] = {
      {"zero inside the caption, nothing edited", &zero_in_caption, {}, {}},
      {"zero inside the caption, author edited", &zero_in_caption, {std::nullopt, "Bo", std::nullopt}, {2}},
      {"lone lead byte, nothing edited", &lone_lead_byte, {}, {}},
      {"lone lead byte, About edited", &lone_lead_byte, {std::nullopt, std::nullopt, "Hi"}, {1}},
      {"bytes after the texts, caption edited", &junk_after_texts, {"Sea", std::nullopt, std::nullopt}, {0}},
  };
  // For each field, its bytes must differ exactly when it was edited; outside the fields nothing
  // may change.
  for (const Case& c : cases) {
    std::vector<uint8_t> h = *c.header;
    WriteHeaderTexts(h.data(), c.edits, DoubleByte());
    for (size_t r = 0; r < kHeaderTextRanges.size(); ++r) {
      const auto first = h.begin() + kHeaderTextRanges[r].offset, last = first + kHeaderTextRanges[r].size;
      const bool same = std::equal(first, last, c.header->begin() + kHeaderTextRanges[r].offset);
      const bool edited = std::find(c.changed_ranges.begin(), c.changed_ranges.end(), r) != c.changed_ranges.end();
      EXPECT_EQ(same, !edited) << c.what << ": range " << r;
    }
    for (size_t i = 0; i < h.size(); ++i) {
      if (InTextRange(i)) continue;
      ASSERT_EQ(h[i], (*c.header)[i]) << c.what << ": byte " << i;
    }
  }
}

// A header may be rewritten only when all kHeaderSize bytes are present, the magic text has length
// 3 and spells the package magic, and the password flag is clear.
TEST(HeaderTexts, OnlyAWholeUnprotectedPackageHeaderMayBeRewritten) {
  const std::vector<uint8_t> good = PackageHeader();
  std::vector<uint8_t> wrong_magic = good;
  // Byte 0 is the magic's length byte and bytes 1 to 3 its text; this changes the text's last
  // character.
  wrong_magic[3] = '2';
  std::vector<uint8_t> long_magic = good;
  long_magic[0] = 4;  // "PG1" followed by more text
  std::vector<uint8_t> locked = good;
  locked[kPasswordFlagOffset] = 1;
  struct Case {
    const char* what;
    const std::vector<uint8_t>* bytes;
    size_t size;
    HeaderCheck expected;
  } cases[] = {
      {"package", &good, kHeaderSize, HeaderCheck::kWritable},
      {"one byte short", &good, kHeaderSize - 1, HeaderCheck::kTooShort},
      {"empty", &good, 0, HeaderCheck::kTooShort},
      {"other magic", &wrong_magic, kHeaderSize, HeaderCheck::kNotPackage},
      {"longer magic text", &long_magic, kHeaderSize, HeaderCheck::kNotPackage},
      {"password set", &locked, kHeaderSize, HeaderCheck::kPasswordProtected},
  };
  // The size is passed apart from the bytes, so one buffer serves the short and empty cases.
  for (const Case& c : cases) EXPECT_EQ(CheckHeaderForUpdate(c.bytes->data(), c.size), c.expected) << c.what;
}

}  // namespace
}  // namespace px
