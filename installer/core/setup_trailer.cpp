/*
 * Fixes the trailer's byte layout and converts a SetupTrailer to and from it. Twelve short texts
 * are placed through one shared table, the licence and welcome texts are zero-ended fields of 4096
 * and 1024 bytes, and three 32-bit numbers come last. Encoding and decoding walk the same table,
 * so both use one layout.
 */
#include "installer/core/setup_trailer.h"

#include "common/byte_order.h"
#include "common/text_fields.h"

namespace px {
namespace {

// Field offsets; a ShortText of n takes n + 1 bytes.
enum : size_t {
  // Each offset is the previous field's offset plus its size, for example title 0 + 51 = 51,
  // licence 51 + 4096 = 4147 and group 5425 + 256 = 5681. The third shortcut ends at 6342 + 127 =
  // 6469, so bytes 6469 to 6471 lie in no field, and the three numbers fill 6472 to 6484, the
  // trailer's size.
  kTitle = 0, kLicence = 51, kWelcome = 4147, kDefaultFolder = 5171, kReadme = 5298, kGroup = 5425,
  kMainProgram = 5681, kMainArguments = 5808, kMainShortcut = 5821, kSecondProgram = 5948,
  kSecondArguments = 6075, kSecondShortcut = 6088, kThirdProgram = 6215, kThirdShortcut = 6342,
  kArchiveCount = 6472, kTableOffset = 6476, kPayloadLength = 6480,
};
constexpr size_t kLicenceSize = 4096, kWelcomeSize = 1024;

// One short text's place: its offset, its capacity in characters and the SetupTrailer member it
// holds.
struct ShortField {
  size_t offset, capacity;
  std::string SetupTrailer::*text;
};
constexpr ShortField kShortFields[] = {
    {kTitle, 50, &SetupTrailer::title},
    {kDefaultFolder, 126, &SetupTrailer::default_folder},
    {kReadme, 126, &SetupTrailer::readme},
    {kGroup, 255, &SetupTrailer::group},
    {kMainProgram, 126, &SetupTrailer::main_program},
    {kMainArguments, 12, &SetupTrailer::main_arguments},
    {kMainShortcut, 126, &SetupTrailer::main_shortcut},
    {kSecondProgram, 126, &SetupTrailer::second_program},
    {kSecondArguments, 12, &SetupTrailer::second_arguments},
    {kSecondShortcut, 126, &SetupTrailer::second_shortcut},
    {kThirdProgram, 126, &SetupTrailer::third_program},
    {kThirdShortcut, 126, &SetupTrailer::third_shortcut},
};

}  // namespace

std::array<uint8_t, kSetupTrailerSize> EncodeSetupTrailer(const SetupTrailer& t) {
  // The block starts zeroed, so any byte that no field writes, such as 6469 to 6471, stays zero.
  std::array<uint8_t, kSetupTrailerSize> b{};
  for (const ShortField& f : kShortFields) WriteShortText(&b[f.offset], f.capacity, t.*f.text);
  WriteZeroEnded(&b[kLicence], kLicenceSize, t.licence);
  WriteZeroEnded(&b[kWelcome], kWelcomeSize, t.welcome);
  PutU32(&b[kArchiveCount], t.archive_count);
  PutU32(&b[kTableOffset], t.table_offset);
  PutU32(&b[kPayloadLength], t.payload_length);
  return b;
}

// bytes must point at kSetupTrailerSize readable bytes; the three numbers are returned as stored
// and are not checked here.
SetupTrailer DecodeSetupTrailer(const uint8_t* b) {
  SetupTrailer t;
  for (const ShortField& f : kShortFields) t.*f.text = ReadShortText(b + f.offset, f.capacity);
  t.licence = ReadZeroEnded(b + kLicence, kLicenceSize);
  t.welcome = ReadZeroEnded(b + kWelcome, kWelcomeSize);
  t.archive_count = GetU32(b + kArchiveCount);
  t.table_offset = GetU32(b + kTableOffset);
  t.payload_length = GetU32(b + kPayloadLength);
  return t;
}

}  // namespace px
