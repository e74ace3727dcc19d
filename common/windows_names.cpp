#include "common/windows_names.h"

namespace px {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool EqualsUpper(const std::string& stem, const char* device) {
  size_t i = 0;
  for (; device[i] != '\0'; ++i) {
    if (i >= stem.size() || Upper(stem[i]) != device[i]) return false;
  }
  return i == stem.size();
}

}  // namespace

bool IsReservedDeviceName(const std::string& name) {
  // Windows looks at the text before the first dot, with trailing blanks ignored.
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (EqualsUpper(stem, device)) return true;
  }
  // After COM and LPT, Windows also reserves the code-page-1252 superscript digits
  // ¹ ² ³ (bytes B9, B2, B3) beside 1-9.
  const auto digit = static_cast<unsigned char>(stem.size() == 4 ? stem[3] : 0);
  if ((digit >= '1' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3) {
    const std::string prefix = stem.substr(0, 3);
    return EqualsUpper(prefix, "COM") || EqualsUpper(prefix, "LPT");
  }
  return false;
}

bool EndsInDotOrBlank(const std::string& name) {
  return !name.empty() && (name.back() == '.' || name.back() == ' ');
}

}  // namespace px
