/*
 * Tests byte limits on text under a lead-byte table, along with the authoring options that feed
 * the package header. CutToByteLimit and CountCharacters step by whole characters, so a two-byte
 * character is never split. FitOptions cuts each text option to its field, reports only what it
 * cut, and silently clamps numeric options. SpinBoxValue clamps typed text into its range, while
 * TypedSpinValue gives nothing for anything out of range. ToPackageOptions copies the options into
 * the header and leaves the password out while its option is off.
 */
#include "common/text_limits.h"

#include <gtest/gtest.h>

#include "authoring/core/authoring_options.h"

namespace px {
namespace {

// A double-byte code page whose lead bytes are 0x81..0xFE.
LeadByteTable DoubleByte() {
  // Lead-byte ranges come as first and last byte pairs; this table has one pair.
  static const unsigned char kRanges[] = {0x81, 0xFE};
  return LeadBytesFromRanges(kRanges, 1);
}

TEST(TextLimits, CutsOnCharacterBoundaries) {
  const std::string two = "\xC4\xE3";  // one double-byte character
  struct Case {
    std::string text;
    size_t limit;
    std::string expected;
  } cases[] = {
      {"abcdef", 4, "abcd"},
      {"abc", 10, "abc"},
      {"ab" + two, 3, "ab"},            // would split the character
      {"ab" + two, 4, "ab" + two},
      {two + two + two, 5, two + two},
      {"ab\xC4", 10, "ab"},              // a lead byte without trail byte
      {"", 0, ""},
      {"x", 0, ""},
  };
  // The cut keeps the longest prefix that fits without ending inside a character. A lone trailing
  // lead byte is dropped even when it is within the limit.
  for (const auto& c : cases)
    EXPECT_EQ(CutToByteLimit(c.text, c.limit, DoubleByte()), c.expected) << c.text << " " << c.limit;
  // In a single-byte code page the same bytes are two characters.
  EXPECT_EQ(CutToByteLimit("ab" + two, 3, SingleByteCodePage()), "ab\xC4");
}

TEST(TextLimits, CountsDoubleByteCharactersOnceAndLineBreaksTwice) {
  // "\r\n" counts as two characters and each lead/trail pair as one: "ab\r\ncd" gives 6.
  EXPECT_EQ(CountCharacters("ab\r\ncd", DoubleByte()), 6u);
  EXPECT_EQ(CountCharacters("\xC4\xE3\xBA\xC3", DoubleByte()), 2u);
  EXPECT_EQ(CountCharacters("\xC4\xE3\xBA\xC3", SingleByteCodePage()), 4u);
}

TEST(TextLimits, OptionsFitTheirFieldsSoNoLengthByteWraps) {
  AuthoringOptions o;
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\xC4\xE3";  // 400 bytes
  o.caption = "x" + wide;
  o.author = wide;
  o.password = "\xC4\xE3\xC4\xE3\xC4\xE3\xC4\xE3\xC4\xE3\xC4\xE3";  // 12 bytes
  o.about = std::string(1100, 'a');
  o.effect_step = 40;
  o.commentary_size = 2;
  // The fields hold 255 bytes for the caption, 126 for the author, 10 for the password and 1023
  // for the About text. The password cut and the clamps (effect_step 40 to 10, commentary_size 2
  // to 8) bring no message.
  const std::vector<std::string> cut = FitOptions(&o, DoubleByte());
  EXPECT_EQ(cut, (std::vector<std::string>{
                     "The caption is longer than the package holds: it keeps the first 255 of its 401 bytes.",
                     "The author is longer than the package holds: it keeps the first 126 of its 400 bytes.",
                     "The About text is longer than the package holds: it keeps the first 1023 of its 1100 bytes."}));
  // Once cut, every option fits, so a second call reports nothing.
  EXPECT_TRUE(FitOptions(&o, DoubleByte()).empty());  // what fits is not reported
  EXPECT_EQ(o.caption.size(), 255u);   // "x" and 127 characters
  EXPECT_EQ(o.author.size(), 126u);    // 127 would split a character
  EXPECT_EQ(o.password.size(), 10u);
  EXPECT_EQ(o.about.size(), 1023u);
  EXPECT_EQ(o.effect_step, 10);
  EXPECT_EQ(o.commentary_size, 8);
}

TEST(AuthoringOptions, SpinBoxesStandForAValueInTheirRange) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"7", 7}, {"99", 10}, {"0", 1}, {"", 5}, {"x", 5}, {" 3", 3}, {"99999999999", 10}};
  // With range 1..10 and default 5, a number is clamped into the range, even one too long for an
  // int. Empty text or text that is not a number gives the default.
  for (const Case& c : cases) EXPECT_EQ(SpinBoxValue(c.text, 1, 10, 5), c.expected) << c.text;
}

