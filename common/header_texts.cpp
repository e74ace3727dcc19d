/*
 * Reads and writes the caption, About and author texts at their fixed header offsets, and decides
 * whether a header may be rewritten at all. Writing cuts each text to its field with
 * CutToByteLimit before the field helpers store it, so a double-byte character is never split.
 */
#include "common/header_texts.h"

#include <cstring>

#include "common/text_fields.h"

namespace px {
namespace {
constexpr uint8_t kPackageMagic[4] = {3, 'P', 'G', '1'};
}

HeaderTexts ReadHeaderTexts(const uint8_t* header) {
  HeaderTexts t;
  t.caption = ReadShortText(header + kCaptionOffset, kCaptionMax);
  t.about = ReadZeroEnded(header + kAboutOffset, kAboutField);
  t.author = ReadShortText(header + kAuthorOffset, kAuthorMax);
  return t;
}

void WriteHeaderTexts(uint8_t* header, const HeaderTextEdits& texts, const LeadByteTable& lead) {
  if (texts.caption)
    WriteShortText(header + kCaptionOffset, kCaptionMax, CutToByteLimit(*texts.caption, kCaptionMax, lead));
  if (texts.about) {
    // An embedded zero ends the About text; the cut is made on what can be read back.
    const std::string about(texts.about->c_str());
    WriteZeroEnded(header + kAboutOffset, kAboutField, CutToByteLimit(about, kAboutField - 1, lead));
  }
  if (texts.author)
    WriteShortText(header + kAuthorOffset, kAuthorMax, CutToByteLimit(*texts.author, kAuthorMax, lead));
}

// The size is checked first, so the magic and the flag byte are only read inside the buffer.
HeaderCheck CheckHeaderForUpdate(const uint8_t* bytes, size_t size) {
  if (size < kHeaderSize) return HeaderCheck::kTooShort;
  if (std::memcmp(bytes, kPackageMagic, sizeof kPackageMagic) != 0) return HeaderCheck::kNotPackage;
  if (bytes[kPasswordFlagOffset] != 0) return HeaderCheck::kPasswordProtected;
  return HeaderCheck::kWritable;
}

}  // namespace px
