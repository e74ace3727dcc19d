/*
 * Reads and writes the fixed-size records of a package: each Parse picks fields out of a byte
 * buffer at fixed offsets, and each Serialize writes them back at the same offsets. Most Serialize
 * methods first zero the whole record, so the gaps between fields and any byte Parse ignores
 * always come out as zero. As a result, a Parse then Serialize round trip keeps only the fields
 * the struct holds.
 */
#include "common/package_records.h"

#include <cstring>
#include <utility>

#include "common/byte_order.h"
#include "common/text_fields.h"

namespace px {
namespace {
constexpr char kSkinSignature[] = "skinfilepixo-skins Skin File 2003";  // 33 bytes + zero
}

PackageOptions PackageOptions::Parse(const uint8_t* b) {
  PackageOptions o;
  // The magic is read as text and not checked here; callers compare it through HasMagic.
  o.magic = ReadShortText(b + 0, 3);
  // The caption, about and author texts are read by the shared header-text reader, so their
  // offsets live there and not in this function.
  HeaderTexts texts = ReadHeaderTexts(b);
  o.caption = std::move(texts.caption);
  o.about = std::move(texts.about);
  o.author = std::move(texts.author);
  o.password = ReadZeroEnded(b + 1284, kPasswordField);
  o.format = ReadShortText(b + 1425, 4);
  // The flag is one byte, and any nonzero value counts as on.
  o.password_on = b[kPasswordFlagOffset] != 0;
  o.toolbar_colour = GetU32(b + 1432);
  o.slide_interval_ms = GetI32(b + 1436);
  o.count = GetI32(b + 1440);
  o.text_colour = GetU32(b + 1444);
  o.font_size = GetI32(b + 1448);
  o.font_face = ReadZeroEnded(b + 1452, kFontFaceField);
  o.base = GetI32(b + 1492);
  o.window_mode = GetI32(b + 1496);
  for (int i = 0; i < 4; ++i) o.placement[i] = GetI32(b + 1500 + 4 * i);
  o.rim = b[1516] != 0;
  o.effects_on = b[1517] != 0;
  o.effect_style = GetI32(b + 1520);
  o.effect_step = GetI32(b + 1524);
  o.show_commentary = b[1528] != 0;
  o.unused_1532 = GetI32(b + 1532);
  o.unused_1536 = GetU32(b + 1536);
  o.reserved_1540 = GetI32(b + 1540);
  return o;
}

void PackageOptions::Serialize(uint8_t* b) const {
  // Zeroing first keeps the unwritten bytes between fields at zero, such as the three bytes after
  // the single-byte flag at 1528 and before the field at 1532.
  std::memset(b, 0, kSize);
  WriteShortText(b + 0, 3, magic);
  // The writer fits the texts to the code page first; here they are only cut to their fields.
  WriteHeaderTexts(b, HeaderTextEdits{caption, author, about}, SingleByteCodePage());
  WriteZeroEnded(b + 1284, kPasswordField, password);
  WriteShortText(b + 1425, 4, format);
  b[kPasswordFlagOffset] = password_on ? 1 : 0;
  PutU32(b + 1432, toolbar_colour);
  PutI32(b + 1436, slide_interval_ms);
  PutI32(b + 1440, count);
  PutU32(b + 1444, text_colour);
  PutI32(b + 1448, font_size);
  WriteZeroEnded(b + 1452, kFontFaceField, font_face);
  PutI32(b + 1492, base);
  PutI32(b + 1496, window_mode);
  for (int i = 0; i < 4; ++i) PutI32(b + 1500 + 4 * i, placement[i]);
  b[1516] = rim ? 1 : 0;
  b[1517] = effects_on ? 1 : 0;
  PutI32(b + 1520, effect_style);
  PutI32(b + 1524, effect_step);
  b[1528] = show_commentary ? 1 : 0;
  PutI32(b + 1532, unused_1532);
  PutU32(b + 1536, unused_1536);
  PutI32(b + 1540, reserved_1540);
}

std::vector<uint8_t> PackageOptions::Serialize() const {
  // The buffer is sized to exactly kSize, which is the size the pointer overload requires.
  std::vector<uint8_t> bytes(kSize);
  Serialize(bytes.data());
  return bytes;
}

PictureEntry PictureEntry::Parse(const uint8_t* b) {
  PictureEntry e;
  // The commentary takes at most the first 255 bytes, and the record's numbers start at offset
  // 256.
  e.commentary = ReadShortText(b, 255);
  e.data_offset = GetI32(b + 256);
  e.data_size = GetI32(b + 260);
  e.effect_style = GetI32(b + 276);
  return e;
}

void PictureEntry::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  WriteShortText(b, 255, commentary);
  PutI32(b + 256, data_offset);
  PutI32(b + 260, data_size);
  // The word at offset 268 is always written with this constant, and Parse does not read it back.
  PutU32(b + 268, 0x00FFFFFF);
  PutI32(b + 276, effect_style);
}

