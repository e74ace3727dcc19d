#include "installer/core/install_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/byte_source.h"
#include "installer/core/setup_file.h"
#include "installer/core/uninstall_list.h"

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
    EXPECT_EQ(IsSafeFileName(c.text), c.file_name) << c.text;
    EXPECT_EQ(IsSafeRelativePath(c.text), c.relative_path) << c.text;
  }
}

// Names Windows opens as a device or stores under another name are refused in every place a
// name comes from: archive entries (file and sub-folder), the trailer's names and the
// uninstaller's list. Ordinary names that merely resemble them pass.
TEST(InstallNames, WindowsSpecialNamesAreRefusedEverywhere) {
  const char* special[] = {
      "COM1",  "AUX",         "NUL",        "nul.txt", "LPT1.jpg", "con",  "Prn.tar.gz", "lpt9", "com9.ini",
      "aux .txt", "CONIN$",   "conout$.log", "Viewer.exe.", "Viewer.exe ", "Skins.", "...", ". .", " ",
  };
  const auto setup_refuses = [](const std::vector<PayloadFile>& files, const SetupTrailer& trailer) {
    MemoryByteSink sink;
    std::string error;
    EXPECT_TRUE(WriteSetupFile(std::vector<uint8_t>(100, 0), trailer, {files}, &sink, &error)) << error;
    MemoryByteSource source(sink.Take());
    SetupPayload payload;
    return !ReadSetupPayload(&source, &payload, &error) && !error.empty();
  };
  SetupTrailer trailer;
  trailer.default_folder = trailer.group = "Pixolune";
  trailer.main_program = "a.txt";
  const PayloadFile plain{"a.txt", "", {'a'}};
  ASSERT_FALSE(setup_refuses({plain}, trailer));
  for (const char* name : special) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_FALSE(IsSafeFileName(name));
    for (const std::string& path : {std::string(name), "Skins\\" + std::string(name), std::string(name) + "\\x.txt"})
      EXPECT_FALSE(IsSafeRelativePath(path)) << path;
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
      EXPECT_FALSE(ParseUninstallList(list, &parsed, &error)) << list;
    }
  }
  for (const char* ordinary : {"COM10", "LPT0.txt", "CONSOLE", "Nully.txt", "auxiliary", "com1x.ini", ".hidden",
                               " leading.txt", "a.b c"}) {
    EXPECT_TRUE(IsSafeFileName(ordinary)) << ordinary;
    EXPECT_TRUE(IsSafeRelativePath(std::string("Skins\\") + ordinary)) << ordinary;
  }
}

}  // namespace
}  // namespace px
