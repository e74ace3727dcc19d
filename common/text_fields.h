// The two kinds of text field in the file records, both 8-bit text in the system code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace px {

// ShortText of n: a field of n + 1 bytes, one length byte, then the text. A length byte
// larger than n is taken as n, so a reader never leaves the field.
std::string ReadShortText(const uint8_t* field, size_t capacity);
// Writes at most `capacity` bytes of text; the rest of the field becomes zero.
void WriteShortText(uint8_t* field, size_t capacity, const std::string& text);

// Zero-ended text of n: n bytes, the text ends at the first zero byte or at the field's
// end (at most n - 1 bytes when written).
std::string ReadZeroEnded(const uint8_t* field, size_t size);
void WriteZeroEnded(uint8_t* field, size_t size, const std::string& text);

}  // namespace px
