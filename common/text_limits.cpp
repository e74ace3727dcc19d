/*
 * Holds the lead-byte table and the helpers built on it: cutting, folded comparison and counting
 * each walk the text from its start, taking two bytes at a lead byte and one otherwise.
 */
#include "common/text_limits.h"

namespace px {

LeadByteTable SingleByteCodePage() {
  LeadByteTable t{};
  t.fill(false);
  return t;
}

LeadByteTable LeadBytesFromRanges(const unsigned char* ranges, size_t pair_count) {
  LeadByteTable t = SingleByteCodePage();
  for (size_t i = 0; i < pair_count; ++i)
    for (unsigned v = ranges[2 * i]; v <= ranges[2 * i + 1] && v < 256; ++v) t[v] = true;
  return t;
}

std::string CutToByteLimit(const std::string& text, size_t max_bytes, const LeadByteTable& lead) {
  size_t end = 0;  // end of the last whole character that fits
  size_t i = 0;
  while (i < text.size()) {
    size_t width = lead[static_cast<unsigned char>(text[i])] ? 2 : 1;
    if (i + width > text.size()) break;  // a lead byte without its trail byte
    // Example, max_bytes 3 and text "a", one double-byte character, "b": the cut keeps 3 bytes,
    // since adding "b" would make 4.
    if (i + width > max_bytes) break;
    i += width;
    end = i;
  }
  return text.substr(0, end);
}

char UpperSingleByte(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameCharactersFolded(const std::string& a, const std::string& b, const LeadByteTable& lead,
                          char (*fold)(char)) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lead[static_cast<unsigned char>(a[i])]) {
      // A lead byte in a is compared raw, both its bytes; if b differs in either, the texts are
      // unequal whatever fold would give.
      if (a[i] != b[i] || (++i < a.size() && a[i] != b[i])) return false;
    } else if (fold(a[i]) != fold(b[i])) {
      return false;
    }
  }
  return true;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b, const LeadByteTable& lead) {
  return SameCharactersFolded(a, b, lead, UpperSingleByte);
}

size_t CountCharacters(const std::string& text, const LeadByteTable& lead) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++n)
    i += (lead[static_cast<unsigned char>(text[i])] && i + 1 < text.size()) ? 2 : 1;
  return n;
}

}  // namespace px
