// The skin list: built-in skins first, then the valid sections of skins.ini.
#include <gtest/gtest.h>

#include <set>

#include "builder/skin_choices.h"

namespace px {
namespace {

// Two built-in skins always come first, then only the sections numbered up to SkinsCount whose
// skin and background files exist: Skin2 lacks its background and Skin3 its skin file, Skin5 is
// past the count of 4, and the lowercase [skin4] is still found. Wood has no Jpg line and is kept,
// so a preview file is not required.
TEST(ReadSkinChoices, BuiltInSkinsThenTheSectionsWhoseFilesExist) {
  IniFile ini;
  ini.Parse(
      "[Skins]\r\nSkinsCount=4\r\n"
      "[Skin1]\r\nName=Ocean\r\nskin=ocean.skin\r\nJpg=ocean.jpg\r\nBk=ocean_bk.jpg\r\n"
      "[Skin2]\r\nName=No background\r\nskin=nobk.skin\r\nJpg=nobk.jpg\r\nBk=gone.jpg\r\n"
      "[Skin3]\r\nName=No skin file\r\nskin=gone.skin\r\nBk=ocean_bk.jpg\r\n"
      "[skin4]\r\nName=Wood\r\nskin=wood.skin\r\nBk=wood_bk.jpg\r\n"
      "[Skin5]\r\nName=Beyond the count\r\nskin=ocean.skin\r\nBk=ocean_bk.jpg\r\n");
  const std::set<std::string> files = {"S/ocean.skin", "S/ocean_bk.jpg", "S/nobk.skin", "S/wood.skin",
                                       "S/wood_bk.jpg"};
  // The existence test is passed in and is given the folder prefix joined to each file name, so
  // the set lists full paths.
  const auto list = ReadSkinChoices(ini, "S/", [&](const std::string& p) { return files.count(p) > 0; });
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].name, "Default");
  EXPECT_EQ(list[0].builtin, 1);
  EXPECT_EQ(list[1].name, "Smartness");
  EXPECT_EQ(list[1].builtin, 2);
  // Skins read from the ini are shown with their name between asterisks, which keeps them apart
  // from the built-in names.
  EXPECT_EQ(list[2].name, "*Ocean*");
  EXPECT_EQ(list[2].skin_path, "S/ocean.skin");
  EXPECT_EQ(list[2].preview_path, "S/ocean.jpg");
  EXPECT_EQ(list[2].background_path, "S/ocean_bk.jpg");
  EXPECT_EQ(list[3].name, "*Wood*");
  // A skin's own background is used only when the caller asks for it and the skin comes from the
  // ini; a built-in skin answers false even when asked.
  EXPECT_TRUE(list[2].UsesOwnBackground(true));
  EXPECT_FALSE(list[2].UsesOwnBackground(false));
  EXPECT_FALSE(list[1].UsesOwnBackground(true));
}

TEST(ReadSkinChoices, CountsFromTheIni) {
  auto all = [](const std::string&) { return true; };
  IniFile ini;
  std::string text = "[Skins]\r\nSkinsCount=36\r\n";
  for (int i = 1; i <= 36; ++i)
    text += "[Skin" + std::to_string(i) + "]\r\nName=S" + std::to_string(i) + "\r\nskin=a.skin\r\nBk=a.jpg\r\n";
  ini.Parse(text);
  const auto list = ReadSkinChoices(ini, "", all);
  ASSERT_EQ(list.size(), 38u);
  EXPECT_EQ(list[2].name, "*S1*");

  // Without SkinsCount the count is 1, so only Skin1 is read: 2 built-ins plus 1 gives 3.
  IniFile no_count;  // SkinsCount missing: one section is read
  no_count.Parse("[Skin1]\r\nName=One\r\nskin=a.skin\r\nBk=a.jpg\r\n[Skin2]\r\nName=Two\r\nskin=a.skin\r\nBk=a.jpg\r\n");
  EXPECT_EQ(ReadSkinChoices(no_count, "", all).size(), 3u);

  IniFile missing;  // no skins.ini at all
  EXPECT_EQ(ReadSkinChoices(missing, "", all).size(), 2u);  // the default count of 1 finds no section
  IniFile huge;
  // A count of two billion still gives only the two built-ins, since no [SkinN] section exists.
  huge.Parse("[Skins]\r\nSkinsCount=2000000000\r\n");
  EXPECT_EQ(ReadSkinChoices(huge, "", all).size(), 2u);
}

}  // namespace
}  // namespace px
