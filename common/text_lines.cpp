/*
 * Splits on LF and drops one CR before it, so "a\r\n\nb\n" gives "a", "" and "b"; empty text gives
 * no lines.
 */
#include "common/text_lines.h"

#include <utility>

namespace px {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace px
