/*
 * Converts the older .qpu header and 124-byte picture records between raw bytes and structs, and
 * locates such a package in a file. Parse reads fixed offsets, Serialize writes them over a zeroed
 * buffer, and AsPackageOptions copies the values into the newer header struct. LocateOldPackage
 * fills a LocatedPackage whose older flag makes ReadPictureEntry parse the old record format, then
 * checks each entry through CheckPackageEntries.
 */
#include "common/old_package.h"

#include <cstring>

#include "common/byte_order.h"
#include "common/text_fields.h"

namespace px {

OldPackageOptions OldPackageOptions::Parse(const uint8_t* b) {
  OldPackageOptions o;
  // The magic is a length-prefixed text of up to 3 bytes at offset 0.
  o.magic = ReadShortText(b + 0, 3);
  o.title = ReadShortText(b + 4, kTitleMax);
  o.about = ReadZeroEnded(b + 55, kAboutField);
  o.password = ReadZeroEnded(b + 1079, kPasswordField);
  o.author = ReadShortText(b + 1085, kAuthorMax);
  o.password_on = b[1111] != 0;
  o.slide_interval_ms = GetI32(b + 1116);
  o.count = GetI32(b + 1120);
  o.text_colour = GetU32(b + 1124);
  o.font_size = GetI32(b + 1128);
  // Only kFontFaceUsed bytes of the face field are read, while Serialize writes the whole 64-byte
  // field.
  o.font_face = ReadZeroEnded(b + 1132, kFontFaceUsed);
  o.rim = b[1196] != 0;
  o.effects_on = b[1197] != 0;
  return o;
}

void OldPackageOptions::Serialize(uint8_t* b) const {
  // Zeroing first makes the gaps between fields, such as bytes 1112 to 1115, zero in the output.
  std::memset(b, 0, kSize);
  WriteShortText(b + 0, 3, magic);
  WriteShortText(b + 4, kTitleMax, title);
  WriteZeroEnded(b + 55, kAboutField, about);
  WriteZeroEnded(b + 1079, kPasswordField, password);
  WriteShortText(b + 1085, kAuthorMax, author);
  b[1111] = password_on ? 1 : 0;
  PutI32(b + 1116, slide_interval_ms);
  PutI32(b + 1120, count);
  PutU32(b + 1124, text_colour);
  PutI32(b + 1128, font_size);
  WriteZeroEnded(b + 1132, kFontFaceField, font_face);
  b[1196] = rim ? 1 : 0;
  b[1197] = effects_on ? 1 : 0;
}

PackageOptions OldPackageOptions::AsPackageOptions() const {
  PackageOptions o;
  o.caption = title;
  o.about = about;
  o.password = password;
  o.author = author;
  o.password_on = password_on;
  o.slide_interval_ms = slide_interval_ms;
  o.count = count;
  o.text_colour = text_colour;
  o.font_size = font_size;
  o.font_face = font_face;
  o.rim = rim;
  o.effects_on = effects_on;
  return o;
}

OldPictureEntry OldPictureEntry::Parse(const uint8_t* b) {
  OldPictureEntry e;
  // A length byte with up to 103 text bytes, filling bytes 0 to 103 before the offset at 104.
  e.commentary = ReadShortText(b, 103);
  e.data_offset = GetI32(b + 104);
  e.data_size = GetI32(b + 108);
  return e;
}

void OldPictureEntry::Serialize(uint8_t* b) const {
  std::memset(b, 0, kSize);
  WriteShortText(b, 103, commentary);
  PutI32(b + 104, data_offset);
  PutI32(b + 108, data_size);
}

PackageError LocateOldPackage(ByteSource& file, OldPackageOptions* header, LocatedPackage* out) {
  *out = LocatedPackage{};
  std::vector<uint8_t> buf;
  if (!file.ReadVector(0, OldPackageOptions::kSize, &buf)) return PackageError::kTooShort;
  *header = OldPackageOptions::Parse(buf.data());
  if (!header->HasMagic()) return PackageError::kNotAPackage;
  out->options = header->AsPackageOptions();
  out->older = true;
  out->record_area = kOldRecordArea;
  out->entry_size = OldPictureEntry::kSize;
  out->count = header->count;
  if (out->count < 2) return PackageError::kBadCount;
  // The records follow the 1200-byte header and must all fit after it. Example: a 1448-byte file
  // holds (1448 - 1200) / 124 = 2 records. ReadVector above already proved the file holds the
  // header, so the subtraction cannot wrap.
  if ((file.Size() - kOldRecordArea) / OldPictureEntry::kSize < uint64_t(out->count)) return PackageError::kBadCount;
  return CheckPackageEntries(file, *out);
}

std::vector<uint8_t> BuildOldPackageFile(OldPackageOptions header,
                                         const std::vector<std::pair<std::string, std::vector<uint8_t>>>& pictures) {
  // The stored count is the picture list's size, whatever the given header held.
  header.count = int32_t(pictures.size());
  const size_t table = OldPackageOptions::kSize + OldPictureEntry::kSize * pictures.size();
  std::vector<uint8_t> file(table);
  header.Serialize(file.data());
  size_t at = table;
  for (size_t i = 0; i < pictures.size(); ++i) {
    OldPictureEntry e;
    e.commentary = pictures[i].first;
    // Offsets count from the file start; each picture's data is appended directly after the
    // previous one, in list order.
    e.data_offset = int32_t(at);
    e.data_size = int32_t(pictures[i].second.size());
    e.Serialize(file.data() + OldPackageOptions::kSize + OldPictureEntry::kSize * i);
    file.insert(file.end(), pictures[i].second.begin(), pictures[i].second.end());
    at += pictures[i].second.size();
  }
  return file;
}

}  // namespace px
