#include "installer/core/destination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/common/code_pages.h"

namespace px {
namespace {

TEST(Destination, RequiredSpaceInWholeMegabytesPlusOne) {
  EXPECT_EQ(RequiredSpaceText(2743252), "Required disk space:3MB");
  EXPECT_EQ(RequiredSpaceText(999999), "Required disk space:< 1MB");
  EXPECT_EQ(RequiredSpaceText(1000000), "Required disk space:2MB");
  EXPECT_EQ(RequiredSpaceText(0), "Required disk space:< 1MB");
  EXPECT_EQ(RequiredSpaceText(5000000000ull), "Required disk space:5001MB");
}

// A chosen folder whose last character ends in the backslash's code is still the folder the
// install goes into, not a prefix of the install folder's name.
TEST(Destination, FolderBelowTheChoice) {
  const LeadByteTable single = SingleByteCodePage(), sjis = ShiftJisLeadBytes();
  const struct {
    const char* chosen;
    const LeadByteTable* lead;
    const char* destination;
  } cases[] = {
      {"D:\\", &single, "D:\\Pixolune3\\"},
      {"C:\\Program Files", &single, "C:\\Program Files\\Pixolune3\\"},
      {"E:\\Apps\\", &single, "E:\\Apps\\Pixolune3\\"},
      {"C:\\" SJIS_HYOU, &sjis, "C:\\" SJIS_HYOU "\\Pixolune3\\"},
      {"C:\\" SJIS_HYOU "\\", &sjis, "C:\\" SJIS_HYOU "\\Pixolune3\\"},
      {"D:\\Apps\\Acc" SJIS_SO, &sjis, "D:\\Apps\\Acc" SJIS_SO "\\Pixolune3\\"},
      {"D:\\", &sjis, "D:\\Pixolune3\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(DestinationBelow(c.chosen, "Pixolune3", *c.lead), c.destination) << c.chosen;
}

// The install folder is made level by level below its root; a level whose last character
// ends in the backslash's code is made whole.
TEST(Destination, InstallFolderLevelsBelowTheRoot) {
  const LeadByteTable single = SingleByteCodePage(), sjis = ShiftJisLeadBytes();
  const struct {
    const char* destination;
    const LeadByteTable* lead;
    std::vector<std::string> levels;
  } cases[] = {
      {"C:\\Program Files\\Pixolune3\\", &single, {"C:\\Program Files", "C:\\Program Files\\Pixolune3"}},
      {"D:\\Pixolune3\\", &single, {"D:\\Pixolune3"}},
      {"D:\\a\\\\b//", &single, {"D:\\a", "D:\\a\\\\b"}},
      {"\\\\server\\share\\Apps\\Pixolune3\\", &single,
       {"\\\\server\\share\\Apps", "\\\\server\\share\\Apps\\Pixolune3"}},
      {"C:\\", &single, {}},
      {"C:\\Program Files\\Acc" SJIS_HYOU "\\", &sjis, {"C:\\Program Files", "C:\\Program Files\\Acc" SJIS_HYOU}},
      {"C:\\" SJIS_SO "\\" SJIS_HYOU "\\", &sjis, {"C:\\" SJIS_SO, "C:\\" SJIS_SO "\\" SJIS_HYOU}},
      {"\\\\server\\" SJIS_HYOU "\\" SJIS_SO "\\", &sjis, {"\\\\server\\" SJIS_HYOU "\\" SJIS_SO}},
  };
  for (const auto& c : cases) EXPECT_EQ(InstallFolderLevels(c.destination, *c.lead), c.levels) << c.destination;
}

}  // namespace
}  // namespace px