// While the user types, only a whole number in range counts: an emptied box, "0" or a
// number past the range is left as typed.
TEST(AuthoringOptions, TypedSpinValuesCountOnlyWholeNumbersInRange) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  } cases[] = {{"640", 640},  {"5000", 5000},      {" 7", 7},         {"1", 1},
               {"", {}},      {"0", {}},           {"5001", {}},      {"64x", {}},
               {"6 4", {}},   {"-3", {}},          {"99999999999", {}}, {"   ", {}}};
  // Unlike SpinBoxValue, nothing here is clamped: anything outside 1..5000 or not a whole number
  // gives no value.
  for (const Case& c : cases) EXPECT_EQ(TypedSpinValue(c.text, 1, 5000), c.expected) << c.text;
}

TEST(AuthoringOptions, DefaultsAndEffectStyle) {
  AuthoringOptions o;
  EXPECT_EQ(o.caption, "My picture");
  EXPECT_EQ(o.interval_text, "10");
  EXPECT_EQ(o.toolbar_colour, 0x00FF0000u);
  EXPECT_EQ(o.toolbar_font, "MS Sans Serif");
  // EffectStyle gives default_effect while per-file effects are off, and -1 once they are on.
  EXPECT_EQ(o.EffectStyle(), 0);
  o.default_effect = 7;
  EXPECT_EQ(o.EffectStyle(), 7);
  o.per_file_effects = true;
  EXPECT_EQ(o.EffectStyle(), -1);
}

TEST(AuthoringOptions, FeedThePackageHeader) {
  AuthoringOptions o;
  o.author = "Ann";
  o.about = "one\r\ntwo";
  o.password = "secret";  // kept in its box while the option is off
  o.rim = true;
  o.show_commentary = true;
  o.effects_on = false;
  o.default_effect = 12;
  o.effect_step = 3;
  o.commentary_colour = 0x000000FF;
  o.commentary_size = 20;
  PackageOptions p = ToPackageOptions(o);
  EXPECT_EQ(p.caption, "My picture");
  EXPECT_EQ(p.author, "Ann");
  EXPECT_EQ(p.about, "one\r\ntwo");
  EXPECT_FALSE(p.password_on);
  EXPECT_EQ(p.password, "");
  EXPECT_TRUE(p.rim);
  EXPECT_TRUE(p.show_commentary);
  EXPECT_FALSE(p.effects_on);
  EXPECT_EQ(p.effect_style, 12);
  EXPECT_EQ(p.effect_step, 3);
  EXPECT_EQ(p.text_colour, 0x000000FFu);
  EXPECT_EQ(p.font_size, 20);
  EXPECT_EQ(p.toolbar_colour, 0x00FF0000u);
  EXPECT_EQ(p.font_face, "MS Sans Serif");
  // Turning the password option on lets the kept password through, and per-file effects turn the
  // style into -1.
  o.password_on = true;
  o.per_file_effects = true;
  p = ToPackageOptions(o);
  EXPECT_TRUE(p.password_on);
  EXPECT_EQ(p.password, "secret");
  EXPECT_EQ(p.effect_style, -1);
}

TEST(AuthoringOptions, BackgroundListSortsTheProgramFolderPictureFirst) {
  std::vector<std::string> paths = {"C:\\P\\Background\\b.jpg", "C:\\P\\Background.jpg",
                                    "C:\\P\\Background\\A.jpg"};
  // The program folder's own background sorts first, then the rest with letter case ignored:
  // "A.jpg" before "b.jpg".
  SortBackgroundPaths(&paths);
  EXPECT_EQ(paths[0], "C:\\P\\Background.jpg");
  EXPECT_EQ(paths[1], "C:\\P\\Background\\A.jpg");
  EXPECT_EQ(paths[2], "C:\\P\\Background\\b.jpg");
  // The ".tx" extension is stripped, so a bare ".tx" gives an empty name.
  EXPECT_EQ(EffectSequenceName("Spring.tx"), "Spring");
  EXPECT_EQ(EffectSequenceName(".tx"), "");
}

}  // namespace
}  // namespace px
