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
    ASSERT_TRUE(out.Open(target, nullptr));
    ASSERT_TRUE(out.Write(std::vector<uint8_t>{9, 9, 9, 9}));
    EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{1, 2, 3}));  // untouched while writing
    EXPECT_EQ(FolderContents(folder).size(), 2u);
  }  // destroyed without Commit
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"show.exe"});

  ReplacingFile out;
  ASSERT_TRUE(out.Open(target, nullptr));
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
  ASSERT_TRUE(out.Open(folder + "/new.qpk", nullptr));
  ASSERT_TRUE(out.Commit(nullptr));
  EXPECT_EQ(FolderContents(folder), std::vector<std::string>{"new.qpk"});

  ReplacingFile nowhere;
  std::string error;
  EXPECT_FALSE(nowhere.Open(folder + "/missing/new.qpk", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(nowhere.Write(std::vector<uint8_t>{1}));
}

// Whole-file writes go through a replacing file: an existing file changes in one step, and
// one that cannot be replaced keeps every byte, with the reason given.
TEST(ReplaceWholeFile, ReplacesInOneStepOrLeavesTheOldFile) {
  const std::string folder = ScratchFolder("ReplaceWholeFile");
  const std::string target = folder + "/Spring.tx";
  WriteFile(target, {'5', '\r', '\n'});
  std::string error;
  ASSERT_TRUE(ReplaceWholeFile(target, {'7', '\r', '\n', '9', '\r', '\n'}, &error)) << error;
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{'7', '\r', '\n', '9', '\r', '\n'}));

  std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  EXPECT_FALSE(ReplaceWholeFile(target, {'1'}, &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{'7', '\r', '\n', '9', '\r', '\n'}));
  std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);

  std::filesystem::create_directory(folder + "/Autumn.tx");
  error.clear();
  EXPECT_FALSE(ReplaceWholeFile(folder + "/Autumn.tx", {'1'}, &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(FolderContents(folder), (std::vector<std::string>{"Autumn.tx", "Spring.tx"}));  // no leftovers
}

}  // namespace
}  // namespace px
