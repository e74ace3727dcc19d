#include "installer/core/install_names.h"

#include "common/path_names.h"
#include "common/windows_names.h"

namespace px {

bool IsSafeFileName(const std::string& name, const NameCodePage& code_page) {
  // A device name or a name ending in a dot or a blank (among them names made only of
  // dots and blanks) would open a device or land on another name.
  if (name.empty() || name.find("..") != std::string::npos || !IsOrdinaryWindowsName(name, code_page.superscripts)) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (code_page.lead[c]) {
      // Half a character at the end names no file; a trail byte is never a control code.
      if (i + 1 == name.size() || static_cast<unsigned char>(name[i + 1]) < 32) return false;
      ++i;
      continue;
    }
    if (c < 32) return false;
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
    }
  }
  return true;
}

bool IsSafeRelativePath(const std::string& path, const NameCodePage& code_page) {
  if (path.empty()) return false;
  for (size_t start = 0;;) {
    const size_t end = NextSeparator(path, start, code_page.lead);
    if (!IsSafeFileName(path.substr(start, end == std::string::npos ? std::string::npos : end - start), code_page))
      return false;
    if (end == std::string::npos) return true;
    if (path[end] != '\\') return false;  // levels are joined by "\" only
    start = end + 1;
  }
}

}  // namespace px
