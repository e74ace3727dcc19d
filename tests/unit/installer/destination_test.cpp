#include "installer/core/destination.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(Destination, RequiredSpaceInWholeMegabytesPlusOne) {
  EXPECT_EQ(RequiredSpaceText(2743252), "Required disk space:3MB");
  EXPECT_EQ(RequiredSpaceText(999999), "Required disk space:< 1MB");
  EXPECT_EQ(RequiredSpaceText(1000000), "Required disk space:2MB");
  EXPECT_EQ(RequiredSpaceText(0), "Required disk space:< 1MB");
  EXPECT_EQ(RequiredSpaceText(5000000000ull), "Required disk space:5001MB");
}

TEST(Destination, FolderBelowTheChoice) {
  EXPECT_EQ(DestinationBelow("D:\\", "Pixolune3"), "D:\\Pixolune3\\");
  EXPECT_EQ(DestinationBelow("C:\\Program Files", "Pixolune3"), "C:\\Program Files\\Pixolune3\\");
  EXPECT_EQ(DestinationBelow("E:\\Apps\\", "Pixolune3"), "E:\\Apps\\Pixolune3\\");
}

}  // namespace
}  // namespace px
