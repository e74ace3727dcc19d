#include "authoring/core/package_size.h"

#include "common/package_writer.h"

namespace px {

namespace {
constexpr uint64_t kPlayerKb = 90;
}  // namespace

PackageSizeEstimate EstimatePackageSize(const std::vector<uint64_t>& file_sizes) {
  PackageSizeEstimate e;
  for (uint64_t size : file_sizes) e.total_bytes += size;
  e.qpk_kb = e.total_bytes / 10000 * 10;
  e.exe_kb = e.qpk_kb + kPlayerKb;
  // The smallest output, the package file, holds the header and a record per picture too.
  e.too_large = PackagePartHeadSize(file_sizes.size()) + e.total_bytes > kMaxPackageFileSize;
  return e;
}

std::string PackageSizeText(const PackageSizeEstimate& e) {
  std::string text = "QPK file:" + std::to_string(e.qpk_kb) + " KB\rEXE file:" + std::to_string(e.exe_kb) + " KB";
  if (e.too_large)
    text += "\rThe pictures and their records come to more than 2 GB: no package can hold them. "
            "Remove some pictures first.";
  return text;
}

}  // namespace px
