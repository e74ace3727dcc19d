// The file that replaces its target only when committed.
#include <gtest/gtest.h>

#include <filesystem>

#include "builder_fixtures.h"
#include "common/byte_sink.h"

namespace px {
namespace {

using namespace test;

TEST(ReplacingFile, CommitReplacesAndAbandonKeepsTheOldFile) {
  const std::string folder = ScratchFolder("ReplacingFile");
  const std::string target = folder + "/show.exe";
  WriteFile(target, {1, 2, 3});
  {
    ReplacingFile out;
    ASSERT_TRUE(out.Open(target, SingleByteCodePage(), nullptr));
    ASSERT_TRUE(out.Write(std::vector<uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{1, 2, 3}));  // untouched while writing
    EXPECT_EQ(FolderContents(folder).size(), 2u);
  }  // destroyed without Commit
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"show.exe"});

  ReplacingFile out;
  ASSERT_TRUE(out.Open(target, SingleByteCodePage(), nullptr));
  ASSERT_TRUE(out.Write(std::vector<uint8_t>{5, 0, 0, 8}));
  const uint8_t patch[2] = {6, 7};
  ASSERT_TRUE(out.WriteAt(1, patch, 2));
  EXPECT_FALSE(out.WriteAt(3, patch, 2));  // only over bytes already written
  ASSERT_TRUE(out.Write(std::vector<uint8_t>{9}));
  EXPECT_EQ(out.Position(), 5u);
  std::string error;
  ASSERT_TRUE(out.Commit(&error)) << error;
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{5, 6, 7, 8, 9}));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"show.exe"});
}

