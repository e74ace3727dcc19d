// The package size estimate of "Picture Package Size ...": the sizes of the list's files,
// every row counted, the background included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace px {

struct PackageSizeEstimate {
  uint64_t total_bytes = 0;
  uint64_t qpk_kb = 0;  // whole tens of kilobytes, as the estimate has always rounded
  uint64_t exe_kb = 0;  // the package and the player in front of it
  bool too_large = false;  // the package file would pass what its 32-bit offsets can reach
};

PackageSizeEstimate EstimatePackageSize(const std::vector<uint64_t>& file_sizes);

// "QPK file:120 KB", a CR, "EXE file:210 KB", and a warning line when too large.
std::string PackageSizeText(const PackageSizeEstimate& estimate);

}  // namespace px
