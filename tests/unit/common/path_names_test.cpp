#include <gtest/gtest.h>

#include "common/path_names.h"

namespace px {
namespace {

TEST(FolderOfPath, KeepsTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(FolderOfPath("C:\\a\\b.jpg"), "C:\\a\\");
  EXPECT_EQ(FolderOfPath("C:\\a/b\\c.jpg"), "C:\\a/b\\");
  EXPECT_EQ(FolderOfPath("C:\\a\\"), "C:\\a\\");
  EXPECT_EQ(FolderOfPath("b.jpg"), "");
  EXPECT_EQ(FolderOfPath(""), "");
}

}  // namespace
}  // namespace px
