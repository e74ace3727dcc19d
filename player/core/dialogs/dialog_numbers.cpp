/*
 * Parses numbers typed into the players' dialogs and builds the Goto dialog's title and range
 * texts from the entry count.
 */
#include "player/core/dialogs/dialog_numbers.h"

#include <cstdint>

namespace px {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int ParseLenientNumber(const std::string& text, size_t max_chars) {
  const std::string t = text.substr(0, max_chars);
  size_t i = 0;
  bool negative = false;
  // Only a leading sign is taken; a second sign stops the digits at once.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int64_t value = 0;
  // The bound is tested before each multiplication, so the 64-bit value grows at most one digit
  // past INT32_MAX and never overflows.
  for (; i < t.size() && IsDigit(t[i]) && value <= INT32_MAX; ++i) value = value * 10 + (t[i] - '0');
  if (value > INT32_MAX) value = INT32_MAX;  // only when max_chars is raised past 9 digits
  return int(negative ? -value : value);
}

// For example, with count 10: " 7 " gives 7, "10" gives 0 because it is out of range, "-3" and
// "+0" give 0, and "7a" gives 0.
int GotoTarget(const std::string& text, int count) {
  size_t i = 0, end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return 0;
  int64_t n = 0;
  for (; i < end; ++i) {
    if (!IsDigit(text[i])) return 0;
    n = n * 10 + (text[i] - '0');
    // Since n < count <= INT_MAX, n * 10 still fits in 64 bits on the next step.
    if (n >= count) return 0;  // also keeps n small
  }
  if (negative || n <= 0) return 0;
  return int(n);
}

// For example, count 10 gives "Goto(9)" followed by the blanks; count excludes nothing here,
// because the background entry is subtracted.
std::string GotoFrameTitle(int count) { return "Goto(" + std::to_string(count - 1) + ")        "; }

std::string GotoRangeText(int count) { return "Goto page: Range[1-" + std::to_string(count - 1) + "]"; }

}  // namespace px
