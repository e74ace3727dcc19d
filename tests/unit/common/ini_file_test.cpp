#include <gtest/gtest.h>

#include <filesystem>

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

namespace px {
namespace {

// A settings file far larger than any the programs write is not read at all.
TEST(IniFile, OversizedFileIsNotRead) {
  const std::string path = (std::filesystem::temp_directory_path() / "px_oversized.ini").string();
  struct Case {
    size_t filler;
    CappedRead expected;
  } cases[] = {{100, CappedRead::kRead}, {size_t(kMaxTextFileSize) + 1, CappedRead::kTooLarge}};
  for (const Case& c : cases) {
    const std::string text = "[USE]\r\nTx=1\r\n" + std::string(c.filler, ';');
    ASSERT_TRUE(WriteWholeFile(path, std::vector<uint8_t>(text.begin(), text.end())));
    IniFile ini;
    EXPECT_EQ(ini.Load(path), c.expected);
    EXPECT_EQ(ini.GetInt("USE", "Tx", 0), c.expected == CappedRead::kRead ? 1 : 0);
  }
  std::filesystem::remove(path);
  IniFile missing;
  EXPECT_EQ(missing.Load(path), CappedRead::kCannotRead);
}

}  // namespace
}  // namespace px
