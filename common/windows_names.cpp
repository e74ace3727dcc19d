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

SuperscriptDigitBytes WesternSuperscriptDigits() { return {"\xB9\xB2\xB3"}; }

bool IsReservedDeviceName(const std::string& name, const SuperscriptDigitBytes& superscripts) {
  // Windows looks at the text before the first dot, with trailing blanks ignored.
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (EqualsUpper(stem, device)) return true;
  }
  // After COM and LPT, Windows also reserves the superscript digits beside 1-9.
  const char digit = stem.size() == 4 ? stem[3] : '\0';
  if ((digit >= '1' && digit <= '9') || (digit != '\0' && superscripts.bytes.find(digit) != std::string::npos)) {
    const std::string prefix = stem.substr(0, 3);
    return EqualsUpper(prefix, "COM") || EqualsUpper(prefix, "LPT");
  }
  return false;
}

bool EndsInDotOrBlank(const std::string& name) {
  return !name.empty() && (name.back() == '.' || name.back() == ' ');
}

}  // namespace px
