#include "authoring/core/about_text.h"

#include "common/text_lines.h"

namespace px {
namespace {

// UTF-16 with its byte-order mark: the characters of 7-bit ASCII come through, every other
// one shows as '?'.
std::string FromUtf16(const std::vector<uint8_t>& bytes, bool big_endian) {
  std::string out;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = big_endian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
    if (unit == 0) continue;
    out += unit < 0x80 ? char(unit) : '?';
  }
  return out;
}

}  // namespace

AboutFileText ReadAboutText(const std::vector<uint8_t>& bytes) {
  AboutFileText about;
  std::string raw;
  if (bytes.size() >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    raw = FromUtf16(bytes, bytes[0] == 0xFE);
    about.exact = false;
  } else {
    raw.reserve(bytes.size());
    for (uint8_t b : bytes) {
      if (b == 0) about.exact = false;  // the box would end the text there
      else raw += char(b);
    }
  }
  const std::vector<std::string> lines = SplitLines(raw);
  for (size_t i = 0; i < lines.size(); ++i) about.text += (i ? "\r\n" : "") + lines[i];
  return about;
}

}  // namespace px
