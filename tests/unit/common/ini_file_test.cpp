#include <gtest/gtest.h>

#include "common/ini_file.h"

namespace px {
namespace {

TEST(IniFile, ReadsValuesWhateverTheCase) {
  IniFile ini;
  ini.Parse("; settings\r\n[Other]\r\nZoom=7\r\n[main]\r\n zoom = 0 \r\nTimeStep=12abc\r\nEmpty=\r\n");
  EXPECT_EQ(ini.GetInt("Main", "Zoom", 1), 0);
  EXPECT_EQ(ini.GetInt("Main", "TimeStep", 5), 12);
  EXPECT_EQ(ini.GetInt("Main", "Empty", 9), 9);
  EXPECT_EQ(ini.GetInt("Main", "Missing", 3), 3);
  EXPECT_EQ(ini.GetInt("Other", "Zoom", 0), 7);
  EXPECT_EQ(ini.GetInt("Main", "Huge", -1), -1);
}

TEST(IniFile, WritingChangesOnlyThatLine) {
  IniFile ini;
  ini.Parse("; keep me\n[Main]\nZoom=1\n\n[Other]\nA=b\n");
  ini.SetInt("Main", "Zoom", 0);
  ini.SetInt("Main", "TxStep", 4);
  ini.SetString("New", "Key", "v");
  EXPECT_EQ(ini.Text(), "; keep me\r\n[Main]\r\nZoom=0\r\nTxStep=4\r\n\r\n[Other]\r\nA=b\r\n\r\n[New]\r\nKey=v\r\n");
  IniFile empty;
  empty.SetInt("Main", "UseDeskBK", 1);
  EXPECT_EQ(empty.Text(), "[Main]\r\nUseDeskBK=1\r\n");
}

}  // namespace
}  // namespace px
