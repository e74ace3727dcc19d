#include "win/reparse_points.h"

#include <windows.h>

namespace px {

std::string FirstReparsePoint(const std::string& base, const std::string& relative, bool including_last) {
  for (size_t end = relative.find('\\');; end = relative.find('\\', end + 1)) {
    if (end == std::string::npos && !including_last) return std::string();
    const std::string level = relative.substr(0, end);
    const DWORD attributes = GetFileAttributesA((base + level).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return level;
    if (end == std::string::npos) return std::string();
  }
}

}  // namespace px
