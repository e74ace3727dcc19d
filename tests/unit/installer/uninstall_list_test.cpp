#include "installer/core/uninstall_list.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(UninstallList, ReadsWhatItWrites) {
  UninstallList list;
  list.reg_name = "Pixolune";
  list.desktop_link = "Pixolune";
  list.group = "Pixolune";
  list.dirs = {"Icon", "Skins"};
  list.files = {"Pixolune.exe", "Help\\help.chm"};
  UninstallList back;
  std::string error;
  ASSERT_TRUE(ParseUninstallList(UninstallListText(list), &back, &error)) << error;
  EXPECT_EQ(back.reg_name, "Pixolune");
  EXPECT_EQ(back.desktop_link, "Pixolune");
  EXPECT_EQ(back.group, "Pixolune");
  EXPECT_EQ(back.dirs, list.dirs);
  EXPECT_EQ(back.files, list.files);
}

TEST(UninstallList, MissingKeysNameNothing) {
  UninstallList list;
  std::string error;
  ASSERT_TRUE(ParseUninstallList("[Files]\r\nCount=2\r\nFile2=a.txt\r\n", &list, &error)) << error;
  EXPECT_EQ(list.reg_name, "");
  EXPECT_EQ(list.group, "");
  EXPECT_TRUE(list.dirs.empty());
  EXPECT_EQ(list.files, std::vector<std::string>{"a.txt"});
}

TEST(UninstallList, OneBadEntryRefusesTheWholeList) {
  const char* bad[] = {
      "[Regedit]\r\nRegName=..\r\n",
      "[Regedit]\r\nRegName=Pix\\..\\..\r\n",
      "[Desktop]\r\nLnk=..\\..\\Windows\\x\r\n",
      "[Menu]\r\nGroup=..\r\n",
      "[Menu]\r\nGroup=C:\\\r\n",
      "[Directory]\r\nCount=2\r\nDir1=Icon\r\nDir2=..\r\n",
      "[Directory]\r\nCount=1\r\nDir1=\\Windows\r\n",
      "[Directory]\r\nCount=1\r\nDir1=C:\\Windows\r\n",
      "[Directory]\r\nCount=1\r\nDir1=Skins\\..\\..\r\n",
      "[Directory]\r\nCount=-1\r\n",
      "[Files]\r\nCount=1\r\nFile1=/etc/passwd\r\n",
      "[Files]\r\nCount=1\r\nFile1=a*.exe\r\n",
      "[Files]\r\nCount=99999999\r\n",
  };
  for (const char* text : bad) {
    UninstallList list;
    std::string error;
    EXPECT_FALSE(ParseUninstallList(text, &list, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace px
