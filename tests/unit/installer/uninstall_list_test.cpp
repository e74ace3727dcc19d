/*
 * Checks how ParseUninstallList reads uninstall lists. A list written by UninstallListText reads
 * back field for field, and keys the text lacks leave their fields empty. One entry that climbs
 * out with "..", starts at a root or drive, or holds a wildcard refuses the whole list, as does a
 * count below zero or too large. Reading time must grow in line with the list's length. Each parse
 * takes WesternNames() and an error string that it must fill when it refuses.
 */
#include "installer/core/uninstall_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "common/byte_source.h"
#include "tests/unit/common/code_pages.h"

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
  // The error is streamed after the assertion, so a refused round trip shows the parser's own
  // reason.
  ASSERT_TRUE(ParseUninstallList(UninstallListText(list), WesternNames(), &back, &error)) << error;
  EXPECT_EQ(back.reg_name, "Pixolune");
  EXPECT_EQ(back.desktop_link, "Pixolune");
  EXPECT_EQ(back.group, "Pixolune");
  EXPECT_EQ(back.dirs, list.dirs);
  EXPECT_EQ(back.files, list.files);
}

TEST(UninstallList, MissingKeysNameNothing) {
  UninstallList list;
  std::string error;
  // Count says 2 but only File2 is present: the missing File1 is dropped rather than kept as an
  // empty name, so one file comes back.
  ASSERT_TRUE(ParseUninstallList("[Files]\r\nCount=2\r\nFile2=a.txt\r\n", WesternNames(), &list, &error))
      << error;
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
    // Both checks run for every text, so each bad form must fail on its own and leave a reason.
    EXPECT_FALSE(ParseUninstallList(text, WesternNames(), &list, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// A damaged list whose counts say 10,000 must not hang the uninstaller: reading grows with
// the list, not with its square. Measured as the ratio of a 10,000-entry list to a 10-entry
// one on the same machine (the faster of several runs each), never as a time: in proportion
// the ratio is about 1,000, a scan of every line per key makes it about 1,000,000.
TEST(UninstallList, ReadingGrowsInProportionToTheList) {
  const auto list_text = [](int entries) {
    UninstallList list;
    list.reg_name = list.group = "Pixolune";
    for (int i = 0; i < entries; ++i) {
      list.dirs.push_back("Folder" + std::to_string(i));
      list.files.push_back("File" + std::to_string(i) + ".txt");
    }
    return UninstallListText(list);
  };
  const auto fastest_read = [](const std::string& text, int runs) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < runs; ++run) {
      UninstallList list;
      std::string error;
      const auto start = std::chrono::steady_clock::now();
      EXPECT_TRUE(ParseUninstallList(text, WesternNames(), &list, &error)) << error;
      best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    // The fastest run is floored at 1 ns so that the ratio never divides by zero, even when a read
    // is too fast for the clock to measure.
    return std::max<double>(1.0, double(std::chrono::duration_cast<std::chrono::nanoseconds>(best).count()));
  };
  const std::string large = list_text(kMaxUninstallEntries);
  // Without this, the large list could be refused for its size, and the timing would not measure a
  // full read.
  ASSERT_LT(large.size(), kMaxTextFileSize) << "the largest list must fit under the text-file cap";
  const double small_ns = fastest_read(list_text(10), 50);
  const double large_ns = fastest_read(large, 3);
  // The limit of 20,000 allows 20 times the expected ratio of about 1,000, yet stays 50 times
  // below the 1,000,000 that reading with a square would give.
  EXPECT_LT(large_ns / small_ns, 20000.0) << "10 entries: " << small_ns << " ns, 10,000: " << large_ns << " ns";
}

}  // namespace
}  // namespace px
