#include "common/windows_names.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(WindowsNames, DevicesAreRecognisedInAnyCaseAndWithAnyExtension) {
  struct Case {
    const char* name;
    bool device;
  } cases[] = {
      {"NUL", true},       {"nul", true},        {"nul.txt", true},    {"LPT1.jpg", true},
      {"COM1", true},      {"com9.tar.gz", true}, {"AUX", true},       {"Aux .jpg", true},
      {"CONIN$", true},    {"conout$.log", true}, {"PRN", true},       {"CON", true},
      {"COM0", false},     {"LPT10", false},     {"NULL", false},      {"CONSOLE.txt", false},
      {"Viewer.exe", false}, {"my nul.txt", false}, {"", false},       {".nul", false},
      {"Skins", false},    {"COM", false},
      // The superscript digits 1-3 of code page 1252 (B9, B2, B3) make devices too; the
      // signs beside them (degree B0, one quarter BC) do not.
      {"COM\xB9", true},   {"com\xB2.txt", true}, {"COM\xB3", true},  {"LPT\xB9", true},
      {"lpt\xB2 .jpg", true}, {"LPT\xB3", true},  {"COM\xB0", false}, {"LPT\xBC", false},
      {"COM\xB9\xB9", false}, {"\xB9" "COM", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsReservedDeviceName(c.name, WesternSuperscriptDigits()), c.device) << c.name;
}

// Windows converts a name from the system's code page before it judges it: the bytes B9, B2,
// B3 are superscript digits only where the code page says so. In 932 B2 is the half-width
// katakana "i" and in 1251 B3 is a Cyrillic "i": names with them are ordinary there.
TEST(WindowsNames, SuperscriptDigitsAreThoseOfTheCodePage) {
  const SuperscriptDigitBytes none{};
  const SuperscriptDigitBytes only_b2{"\xB2"};  // a code page with "2" alone, as some have
  struct Case {
    const char* name;
    const SuperscriptDigitBytes* superscripts;
    bool device;
  } cases[] = {
      {"COM\xB3", &none, false},      {"LPT\xB2.txt", &none, false}, {"com\xB9", &none, false},
      {"COM1", &none, true},          {"nul", &none, true},           {"LPT\xB2.txt", &only_b2, true},
      {"LPT\xB3.txt", &only_b2, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsReservedDeviceName(c.name, *c.superscripts), c.device) << c.name;
}

TEST(WindowsNames, NamesEndingInDotOrBlankAreNotOrdinary) {
  struct Case {
    const char* name;
    bool ordinary;
  } cases[] = {
      {"Viewer.exe", true}, {"Viewer.exe.", false}, {"Viewer.exe ", false}, {". .", false},
      {"...", false},       {"a b", true},          {"nul.txt", false},     {"Gentle", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOrdinaryWindowsName(c.name, WesternSuperscriptDigits()), c.ordinary) << c.name;
}

}  // namespace
}  // namespace px
