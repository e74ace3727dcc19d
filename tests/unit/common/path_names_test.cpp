#include <gtest/gtest.h>

#include "common/open_dialog_result.h"
#include "common/path_names.h"

namespace px {
namespace {

// Shift-JIS (code page 932): lead bytes 81-9F and E0-FC. "能" is 94 5C and "表" 95 5C: their
// second byte is the backslash's code, and no separator.
LeadByteTable ShiftJis() {
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  return LeadBytesFromRanges(ranges, 2);
}
#define NOU "\x94\x5C"
#define HYOU "\x95\x5C"

TEST(FolderOfPath, KeepsTheLastSeparatorOfEitherKind) {
  const LeadByteTable single = SingleByteCodePage();
  EXPECT_EQ(FolderOfPath("C:\\a\\b.jpg", single), "C:\\a\\");
  EXPECT_EQ(FolderOfPath("C:\\a/b\\c.jpg", single), "C:\\a/b\\");
  EXPECT_EQ(FolderOfPath("C:\\a\\", single), "C:\\a\\");
  EXPECT_EQ(FolderOfPath("b.jpg", single), "");
  EXPECT_EQ(FolderOfPath("", single), "");
}

// Paths step by whole characters: a trail byte 5C is never taken for a separator, while in a
// single-byte code page the same byte is one.
TEST(PathNames, DoubleByteCharactersWithABackslashTrailByte) {
  const LeadByteTable sjis = ShiftJis(), single = SingleByteCodePage();
  const struct {
    const char* path;
    const LeadByteTable* lead;
    const char* folder;           // FolderOfPath
    const char* with_separator;  // WithTrailingBackslash
  } cases[] = {
      {"C:\\" HYOU ".jpg", &sjis, "C:\\", "C:\\" HYOU ".jpg\\"},
      {"C:\\" NOU, &sjis, "C:\\", "C:\\" NOU "\\"},
      {"C:\\" NOU "\\", &sjis, "C:\\" NOU "\\", "C:\\" NOU "\\"},
      {"C:\\" NOU "\\a.jpg", &sjis, "C:\\" NOU "\\", "C:\\" NOU "\\a.jpg\\"},
      {"C:\\" NOU NOU "/" HYOU, &sjis, "C:\\" NOU NOU "/", "C:\\" NOU NOU "/" HYOU "\\"},
      {"C:\\a\x94", &sjis, "C:\\", "C:\\a\x94\\"},  // a lead byte cut from its trail byte
      {"C:\\", &sjis, "C:\\", "C:\\"},
      {"", &sjis, "", "\\"},
      {"C:\\" NOU, &single, "C:\\" NOU, "C:\\" NOU},  // 5C is a separator here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path, *c.lead), c.folder) << c.path;
    EXPECT_EQ(WithTrailingBackslash(c.path, *c.lead), c.with_separator) << c.path;
  }
}

TEST(PathNames, OpenDialogNamesJoinAFolderEndingInATrailByte) {
  const char buffer[] = "C:\\" NOU "\0a.jpg\0b.jpg\0";
  EXPECT_EQ(SplitOpenDialogResult(buffer, sizeof buffer, ShiftJis()),
            (std::vector<std::string>{"C:\\" NOU "\\a.jpg", "C:\\" NOU "\\b.jpg"}));
}

}  // namespace
}  // namespace px