MusicEntry MusicEntry::Parse(const uint8_t* b) {
  MusicEntry m;
  // Presence comes only from the byte at offset 4; the three-letter text at offset 0 is not read.
  m.present = b[4] != 0;
  m.package_length = GetI32(b + 8);
  m.music_size = GetI32(b + 12);
  return m;
}

void MusicEntry::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  WriteShortText(b, 3, present ? "MP3" : "NOM");
  b[4] = present ? 1 : 0;
  // With no music, both sizes are written as zero whatever the fields hold.
  PutI32(b + 8, present ? package_length : 0);
  PutI32(b + 12, present ? music_size : 0);
}

ThumbnailEntry ThumbnailEntry::Parse(const uint8_t* b) {
  return ThumbnailEntry{GetI32(b), GetI32(b + 4), GetI32(b + 8)};
}

// No zeroing is needed, because the three fields cover all 12 bytes (0..4, 4..8, 8..12).
void ThumbnailEntry::Serialize(uint8_t* b) const {
  PutI32(b, offset);
  PutI32(b + 4, size);
  PutI32(b + 8, picture);
}

ThumbnailHeader ThumbnailHeader::Parse(const uint8_t* b) {
  ThumbnailHeader h;
  h.box_width = GetI32(b + 4);
  h.box_height = GetI32(b + 8);
  h.block_size = GetI32(b + 12);
  h.count = GetI32(b + 16);
  return h;
}

void ThumbnailHeader::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  // The three-letter text is written here, but Parse does not check it.
  WriteShortText(b, 3, "Thu");
  PutI32(b + 4, box_width);
  PutI32(b + 8, box_height);
  PutI32(b + 12, block_size);
  PutI32(b + 16, count);
}

SkinFileHeader SkinFileHeader::Parse(const uint8_t* b) {
  SkinFileHeader h;
  h.unused_60 = GetI32(b + 60);
  h.button_offset = GetI32(b + 64);
  h.button_width = GetI32(b + 68);
  h.unused_72 = GetI32(b + 72);
  h.corner_radius = GetI32(b + 76);
  h.title_points = GetI32(b + 80);
  h.title_colour = GetU32(b + 84);
  h.title_top = GetI32(b + 88);
  h.shape = GetI32(b + 92);
  // Each piece takes 8 bytes from offset 96, so 11 pieces end at 96 + 8 * 11 = 184, which is
  // kSize.
  for (size_t i = 0; i < kPieceCount; ++i)
    h.pieces[i] = SkinPiece{GetI32(b + 96 + 8 * i), GetI32(b + 100 + 8 * i)};
  return h;
}

void SkinFileHeader::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  // sizeof includes the terminating zero, so 34 bytes are copied.
  std::memcpy(b, kSkinSignature, sizeof kSkinSignature);
  PutI32(b + 60, unused_60);
  PutI32(b + 64, button_offset);
  PutI32(b + 68, button_width);
  PutI32(b + 72, unused_72);
  PutI32(b + 76, corner_radius);
  PutI32(b + 80, title_points);
  PutU32(b + 84, title_colour);
  PutI32(b + 88, title_top);
  PutI32(b + 92, shape);
  for (size_t i = 0; i < kPieceCount; ++i) {
    PutI32(b + 96 + 8 * i, pieces[i].offset);
    PutI32(b + 100 + 8 * i, pieces[i].size);
  }
}

SkinTrailer SkinTrailer::Parse(const uint8_t* b) { return SkinTrailer{GetI32(b + 8)}; }

void SkinTrailer::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  // Only the last four of the 12 bytes carry a value; the first eight stay zero.
  PutI32(b + 8, skin_size);
}

}  // namespace px
