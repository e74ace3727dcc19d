/*
 * Checks the registry values written for each of the two picture-package types against one viewer
 * path. Each type gives four keys in a fixed order: the extension naming its class, the class with
 * its description, an icon entry and an open command. The keys to remove come back in their own
 * order. A separate test checks that registry string bytes always end with a zero, even for an
 * empty string.
 */
#include <gtest/gtest.h>

#include "common/file_types.h"

namespace px {
namespace {

struct TypeCase {
  PackageFileType type;
  const char* ext;
  const char* cls;
  const char* description;
};

class PackageTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PackageTypes, KeysAndQuotedValues) {
  const TypeCase c = GetParam();
  const std::string viewer = "C:\\Program Files\\Pixolune\\Viewer.exe";
  auto values = PackageTypeValues(c.type, viewer);
  ASSERT_EQ(values.size(), 4u);
  const std::string cls = c.cls;
  EXPECT_EQ(values[0].key, c.ext);
  EXPECT_EQ(values[0].value, cls);
  EXPECT_EQ(values[1].key, cls);
  EXPECT_EQ(values[1].value, c.description);
  EXPECT_EQ(values[2].key, cls + "\\DefaultIcon");
  // The path is quoted because it holds a space; the icon index follows the closing quote after a
  // comma.
  EXPECT_EQ(values[2].value, "\"C:\\Program Files\\Pixolune\\Viewer.exe\",1");
  EXPECT_EQ(values[3].key, cls + "\\shell\\open\\command");
  EXPECT_EQ(values[3].value, "\"C:\\Program Files\\Pixolune\\Viewer.exe\" \"%1\"");
  auto removed = PackageTypeKeysToRemove(c.type);
  // Removal order differs from write order: the command key comes before the icon key.
  EXPECT_EQ(removed, (std::vector<std::string>{c.ext, cls + "\\shell\\open\\command", cls + "\\DefaultIcon"}));
}

INSTANTIATE_TEST_SUITE_P(Both, PackageTypes,
                         ::testing::Values(TypeCase{PackageFileType::kQpk, ".qpk", "qpk.doc", "QPK picture package"},
                                           TypeCase{PackageFileType::kQpu, ".qpu", "qpu.doc", "QPU picture package"}));

TEST(RegistryStrings, CarryTheirTerminatingZero) {
  EXPECT_EQ(RegistryStringBytes("ab"), (std::vector<unsigned char>{'a', 'b', 0}));
  EXPECT_EQ(RegistryStringBytes(""), (std::vector<unsigned char>{0}));
}

}  // namespace
}  // namespace px
