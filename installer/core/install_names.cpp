#include "installer/core/install_names.h"

#include "common/windows_names.h"

namespace px {

bool IsSafeFileName(const std::string& name) {
  // A device name or a name ending in a dot or a blank (among them names made only of
  // dots and blanks) would open a device or land on another name.
  if (name.empty() || name.find("..") != std::string::npos || !IsOrdinaryWindowsName(name)) return false;
  for (unsigned char c : name) {
    if (c < 32) return false;
    switch (c) {
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return false;
    }
  }
  return true;
}

bool IsSafeRelativePath(const std::string& path) {
  if (path.empty()) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = path.find('\\', start);
    if (!IsSafeFileName(path.substr(start, end == std::string::npos ? std::string::npos : end - start)))
      return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace px
