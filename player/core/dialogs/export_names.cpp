/*
 * Names the files that Release All writes, finds the first unused number, and checks that a joined
 * path and an entry's stored data range fit their limits.
 */
#include "player/core/dialogs/export_names.h"

#include <climits>

namespace px {

std::string ExportFileName(int k) { return "pic" + std::to_string(k) + ".jpg"; }

int NextFreeExportNumber(const std::string& folder, bool ends_in_separator, int k,
                         const std::function<bool(const std::string&)>& exists) {
  // A k of zero or below returns 0 at once.
  for (; k > 0 && k < INT_MAX; ++k) {
    std::string path;
    // A path too long for k stays too long for every larger k, since the name only gains digits,
    // so giving up at the first failure is enough.
    if (!JoinExportPath(folder, ends_in_separator, ExportFileName(k), &path)) return 0;
    if (!exists(path)) return k;
  }
  return 0;
}

bool JoinExportPath(const std::string& folder, bool ends_in_separator, const std::string& name, std::string* path) {
  std::string joined = folder;
  // An empty folder gets no separator, so the name stands alone.
  if (!joined.empty() && !ends_in_separator) joined += '\\';
  joined += name;
  if (joined.size() > kMaxExportPath) return false;
  *path = joined;
  return true;
}

bool EntryDataFits(uint64_t base, int32_t offset, int32_t size, uint64_t file_size) {
  // Checking start <= file_size first keeps file_size - start from wrapping. For example, base
  // 100, offset 50, size 30 and file 200 give start 150, and 30 <= 50 fits.
  if (offset < 0 || size < 0 || base > file_size) return false;
  const uint64_t start = base + uint64_t(offset);
  return start <= file_size && uint64_t(size) <= file_size - start;
}

}  // namespace px
