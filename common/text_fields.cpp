/*
 * Reads and writes fixed-size text fields in a record buffer: length-prefixed fields of capacity +
 * 1 bytes and zero-ended fields of size bytes; both writers clear the whole field first so no
 * earlier bytes remain.
 */
#include "common/text_fields.h"

#include <algorithm>
#include <cstring>

namespace px {

std::string ReadShortText(const uint8_t* field, size_t capacity) {
  size_t n = std::min<size_t>(field[0], capacity);
  return std::string(reinterpret_cast<const char*>(field + 1), n);
}

void WriteShortText(uint8_t* field, size_t capacity, const std::string& text) {
  size_t n = std::min(text.size(), capacity);
  std::memset(field, 0, capacity + 1);
  field[0] = uint8_t(n);
  std::memcpy(field + 1, text.data(), n);
}

std::string ReadZeroEnded(const uint8_t* field, size_t size) {
  const uint8_t* end = static_cast<const uint8_t*>(std::memchr(field, 0, size));
  size_t n = end ? size_t(end - field) : size;
  return std::string(reinterpret_cast<const char*>(field), n);
}

void WriteZeroEnded(uint8_t* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  if (size == 0) return;
  // Text stops at an embedded zero too: what follows it could never be read back.
  size_t n = std::min({text.size(), size - 1, std::strlen(text.c_str())});
  // Example: size 8 and "abcdefghij" copy 7 bytes, leaving byte 7 as the ending zero.
  std::memcpy(field, text.data(), n);
}

}  // namespace px
