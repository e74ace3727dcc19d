/*
 * Checks the fixed-size byte records of the package format: short texts led by a length byte,
 * texts ended by a zero, the 1544-byte package header, and the picture, music, thumbnail and skin
 * records. Each test sets values, checks the bytes at fixed offsets, and where a Parse exists
 * reads the bytes back to see that nothing spills across field borders.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

#include "common/byte_order.h"
#include "common/package_records.h"
#include "common/text_fields.h"

namespace px {
namespace {

TEST(TextFields, ShortTextClampsLengthByteToField) {
  // The length byte 200 claims more than the 4-byte field holds, so reading clamps it to the field
  // and returns all four characters.
  uint8_t field[5] = {200, 'a', 'b', 'c', 'd'};
  EXPECT_EQ(ReadShortText(field, 4), "abcd");
  uint8_t out[5];
  // Eight characters into a 4-byte field: the length byte becomes 4 and only "abcd" is stored.
  WriteShortText(out, 4, "abcdefgh");
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), 4), "abcd");
}

TEST(TextFields, ZeroEndedKeepsRoomForTheZero) {
  uint8_t field[12];
  // Filling with 0xEE makes a missing terminator visible, since an unwritten last byte would stay
  // 0xEE.
  std::memset(field, 0xEE, sizeof field);
  // Fifteen characters into 12 bytes keep 11 characters, and the zero takes the twelfth byte.
  WriteZeroEnded(field, 12, "123456789012345");
  EXPECT_EQ(field[11], 0);
  EXPECT_EQ(ReadZeroEnded(field, 12), "12345678901");
  // No zero anywhere in the 3 bytes: reading stops at the field's size instead of running past it.
  uint8_t unended[3] = {'x', 'y', 'z'};
  EXPECT_EQ(ReadZeroEnded(unended, 3), "xyz");
}

// Golden offsets of the package header: each field written alone lands where readers look.
TEST(PackageOptions, FieldsLandAtTheirOffsets) {
  PackageOptions o;
  o.caption = "Cap";
  o.about = "A\r\nB";
  o.password = "secret";
  o.author = "Me";
  o.password_on = true;
  o.toolbar_colour = 0x00112233;
  o.slide_interval_ms = 3000;
  o.count = 7;
  o.text_colour = 0x000000FF;
  o.font_size = 12;
  o.font_face = "Arial";
  o.base = 0x12345;
  o.window_mode = 5;
  o.placement = {1, 2, 640, 480};
  o.rim = true;
  o.effects_on = true;
  o.effect_style = -1;
  o.effect_step = 4;
  o.show_commentary = true;
  std::vector<uint8_t> b = o.Serialize();
  ASSERT_EQ(b.size(), 1544u);
  // The magic is itself a short text: length byte 3, then "PG1".
  const uint8_t magic[4] = {3, 'P', 'G', '1'};
  EXPECT_EQ(std::memcmp(b.data(), magic, 4), 0);
  EXPECT_EQ(b[4], 3);
  EXPECT_EQ(std::memcmp(b.data() + 5, "Cap", 3), 0);
  // The About text is copied byte for byte, CR LF included, and followed by its zero.
  EXPECT_EQ(std::memcmp(b.data() + 260, "A\r\nB\0", 5), 0);
  EXPECT_EQ(std::memcmp(b.data() + 1284, "secret\0", 7), 0);
  // Author length byte: "Me" gives 2, with the text following from 1297.
  EXPECT_EQ(b[1296], 2);
  // A field the test never sets still holds a fixed length-prefixed text.
  EXPECT_EQ(std::memcmp(b.data() + 1425, "\4jpeg", 5), 0);
  EXPECT_EQ(b[1430], 1);
  EXPECT_EQ(GetU32(&b[1432]), 0x00112233u);
  EXPECT_EQ(GetI32(&b[1436]), 3000);
  EXPECT_EQ(GetI32(&b[1440]), 7);
  EXPECT_EQ(GetU32(&b[1444]), 0xFFu);
  EXPECT_EQ(GetI32(&b[1448]), 12);
  EXPECT_EQ(std::memcmp(b.data() + 1452, "Arial\0", 6), 0);
  EXPECT_EQ(GetI32(&b[1492]), 0x12345);
  EXPECT_EQ(GetI32(&b[1496]), 5);
  // Placement is four 32-bit integers from 1500, so the fourth, the height 480, lands at 1512.
  EXPECT_EQ(GetI32(&b[1500]), 1);
  EXPECT_EQ(GetI32(&b[1512]), 480);
  EXPECT_EQ(b[1516], 1);
  EXPECT_EQ(b[1517], 1);
  EXPECT_EQ(GetI32(&b[1520]), -1);
  EXPECT_EQ(GetI32(&b[1524]), 4);
  EXPECT_EQ(b[1528], 1);
  // No option is set here, so 1536 shows a fixed value that Serialize always writes.
  EXPECT_EQ(GetU32(&b[1536]), 0x00FFFFFFu);

  PackageOptions back = PackageOptions::Parse(b.data());
  // Parsing and reserializing must reproduce every byte, fixed values included, not just the named
  // fields.
  EXPECT_EQ(back.Serialize(), b);
  EXPECT_EQ(back.caption, "Cap");
  EXPECT_EQ(back.placement[2], 640);
}

TEST(PackageOptions, LongTextsStayInsideTheirFields) {
  PackageOptions o;
  o.caption = std::string(300, 'c');
  o.about = std::string(2000, 'a');
  o.password = "passwordpassword";  // longer than 11
  o.author = std::string(200, 'w');
  std::vector<uint8_t> b = o.Serialize();
  // A 300-character caption is clamped to the 255 a length byte can hold.
  EXPECT_EQ(b[4], 255);                 // caption fills its field with no zero after it
  // The About field runs 1024 bytes from 260; 2000 characters keep 1023 and the zero takes the
  // last byte.
  EXPECT_EQ(b[260 + 1023], 0);          // About cut to 1023 bytes
  EXPECT_EQ(b[1284 + 11], 0);           // password's zero in its last byte
  // The author's length byte is clamped to 128, and the password's zero at 1295 stops before 1296.
  EXPECT_EQ(b[1296], 128);              // the author field untouched by the password
  PackageOptions back = PackageOptions::Parse(b.data());
  EXPECT_EQ(back.about.size(), 1023u);
  EXPECT_EQ(back.password, "passwordpas");
}

// A package written elsewhere may fill the About and password fields without a zero: what
// follows them (the password, the author) must never become part of the text.
TEST(PackageOptions, FieldsWithoutZeroEndAtTheirSize) {
  // A default header gives every other field a valid value before two fields are overwritten
  // without zeros.
  std::vector<uint8_t> b = PackageOptions{}.Serialize();
  std::fill(b.begin() + 260, b.begin() + 260 + 1024, uint8_t('a'));
  std::fill(b.begin() + 1284, b.begin() + 1284 + 12, uint8_t('p'));
  b[1296] = 3;  // the author "xyz" follows the password at once
  b[1297] = 'x'; b[1298] = 'y'; b[1299] = 'z';
  PackageOptions back = PackageOptions::Parse(b.data());
  EXPECT_EQ(back.about, std::string(1024, 'a'));  // the whole field, as the players show it
  EXPECT_EQ(back.password, std::string(12, 'p'));
  // The author is read from its own length byte at 1296, not from what follows the password's
  // bytes.
  EXPECT_EQ(back.author, "xyz");
}

TEST(OtherRecords, GoldenBytes) {
  uint8_t e[280];
  PictureEntry entry;
  entry.commentary = "hi";
  entry.data_offset = 2104;
  entry.data_size = 99;
  entry.effect_style = 17;
  entry.Serialize(e);
  // Picture entry of 280 bytes: commentary length byte at 0, data offset at 256, size at 260,
  // effect style at 276.
  EXPECT_EQ(e[0], 2);
  EXPECT_EQ(GetI32(e + 256), 2104);
  EXPECT_EQ(GetI32(e + 260), 99);
  EXPECT_EQ(GetU32(e + 268), 0x00FFFFFFu);
  EXPECT_EQ(GetI32(e + 276), 17);

  uint8_t m[16];
  MusicEntry none;
  none.Serialize(m);
  // A default music entry writes the short text "NOM" and leaves the other 12 bytes zero.
  const uint8_t nom[16] = {3, 'N', 'O', 'M'};
  EXPECT_EQ(std::memcmp(m, nom, 16), 0);
  MusicEntry music{true, 5000, 1234};
  music.Serialize(m);
  // With music on, "MP3" is followed by the flag 1 at byte 4, then two 32-bit values at 8 and 12.
  EXPECT_EQ(std::memcmp(m, "\3MP3\1", 5), 0);
  EXPECT_EQ(GetI32(m + 8), 5000);
  EXPECT_EQ(GetI32(m + 12), 1234);

  uint8_t t[20];
  ThumbnailHeader th;
  th.block_size = 500;
  th.count = 3;
  th.Serialize(t);
  EXPECT_EQ(std::memcmp(t, "\3Thu", 4), 0);
  // The value 80 at byte 4 is written though the test sets no such field.
  EXPECT_EQ(GetI32(t + 4), 80);
  EXPECT_EQ(GetI32(t + 12), 500);
  EXPECT_EQ(GetI32(t + 16), 3);

  uint8_t s[184];
  SkinFileHeader skin;
  skin.pieces[10] = SkinPiece{9000, 77};
  skin.shape = 4;
  skin.Serialize(s);
  // The skin header opens with a zero-ended signature text; the shape sits at 92 and 8-byte pieces
  // start at 96, so piece 10 begins at 96 + 80.
  EXPECT_EQ(std::memcmp(s, "skinfilepixo-skins Skin File 2003\0", 34), 0);
  EXPECT_EQ(GetI32(s + 92), 4);
  EXPECT_EQ(GetI32(s + 96 + 80), 9000);
  EXPECT_EQ(GetI32(s + 100 + 80), 77);
  EXPECT_EQ(SkinFileHeader::Parse(s).pieces[10].size, 77);
}

}  // namespace
}  // namespace px
