#include "common/shell_page_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace px {
namespace {

TEST(ShellPageKeys, GuidTexts) {
  GuidFields g;
  ASSERT_TRUE(ParseGuidText("{00112233-4455-6677-8899-AaBbCcDdEeFf}", &g));
  EXPECT_EQ(g.data1, 0x00112233u);
  EXPECT_EQ(g.data2, 0x4455);
  EXPECT_EQ(g.data3, 0x6677);
  const uint8_t tail[8] = {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(std::string(g.data4, g.data4 + 8), std::string(tail, tail + 8));

  for (const char* bad : {"", "00112233-4455-6677-8899-AABBCCDDEEFF", "{00112233-4455-6677-8899-AABBCCDDEEF}",
                          "{00112233-4455-6677-8899-AABBCCDDEEFG}", "{00112233+4455-6677-8899-AABBCCDDEEFF}"})
    EXPECT_FALSE(ParseGuidText(bad, &g)) << bad;
  for (const char* id : {kQpkClassId, kQpkInterfaceId, kQpkTypeLibId, kQpkAppId})
    EXPECT_TRUE(ParseGuidText(id, &g)) << id;
}

// Unregistering walks the table backwards, so a key must come after the key it lies in;
// the keys that are never removed themselves ("AppID", "CLSID", the handler list) are
// not in the table.
TEST(ShellPageKeys, ParentsComeBeforeTheirChildren) {
  const std::set<std::string> kept = {"AppID", "CLSID", "*\\shellex\\PropertySheetHandlers",
                                      "Software\\Microsoft\\Windows\\CurrentVersion\\Shell Extensions"};
  std::set<std::string> seen;
  for (const RegistryKeySpec& key : ShellPageRegistryKeys("C:\\QpkShell.dll")) {
    const size_t slash = key.path.find_last_of('\\');
    if (slash != std::string::npos) {
      const std::string parent = key.path.substr(0, slash);
      EXPECT_TRUE(seen.count(parent) || kept.count(parent)) << key.path;
    }
    seen.insert(key.path);
  }
  EXPECT_TRUE(seen.count(ShellPageHandlerKey()));
}

}  // namespace
}  // namespace px
