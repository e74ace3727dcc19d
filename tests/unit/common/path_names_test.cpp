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

// The extension is that of the file name, by whole characters: a trail byte 5C after the dot
// is no separator, and a trail byte in 'a'..'z' is no letter to upper-case ("\x83\x61" and
// "\x83\x41" are two different characters).
TEST(PathNames, UpperExtensionOfDoubleByteNames) {
  const LeadByteTable sjis = ShiftJis(), single = SingleByteCodePage();
  const struct {
    const char* path;
    const LeadByteTable* lead;
    const char* extension;
  } cases[] = {
      {"C:\\" NOU "\\pic.jPeg", &sjis, ".JPEG"},
      {"C:\\" NOU ".jpg", &sjis, ".JPG"},
      {"C:\\pic." NOU, &sjis, "." NOU},
      {"C:\\a." HYOU "jpg", &sjis, "." HYOU "JPG"},
      {"C:\\a.\x83\x61", &sjis, ".\x83\x61"},
      {"C:\\a.b\x83\x61z", &sjis, ".B\x83\x61Z"},
      {"C:\\d.e\\" NOU, &sjis, ""},
      {"C:\\pic." NOU, &single, ""},  // 5C is a separator here
      {"C:\\a.\x83\x61", &single, ".\x83\x41"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperExtension(c.path, *c.lead), c.extension) << c.path;
}

// Letters compare in either case and both separators are one, for single-byte characters
// only: a double-byte character equals only itself.
TEST(PathNames, SamePathOfDoubleByteNames) {
  const LeadByteTable sjis = ShiftJis(), single = SingleByteCodePage();
  const struct {
    const char* a;
    const char* b;
    const LeadByteTable* lead;
    bool same;
  } cases[] = {
      {"C:\\" NOU "\\a.jpg", "c:/" NOU "/A.JPG", &sjis, true},
      {"C:\\" NOU, "C:\\\x94/", &sjis, false},
      {"C:\\\x83\x61.jpg", "C:\\\x83\x41.jpg", &sjis, false},
      {"C:\\\x83\x61.jpg", "C:\\\x83\x61.JPG", &sjis, true},
      {"C:\\a\x94", "C:\\A\x94", &sjis, true},  // a lead byte cut from its trail byte
      {"C:\\" NOU, "C:\\" NOU "x", &sjis, false},
      {"C:\\" NOU, "C:\\\x94/", &single, true},  // 5C and '/' are both separators here
      {"C:\\\x83\x61", "C:\\\x83\x41", &single, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SamePath(c.a, c.b, *c.lead), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SamePath(c.b, c.a, *c.lead), c.same) << c.b << " / " << c.a;
  }
}

TEST(PathNames, OpenDialogNamesJoinAFolderEndingInATrailByte) {
  const char buffer[] = "C:\\" NOU "\0a.jpg\0b.jpg\0";
  EXPECT_EQ(SplitOpenDialogResult(buffer, sizeof buffer, ShiftJis()),
            (std::vector<std::string>{"C:\\" NOU "\\a.jpg", "C:\\" NOU "\\b.jpg"}));
}

}  // namespace
}  // namespace px
