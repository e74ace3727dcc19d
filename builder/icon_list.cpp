/*
 * Filters a list of paths down to files of the exact icon size whose content passes IsPackageIcon,
 * then orders them by path, ignoring case.
 */
#include "builder/icon_list.h"

#include <algorithm>
#include <cctype>

#include "builder/stub_icon.h"
#include "common/byte_source.h"

namespace px {
namespace {

bool IsIconFile(const std::string& path) {
  FileByteSource file;
  std::vector<uint8_t> bytes;
  // The size check comes before the read, so files of any other size are never read.
  return file.Open(path) && file.Size() == kIconFileSize && file.ReadVector(0, kIconFileSize, &bytes) &&
         IsPackageIcon(bytes);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<std::string> PackageIconList(std::vector<std::string> paths) {
  paths.erase(std::remove_if(paths.begin(), paths.end(), [](const std::string& p) { return !IsIconFile(p); }),
              paths.end());
  std::sort(paths.begin(), paths.end(), LessIgnoringCase);
  return paths;
}

}  // namespace px