TEST(ReplacingFile, NewFileAndUnwritableFolder) {
  const std::string folder = ScratchFolder("ReplacingFileNew");
  ReplacingFile out;
  ASSERT_TRUE(out.Open(folder + "/new.qpk", SingleByteCodePage(), nullptr));
  ASSERT_TRUE(out.Commit(nullptr));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"new.qpk"});

  ReplacingFile nowhere;
  std::string error;
  EXPECT_FALSE(nowhere.Open(folder + "/missing/new.qpk", SingleByteCodePage(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(nowhere.Write(std::vector<uint8_t>{1}));
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Leftover temporary files ~px<first> .. ~px<last>, each holding its own name.
void WriteLeftovers(const std::string& folder, int first, int last) {
  for (int n = first; n <= last; ++n) WriteFile(folder + "/~px" + std::to_string(n), Bytes("~px" + std::to_string(n)));
}

void ExpectLeftoversWhole(const std::string& folder, int first, int last) {
  for (int n = first; n <= last; ++n)
    EXPECT_EQ(ReadFile(folder + "/~px" + std::to_string(n)), Bytes("~px" + std::to_string(n))) << n;
}

// Two builds into one folder: each writer creates a temporary file of its own, and one never
// takes over the file of another (here the last free name, which the first writer holds).
TEST(ReplacingFile, WritersInOneFolderNeverShareATemporaryFile) {
  const LeadByteTable single = SingleByteCodePage();
  const std::string folder = ScratchFolder("ReplacingFileTwoWriters");
  {
    ReplacingFile one, two;
    ASSERT_TRUE(one.Open(folder + "/one.qpk", single, nullptr));
    ASSERT_TRUE(two.Open(folder + "/two.qpk", single, nullptr));
    EXPECT_NE(one.TemporaryPath(), two.TemporaryPath());
    ASSERT_TRUE(one.Write(Bytes("first ")));
    ASSERT_TRUE(two.Write(Bytes("second ")));
    ASSERT_TRUE(one.Write(Bytes("build")));
    ASSERT_TRUE(two.Write(Bytes("build")));
    std::string error;
    ASSERT_TRUE(two.Commit(&error)) << error;
    ASSERT_TRUE(one.Commit(&error)) << error;
    EXPECT_EQ(ReadFile(folder + "/one.qpk"), Bytes("first build"));
    EXPECT_EQ(ReadFile(folder + "/two.qpk"), Bytes("second build"));
  }

  WriteLeftovers(folder, 0, kTemporaryNames - 2);
  ReplacingFile one, two;
  ASSERT_TRUE(one.Open(folder + "/one.qpk", single, nullptr));
  EXPECT_EQ(one.TemporaryPath(), folder + "/~px" + std::to_string(kTemporaryNames - 1));
  ASSERT_TRUE(one.Write(Bytes("third build")));
  std::string error;
  EXPECT_FALSE(two.Open(folder + "/two.qpk", single, &error));
  EXPECT_NE(error.find("temporary"), std::string::npos) << error;
  EXPECT_FALSE(two.Write(Bytes("lost")));
  ASSERT_TRUE(one.Commit(&error)) << error;
  EXPECT_EQ(ReadFile(folder + "/one.qpk"), Bytes("third build"));
  EXPECT_EQ(ReadFile(folder + "/two.qpk"), Bytes("second build"));
  ExpectLeftoversWhole(folder, 0, kTemporaryNames - 2);
}

// A folder where every temporary name is taken is reported, and no file there is touched.
TEST(ReplacingFile, EveryTemporaryNameTakenIsReported) {
  const std::string folder = ScratchFolder("ReplacingFileNamesTaken");
  WriteLeftovers(folder, 0, kTemporaryNames - 1);
  ReplacingFile out;
  std::string error;
  EXPECT_FALSE(out.Open(folder + "/show.exe", SingleByteCodePage(), &error));
  EXPECT_NE(error.find("Cannot create a temporary file in the folder of \"" + folder + "/show.exe\""),
            std::string::npos)
      << error;
  EXPECT_FALSE(out.Write(Bytes("lost")));
  EXPECT_FALSE(out.Commit(nullptr));
  ExpectLeftoversWhole(folder, 0, kTemporaryNames - 1);
  EXPECT_EQ(FolderContents(folder).size(), size_t(kTemporaryNames));  // no target either
}

// The temporary file lies in the target's folder as the code page splits the path: in
// Shift-JIS the trail byte 5C of "能" (94 5C) in the target's name is no separator.
TEST(ReplacingFile, TemporaryFileInTheFolderOfADoubleByteName) {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  const LeadByteTable sjis = LeadBytesFromRanges(ranges, 2);
  const std::string folder = ScratchFolder("ReplacingFileDoubleByte");
  const std::string target = folder + "/\x94\x5C.qpk";
  ReplacingFile out;
  ASSERT_TRUE(out.Open(target, sjis, nullptr));
  EXPECT_EQ(out.TemporaryPath(), folder + "/~px0");
  ASSERT_TRUE(out.Write(Bytes("package")));
  ASSERT_TRUE(out.Commit(nullptr));
  EXPECT_EQ(ReadFile(target), Bytes("package"));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"\x94\x5C.qpk"});
}

// Whole-file writes go through a replacing file: an existing file changes in one step, and
// one that cannot be replaced keeps every byte, with the reason given.
TEST(ReplaceWholeFile, ReplacesInOneStepOrLeavesTheOldFile) {
  const std::string folder = ScratchFolder("ReplaceWholeFile");
  const std::string target = folder + "/Spring.tx";
  WriteFile(target, {'5', '\r', '\n'});
  std::string error;
  ASSERT_TRUE(ReplaceWholeFile(target, {'7', '\r', '\n', '9', '\r', '\n'}, SingleByteCodePage(), &error)) << error;
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{'7', '\r', '\n', '9', '\r', '\n'}));

  std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  EXPECT_FALSE(ReplaceWholeFile(target, {'1'}, SingleByteCodePage(), &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{'7', '\r', '\n', '9', '\r', '\n'}));
  std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

  std::filesystem::create_directory(folder + "/Autumn.tx");
  error.clear();
  EXPECT_FALSE(ReplaceWholeFile(folder + "/Autumn.tx", {'1'}, SingleByteCodePage(), &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(FolderContents(folder), (std::vector<std::string>{"Autumn.tx", "Spring.tx"}));  // no leftovers
}

}  // namespace
}  // namespace px
