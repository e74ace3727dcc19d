// The About file as the About box shows it, and whether writing the box back keeps it.
#include <gtest/gtest.h>

#include "authoring/core/about_text.h"

namespace px {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(AboutText, FilesTheBoxHoldsAndFilesItCannot) {
  struct Case {
    std::vector<uint8_t> file;
    std::string text;
    bool exact;
  } cases[] = {
      {Bytes("Line one\r\nLine two\r\n"), "Line one\r\nLine two", true},
      {Bytes("a\nb"), "a\r\nb", true},
      {Bytes(""), "", true},
      {Bytes(std::string("ab\0cd", 5)), "abcd", false},                    // a zero byte
      {{0xFF, 0xFE, 'H', 0, 'i', 0, '\r', 0, '\n', 0, 0xE9, 0}, "Hi\r\n?", false},  // UTF-16 LE
      {{0xFE, 0xFF, 0, 'O', 0, 'k'}, "Ok", false},                          // UTF-16 BE
  };
  for (const Case& c : cases) {
    const AboutFileText about = ReadAboutText(c.file);
    EXPECT_EQ(about.text, c.text);
    EXPECT_EQ(about.exact, c.exact) << c.text;
  }
}

}  // namespace
}  // namespace px
