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

// Lookups go through an index of the lines; it must answer as a scan of the lines would,
// also after values were added before other lines.
TEST(IniFile, LookupsAnswerAsTheLinesSay) {
  IniFile ini;
  ini.Parse("Loose=0\n[A]\nK=1\nk=2\n[B]\nK=3\n[a]\nJ=4\n");
  EXPECT_EQ(ini.GetInt("A", "K", -1), 1);      // the first of two equal keys
  EXPECT_EQ(ini.GetInt("A", "J", -1), 4);      // a section named twice is one
  EXPECT_EQ(ini.GetInt("B", "K", -1), 3);
  EXPECT_EQ(ini.GetInt("", "Loose", -1), -1);  // no section, no key
  ini.SetInt("B", "New", 5);                   // moves the second [a] down
  ini.SetInt("A", "J", 6);
  ini.SetInt("A", "Last", 7);                  // added at the end, to the second [a]
  ini.SetInt("C", "X", 8);
  EXPECT_EQ(ini.Text(), "Loose=0\r\n[A]\r\nK=1\r\nk=2\r\n[B]\r\nK=3\r\nNew=5\r\n[a]\r\nJ=6\r\nLast=7\r\n\r\n[C]\r\nX=8\r\n");
  const struct {
    const char* section;
    const char* key;
    int value;
  } after[] = {{"A", "k", 1}, {"B", "New", 5}, {"a", "J", 6}, {"A", "LAST", 7}, {"c", "x", 8}, {"B", "K", 3}};
  for (const auto& a : after) EXPECT_EQ(ini.GetInt(a.section, a.key, -1), a.value) << a.section << " " << a.key;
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

// A name is one name however the caller pads it, as a header or key line read back is:
// a section or key added at run time is found again under any spelling, never added twice.
TEST(IniFile, NamesAddedAtRunTimeAreFoundTrimmed) {
  const struct {
    const char* first_section;
    const char* first_key;
    const char* second_section;
    const char* second_key;
    const char* text;
    int first_key_reads;  // the first key, looked up under the second section's spelling
  } cases[] = {
      {"B ", "K", "b", "J", "[B ]\r\nK=1\r\nJ=2\r\n", 1},
      {" B", "K", "B", "J", "[ B]\r\nK=1\r\nJ=2\r\n", 1},
      {"B\t", "K", " b ", "J", "[B\t]\r\nK=1\r\nJ=2\r\n", 1},
      {"B", "k", "B", "K ", "[B]\r\nK =2\r\n", 2},
  };
  for (const auto& c : cases) {
    IniFile ini;
    ini.SetInt(c.first_section, c.first_key, 1);
    ini.SetInt(c.second_section, c.second_key, 2);
    EXPECT_EQ(ini.Text(), c.text) << "[" << c.first_section << "] then [" << c.second_section << "]";
    EXPECT_EQ(ini.GetInt(c.second_section, c.first_key, -1), c.first_key_reads) << c.first_section;
  }
}

}  // namespace
}  // namespace px

namespace px {
namespace {

namespace fs = std::filesystem;

std::string FileText(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadFileUpTo(path, kMaxTextFileSize, &bytes), CappedRead::kRead) << path;
  return std::string(bytes.begin(), bytes.end());
}

// Saving replaces the file in one step: a file that cannot be replaced keeps every byte,
// and the failure is reported with the file's name; no temporary file is left behind.
TEST(IniFile, SaveReplacesTheFileOrLeavesItWhole) {
  const fs::path folder = fs::temp_directory_path() / "px_ini_save";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string path = (folder / "viewer.ini").string();
  const std::string old_text = "; placement\r\n[Main]\r\nPos=0A\r\n";
  ASSERT_TRUE(WriteWholeFile(path, std::vector<uint8_t>(old_text.begin(), old_text.end())));
  IniFile ini;
  ASSERT_EQ(ini.Load(path), CappedRead::kRead);
  ini.SetString("Main", "Pos", "0B");
  std::string error;
  ASSERT_TRUE(ini.Save(path, SingleByteCodePage(), &error)) << error;
  const std::string saved = FileText(path);
  EXPECT_EQ(saved, "; placement\r\n[Main]\r\nPos=0B\r\n");

  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ini.SetString("Main", "Pos", "0C");
  EXPECT_FALSE(ini.Save(path, SingleByteCodePage(), &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(FileText(path), saved);
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"viewer.ini"});
  fs::remove_all(folder);
}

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
