#include "installer/core/install_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/byte_source.h"
#include "installer/core/setup_file.h"
#include "installer/core/uninstall_list.h"
#include "tests/unit/common/code_pages.h"

namespace px {
namespace {

TEST(InstallNames, FileNamesAndRelativePaths) {
  struct Case {
    const char* text;
    bool file_name, relative_path;
  };
  const Case cases[] = {
      {"Viewer.exe", true, true},
      {"Read me.txt", true, true},
      {"100%.jpg", true, true},
      {"Skins\\Blue", false, true},
      {"a\\b\\c.ini", false, true},
      {"", false, false},
      {".", false, false},
      {"..", false, false},
      {"..\\x", false, false},
      {"Skins\\..\\..\\x", false, false},
      {"a..b", false, false},
      {"C:\\Windows", false, false},
      {"C:x", false, false},
      {"\\Windows", false, false},
      {"/etc", false, false},
      {"a/b", false, false},
      {"a\\", false, false},
      {"a\\\\b", false, false},
      {"\\\\server\\share", false, false},
      {"a*b", false, false},
      {"a?b", false, false},
      {"a\"b", false, false},
      {"a<b", false, false},
      {"a>b", false, false},
      {"a|b", false, false},
      {"tab\there", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeFileName(c.text, WesternNames()), c.file_name) << c.text;
    EXPECT_EQ(IsSafeRelativePath(c.text, WesternNames()), c.relative_path) << c.text;
  }
}

// In Shift-JIS the second byte of a character may be the code of "\" or "|": such a name is
// one plain name, in the setup file and in the uninstaller's list alike. Read byte by byte,
// the same bytes hold a separator or a forbidden sign.
TEST(InstallNames, DoubleByteCharactersEndingInASignsCode) {
  const NameCodePage sjis = ShiftJisNames();
  struct Case {
    const char* text;
    bool file_name, relative_path;
  };
  const Case cases[] = {
      {SJIS_HYOU, true, true},
      {"Acc" SJIS_SO, true, true},
      {SJIS_PO ".txt", true, true},
      {"Skins\\" SJIS_HYOU, false, true},
      {SJIS_HYOU "\\" SJIS_SO "\\a.txt", false, true},
      {SJIS_HYOU "\\", false, false},
      {SJIS_HYOU "/" SJIS_SO, false, false},
      {"a\x95", false, false},  // half a character
      {"a\x95\\b", true, true},  // a whole character, then "b": no separator
      {"..\\" SJIS_HYOU, false, false},
      {SJIS_HYOU "|", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeFileName(c.text, sjis), c.file_name) << c.text;
    EXPECT_EQ(IsSafeRelativePath(c.text, sjis), c.relative_path) << c.text;
  }
  for (const char* text : {SJIS_HYOU, SJIS_PO ".txt"}) {
    EXPECT_FALSE(IsSafeFileName(text, WesternNames())) << text;
    EXPECT_FALSE(IsSafeRelativePath(text, WesternNames())) << text;
  }

  SetupTrailer trailer;
  trailer.default_folder = "Acc" SJIS_HYOU;
  trailer.group = SJIS_SO;
  trailer.main_program = SJIS_PO ".exe";
  MemoryByteSink sink;
  std::string error;
  ASSERT_TRUE(WriteSetupFile(std::vector<uint8_t>(100, 0), trailer,
                             {{{SJIS_PO ".exe", "", {'a'}}, {"b.txt", SJIS_HYOU "\\" SJIS_SO, {'b'}}}}, &sink, &error))
      << error;
  MemoryByteSource source(sink.Take());
  SetupPayload payload;
  ASSERT_TRUE(ReadSetupPayload(&source, sjis, &payload, &error)) << error;
  ASSERT_EQ(payload.archives.size(), 1u);
  ASSERT_EQ(payload.archives[0].size(), 2u);
  EXPECT_EQ(payload.archives[0][1].sub_folder, SJIS_HYOU "\\" SJIS_SO);

  UninstallList list;
  ASSERT_TRUE(ParseUninstallList("[Menu]\r\nGroup=" SJIS_SO "\r\n[Directory]\r\nCount=1\r\nDir1=Acc" SJIS_HYOU
                                 "\r\n[Files]\r\nCount=1\r\nFile1=" SJIS_HYOU "\\" SJIS_PO ".txt\r\n",
                                 sjis, &list, &error))
      << error;
  EXPECT_EQ(list.group, SJIS_SO);
  EXPECT_EQ(list.dirs, std::vector<std::string>{"Acc" SJIS_HYOU});
  EXPECT_EQ(list.files, std::vector<std::string>{SJIS_HYOU "\\" SJIS_PO ".txt"});
}

// Names Windows opens as a device or stores under another name are refused in every place a
// name comes from: archive entries (file and sub-folder), the trailer's names and the
// uninstaller's list. Ordinary names that merely resemble them pass.
TEST(InstallNames, WindowsSpecialNamesAreRefusedEverywhere) {
  const char* special[] = {
      "COM1",  "AUX",         "NUL",        "nul.txt", "LPT1.jpg", "con",  "Prn.tar.gz", "lpt9", "com9.ini",
      "aux .txt", "CONIN$",   "conout$.log", "Viewer.exe.", "Viewer.exe ", "Skins.", "...", ". .", " ",
      "COM\xB9", "lpt\xB3.txt",
  };
  const auto setup_refuses = [](const std::vector<PayloadFile>& files, const SetupTrailer& trailer) {
    MemoryByteSink sink;
    std::string error;
    EXPECT_TRUE(WriteSetupFile(std::vector<uint8_t>(100, 0), trailer, {files}, &sink, &error)) << error;
    MemoryByteSource source(sink.Take());
    SetupPayload payload;
    return !ReadSetupPayload(&source, WesternNames(), &payload, &error) && !error.empty();
  };
  SetupTrailer trailer;
  trailer.default_folder = trailer.group = "Pixolune";
  trailer.main_program = "a.txt";
  const PayloadFile plain{"a.txt", "", {'a'}};
  ASSERT_FALSE(setup_refuses({plain}, trailer));
  for (const char* name : special) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_FALSE(IsSafeFileName(name, WesternNames()));
    for (const std::string& path : {std::string(name), "Skins\\" + std::string(name), std::string(name) + "\\x.txt"})
      EXPECT_FALSE(IsSafeRelativePath(path, WesternNames())) << path;
    EXPECT_TRUE(setup_refuses({plain, {name, "", {'x'}}}, trailer));
    EXPECT_TRUE(setup_refuses({plain, {"x.txt", std::string("Skins\\") + name, {'x'}}}, trailer));
    for (std::string SetupTrailer::*field : {&SetupTrailer::group, &SetupTrailer::default_folder,
                                             &SetupTrailer::main_program, &SetupTrailer::readme}) {
      SetupTrailer t = trailer;
      t.*field = name;
      EXPECT_TRUE(setup_refuses({plain}, t));
    }
    // The list's reader trims values, so a name ending in a blank reaches it as another name.
    if (std::strlen(name) > 0 && name[std::strlen(name) - 1] == ' ') continue;
    for (const std::string& list : {"[Menu]\r\nGroup=" + std::string(name), "[Regedit]\r\nRegName=" + std::string(name),
                                    "[Files]\r\nCount=1\r\nFile1=" + std::string(name),
                                    "[Directory]\r\nCount=1\r\nDir1=Skins\\" + std::string(name)}) {
      UninstallList parsed;
      std::string error;
      EXPECT_FALSE(ParseUninstallList(list, WesternNames(), &parsed, &error)) << list;
    }
  }
  // Superscript digits exist only where the code page has them: not in Shift-JIS, whose B2
  // is a half-width katakana.
  for (const char* name : {"COM\xB9", "lpt\xB2.txt"}) {
    EXPECT_FALSE(IsSafeFileName(name, WesternNames())) << name;
    EXPECT_TRUE(IsSafeFileName(name, ShiftJisNames())) << name;
    UninstallList parsed;
    std::string error;
    EXPECT_TRUE(ParseUninstallList("[Files]\r\nCount=1\r\nFile1=Skins\\" + std::string(name), ShiftJisNames(),
                                   &parsed, &error))
        << error;
  }
  for (const char* ordinary : {"COM10", "LPT0.txt", "CONSOLE", "Nully.txt", "auxiliary", "com1x.ini", ".hidden",
                               " leading.txt", "a.b c"}) {
    EXPECT_TRUE(IsSafeFileName(ordinary, WesternNames())) << ordinary;
    EXPECT_TRUE(IsSafeRelativePath(std::string("Skins\\") + ordinary, WesternNames())) << ordinary;
  }
}

}  // namespace
}  // namespace px
