#include <gtest/gtest.h>

#include "common/text_lines.h"

namespace px {
namespace {

TEST(SplitLines, BothEndingsAndAnUnendedLastLine) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n"), Lines{"a"});
  EXPECT_EQ(SplitLines("\r\n\n"), (Lines{"", ""}));
  EXPECT_EQ(SplitLines("a\rb\r"), Lines{"a\rb"});  // only the CR before LF belongs to the ending
}

}  // namespace
}  // namespace px
