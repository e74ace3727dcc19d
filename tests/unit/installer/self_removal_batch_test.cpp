#include "installer/core/self_removal_batch.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/unit/common/code_pages.h"

namespace px {
namespace {

// Paths as the program holds them, in the Western system code page (1252), and as the
// console reads them (code page 850): the Win32 layer converts the same way.
bool Cp1252ToCp850(const std::string& path, std::string* encoded) {
  static const std::map<unsigned char, unsigned char> kNonAscii = {
      {0xE9, 0x82},  // é
      {0xC9, 0x90},  // É
      {0xFC, 0x81},  // ü
      {0xF1, 0xA4},  // ñ
  };
  encoded->clear();
  for (char c : path) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      *encoded += c;
      continue;
    }
    const auto found = kNonAscii.find(byte);
    if (found == kNonAscii.end()) return false;  // no place for it on the console
    *encoded += char(found->second);
  }
  return true;
}

bool Unchanged(const std::string& path, std::string* encoded) {
  *encoded = path;
  return true;
}

std::string Batch(const std::string& program, const std::string& folder, const std::string& batch,
                  const BatchPathEncoder& encode = Unchanged, const LeadByteTable& lead = SingleByteCodePage()) {
  std::string text, failed;
  EXPECT_TRUE(SelfRemovalBatchText(program, folder, batch, lead, encode, &text, &failed)) << failed;
  return text;
}

TEST(SelfRemovalBatch, QuotesPathsDoublesPercentAndBoundsTheRetries) {
  const std::string text =
      Batch("C:\\Program Files\\100% Pix\\uninst.exe", "C:\\Program Files\\100% Pix\\", "C:\\Temp\\rm%1.bat");
  EXPECT_EQ(text,
            "@echo off\r\n"
            "set tries=0\r\n"
            ":Repeat\r\n"
            "del \"C:\\Program Files\\100%% Pix\\uninst.exe\" >nul 2>nul\r\n"
            "if not exist \"C:\\Program Files\\100%% Pix\\uninst.exe\" goto Removed\r\n"
            "set /a tries=tries+1\r\n"
            "if %tries% geq 60 goto Removed\r\n"
            "ping -n 2 127.0.0.1 >nul\r\n"
            "goto Repeat\r\n"
            ":Removed\r\n"
            "rmdir \"C:\\Program Files\\100%% Pix\" >nul 2>nul\r\n"
            "del \"C:\\Temp\\rm%%1.bat\" >nul 2>nul");
}

TEST(SelfRemovalBatch, KeepsTheBackslashOfADriveRoot) {
  const std::string text = Batch("D:\\uninst.exe", "D:\\", "C:\\Temp\\x.bat");
  EXPECT_NE(text.find("rmdir \"D:\\\" "), std::string::npos) << text;
}

// In Shift-JIS the last character of a folder may end in the backslash's code: the folder
// keeps it, so that the batch removes that folder and no other.
TEST(SelfRemovalBatch, AFolderEndingInADoubleByteCharacterKeepsIt) {
  for (const std::string folder : {"C:\\Program Files\\Acc" SJIS_HYOU, "C:\\Program Files\\Acc" SJIS_SO}) {
    const std::string text =
        Batch(folder + "\\uninst.exe", folder + "\\", "C:\\Temp\\rm.bat", Unchanged, ShiftJisLeadBytes());
    EXPECT_NE(text.find("del \"" + folder + "\\uninst.exe\" >nul"), std::string::npos) << text;
    EXPECT_NE(text.find("rmdir \"" + folder + "\" >nul"), std::string::npos) << text;
  }
}

// Every path reaches the batch in the console's code page; one that cannot be written there
// gives no batch at all.
TEST(SelfRemovalBatch, PathsAreWrittenInTheConsoleCodePage) {
  struct Case {
    const char* what;
    std::string folder;  // system code page
    std::string temp;
    std::string console_folder;  // expected, console code page
    std::string console_temp;
  } cases[] = {
      {"plain", "C:\\Pix\\", "C:\\Temp\\", "C:\\Pix", "C:\\Temp\\"},
      {"accent in the folder", "C:\\Programmes\\Pix\xE9\\", "C:\\Temp\\", "C:\\Programmes\\Pix\x82",
       "C:\\Temp\\"},
      {"accents in the user's temporary folder", "C:\\Pix\\", "C:\\Users\\\xC9lise M\xFC\xF1oz\\Temp\\", "C:\\Pix",
       "C:\\Users\\\x90lise M\x81\xA4oz\\Temp\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text =
        Batch(c.folder + "uninst.exe", c.folder, c.temp + "rm.bat", Cp1252ToCp850);
    EXPECT_NE(text.find("del \"" + c.console_folder + "\\uninst.exe\" >nul"), std::string::npos) << text;
    EXPECT_NE(text.find("if not exist \"" + c.console_folder + "\\uninst.exe\" goto"), std::string::npos) << text;
    EXPECT_NE(text.find("rmdir \"" + c.console_folder + "\" >nul"), std::string::npos) << text;
    EXPECT_NE(text.find("del \"" + c.console_temp + "rm.bat\" >nul"), std::string::npos) << text;
    for (char ch : std::string("\xE9\xC9\xFC\xF1"))
      EXPECT_EQ(text.find(ch), std::string::npos) << "a system code page byte is left";
  }

  std::string text = "old", failed;
  EXPECT_FALSE(SelfRemovalBatchText("C:\\Pix\x9C\\uninst.exe", "C:\\Pix\x9C\\", "C:\\Temp\\rm.bat",
                                    SingleByteCodePage(), Cp1252ToCp850, &text,
                                    &failed));  // "œ" has no place in code page 850
  EXPECT_EQ(failed, "C:\\Pix\x9C\\uninst.exe");
}

}  // namespace
}  // namespace px
