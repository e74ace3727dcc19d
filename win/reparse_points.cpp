/*
 * Checks each level of a relative path below a base folder, shortest first, and reports the first
 * that exists as a reparse point.
 */
#include "win/reparse_points.h"

#include <windows.h>

#include "common/path_names.h"
#include "win/system_code_page.h"

namespace px {

std::string FirstReparsePoint(const std::string& base, const std::string& relative, bool including_last) {
  const LeadByteTable& lead = SystemLeadBytes();
  // For "a\b\c" it tests "a", then "a\b", and "a\b\c" only when including_last; a missing level is
  // passed over.
  for (size_t end = NextSeparator(relative, 0, lead);; end = NextSeparator(relative, end + 1, lead)) {
    if (end == std::string::npos && !including_last) return std::string();
    const std::string level = relative.substr(0, end);
    const DWORD attributes = GetFileAttributesA((base + level).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return level;
    if (end == std::string::npos) return std::string();
  }
}

}  // namespace px
