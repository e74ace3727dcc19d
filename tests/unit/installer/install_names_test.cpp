#include "installer/core/install_names.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(InstallNames, FileNamesAndRelativePaths) {
  struct Case {
    const char* text;
    bool file_name, relative_path;
  };
  const Case cases[] = {
      {"Viewer.exe", true, true},
      {"Read me.txt", true, true},
      {"100%.jpg", true, true},
      {"Skins\\Blue", false, true},
      {"a\\b\\c.ini", false, true},
      {"", false, false},
      {".", false, false},
      {"..", false, false},
      {"..\\x", false, false},
      {"Skins\\..\\..\\x", false, false},
      {"a..b", false, false},
      {"C:\\Windows", false, false},
      {"C:x", false, false},
      {"\\Windows", false, false},
      {"/etc", false, false},
      {"a/b", false, false},
      {"a\\", false, false},
      {"a\\\\b", false, false},
      {"\\\\server\\share", false, false},
      {"a*b", false, false},
      {"a?b", false, false},
      {"a\"b", false, false},
      {"a<b", false, false},
      {"a>b", false, false},
      {"a|b", false, false},
      {"tab\there", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeFileName(c.text), c.file_name) << c.text;
    EXPECT_EQ(IsSafeRelativePath(c.text), c.relative_path) << c.text;
  }
}

}  // namespace
}  // namespace px
