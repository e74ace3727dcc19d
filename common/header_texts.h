// The three texts of the package header that can still be edited once a package is built
// (caption, author, About): where they lie, how they are read within their fields and how
// they are written back into a header without touching any other byte of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/text_limits.h"

namespace px {

struct HeaderTexts {
  std::string caption;
  std::string author;
  std::string about;  // lines joined by CR LF
};

// Field places in the 1544-byte header. Caption and author are ShortText fields (a length
// byte, then the text), the About text is zero-ended.
constexpr size_t kHeaderSize = 1544;
constexpr size_t kCaptionOffset = 4, kCaptionMax = 255;      // bytes 4..259
constexpr size_t kAboutOffset = 260, kAboutField = 1024;     // bytes 260..1283, 1023 text bytes
constexpr size_t kAuthorOffset = 1296, kAuthorMax = 128;     // bytes 1296..1424
constexpr size_t kPasswordFlagOffset = 1430;

struct TextFieldRange {
  size_t offset;
  size_t size;
};
// The header bytes that hold the three texts, in file order.
constexpr std::array<TextFieldRange, 3> kHeaderTextRanges{{
    {kCaptionOffset, kCaptionMax + 1},
    {kAboutOffset, kAboutField},
    {kAuthorOffset, kAuthorMax + 1},
}};

// The texts to write into a header: a field left empty here keeps every byte it holds, so
// that rewriting one text never rewrites another the user did not touch.
struct HeaderTextEdits {
  std::optional<std::string> caption;
  std::optional<std::string> author;
  std::optional<std::string> about;
};

// Reads the texts of a whole header; a length byte past its field is taken as the field's
// size and an About text without its zero is read to the field's end (1024 bytes), as the
// players have always shown it.
HeaderTexts ReadHeaderTexts(const uint8_t* header);
// Writes the given texts into their ranges of a whole header, each cut to its field in
// bytes of the code page without splitting a double-byte character (the About text to 1023
// bytes and its zero); the rest of each written range becomes zero. No byte of a text not
// given, and none outside the ranges, changes.
void WriteHeaderTexts(uint8_t* header, const HeaderTextEdits& texts, const LeadByteTable& lead);

// Whether a header read from a file may have its texts rewritten.
enum class HeaderCheck {
  kWritable,
  kTooShort,           // fewer than kHeaderSize bytes
  kNotPackage,         // does not begin with the package magic
  kPasswordProtected,  // a protected package is never changed
};
HeaderCheck CheckHeaderForUpdate(const uint8_t* bytes, size_t size);

}  // namespace px
