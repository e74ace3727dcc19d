#include "authoring/core/package_size.h"

#include <gtest/gtest.h>

#include "common/package_records.h"
#include "common/package_writer.h"

namespace px {
namespace {

TEST(PackageSize, EstimatesInWholeTensOfKilobytes) {
  const struct {
    std::vector<uint64_t> sizes;
    uint64_t qpk, exe;
    bool too_large;
  } cases[] = {
      {{30000, 45000, 45000}, 120, 210, false},
      {{9999}, 0, 90, false},
      {{10000}, 10, 100, false},
      // Past 2 GB the sum goes on in 64 bits and warns.
      {{0x7FFFFFFF, 1}, 2147480, 2147570, true},
      {{3000000000ull, 3000000000ull}, 6000000, 6000090, true},
  };
  for (const auto& c : cases) {
    const PackageSizeEstimate e = EstimatePackageSize(c.sizes);
    EXPECT_EQ(e.qpk_kb, c.qpk);
    EXPECT_EQ(e.exe_kb, c.exe);
    EXPECT_EQ(e.too_large, c.too_large);
  }
}

// The warning counts what the package file holds besides the pictures: its header and a
// record for each of them.
TEST(PackageSize, WarnsWhereThePackageFilePassesTwoGigabytes) {
  const uint64_t fits = kMaxPackageFileSize - PackageOptions::kSize - 2 * PictureEntry::kSize;
  const struct {
    std::vector<uint64_t> sizes;
    bool too_large;
  } cases[] = {
      {{fits - 1000, 1000}, false},
      {{fits - 1000, 1001}, true},
      {{0x7FFFFFFF}, true},  // the pictures alone reach the limit: the header passes it
  };
  for (const auto& c : cases)
    EXPECT_EQ(EstimatePackageSize(c.sizes).too_large, c.too_large) << c.sizes[0] << " + " << c.sizes.back();
  // 10,000 files that sum to just under 2 GB cannot be built: their records pass it.
  const std::vector<uint64_t> many(10000, 214748);
  EXPECT_LT(214748ull * 10000, kMaxPackageFileSize);
  EXPECT_TRUE(EstimatePackageSize(many).too_large);
}

TEST(PackageSize, TextHasOneCrBetweenTheLinesAndWarnsWhenTooLarge) {
  EXPECT_EQ(PackageSizeText(EstimatePackageSize({30000, 45000, 45000})), "QPK file:120 KB\rEXE file:210 KB");
  const std::string large = PackageSizeText(EstimatePackageSize({3000000000ull}));
  EXPECT_EQ(large.rfind("QPK file:3000000 KB\rEXE file:3000090 KB\r", 0), 0u);
  EXPECT_NE(large.find("2 GB"), std::string::npos);
}

}  // namespace
}  // namespace px
