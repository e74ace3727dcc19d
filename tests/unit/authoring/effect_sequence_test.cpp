#include "authoring/core/effect_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/byte_source.h"
#include "tests/unit/common/code_pages.h"

namespace px {
namespace {

using Lines = std::vector<std::string>;

PictureList ListWithPictures(size_t pictures) {
  PictureList list;
  list.Add("C:\\P\\Background.jpg");
  for (size_t i = 0; i < pictures; ++i) list.Add("p" + std::to_string(i) + ".jpg");
  return list;
}

Lines Effects(const PictureList& list) {
  Lines out;
  for (size_t i = 1; i < list.Count(); ++i) out.push_back(list.Row(i).effect);
  return out;
}

TEST(EffectSequence, LinesEndWithCrLfLfOrCr) {
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"5\r\n7\r\n9\r\n", {"5", "7", "9"}},
      {"5\n7\n9", {"5", "7", "9"}},
      {"5\r7\r9\r", {"5", "7", "9"}},
      {"5\r\n\r\n9\n", {"5", "", "9"}},      // an empty line is a line
      {"\n", {""}},
      {"5\n\r7", {"5", "", "7"}},             // LF then CR: two endings
      {" 12 \r\nFade\r\n", {" 12 ", "Fade"}},  // kept as they stand
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSequenceLines(c.text), c.lines) << c.text;
}

TEST(EffectSequence, FileTextHoldsEveryPictureRowWithCrLf) {
  PictureList list = ListWithPictures(3);
  list.SetEffect(1, 5);
  list.SetEffect(3, 29);
  EXPECT_EQ(SequenceFileText(list), "5\r\n1\r\n29\r\n");
  EXPECT_EQ(SequenceFileText(ListWithPictures(0)), "");
  // What is written reads back as the same lines.
  EXPECT_EQ(ReadSequenceLines(SequenceFileText(list)), (Lines{"5", "1", "29"}));
}

TEST(EffectSequence, ApplyRepeatsAShortSequenceAndDropsTheRest) {
  const struct {
    Lines lines;
    size_t pictures;
    Lines effects;
  } cases[] = {
      {{"5", "7", "9"}, 7, {"5", "7", "9", "5", "7", "9", "5"}},
      {{"5", "7", "9"}, 2, {"5", "7"}},
      {{"5", "7", "9"}, 3, {"5", "7", "9"}},
      {{}, 3, {"1", "1", "1"}},  // an empty sequence changes nothing
      {{"4"}, 0, {}},
      {{"x", ""}, 3, {"x", "", "x"}},
  };
  for (const auto& c : cases) {
    PictureList list = ListWithPictures(c.pictures);
    ApplySequenceLines(c.lines, &list);
    EXPECT_EQ(Effects(list), c.effects);
    EXPECT_EQ(list.Row(0).effect, "1");  // the background row has no line
  }
}

TEST(EffectSequence, OnlyEffectNumbersReachAPackage) {
  const struct {
    const char* text;
    int32_t stored;
  } cases[] = {{"1", 1}, {"29", 29}, {" 7 ", 7}, {"0", 0}, {"30", 0}, {"-1", 0},
               {"Fade", 0}, {"", 0}, {"99999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(StoredEffectNumber(c.text), c.stored) << c.text;

  const LeadByteTable single = SingleByteCodePage();
  EXPECT_EQ(DescribeUnknownEffects("Spring", {"5", "7"}, single), "");
  EXPECT_EQ(DescribeUnknownEffects("Spring", {"5", "Fade", "31"}, single),
            "The effect sequence Spring holds texts that are not effect numbers from 1 to 29:\n"
            "line 2: \"Fade\"\nline 3: \"31\"\n"
            "The pictures that get them are packaged without an effect.");
}

// The message stays short whatever the file holds: a few lines, each cut, control bytes
// shown as <hex> (a zero would otherwise end the message there), the rest counted.
TEST(EffectSequence, UnknownEffectsMessageListsAFewLinesVisibly) {
  const LeadByteTable single = SingleByteCodePage();
  const std::string message =
      DescribeUnknownEffects("Junk", {std::string("5\0junk", 6), "\x1b[2J", "7", std::string(1000, 'x')}, single);
  EXPECT_NE(message.find("line 1: \"5<00>junk\""), std::string::npos) << message;
  EXPECT_NE(message.find("line 2: \"<1B>[2J\""), std::string::npos) << message;
  EXPECT_NE(message.find("line 4: \"" + std::string(40, 'x') + "...\""), std::string::npos) << message;
  EXPECT_EQ(message.find('\0'), std::string::npos);

  const std::vector<std::string> many(100000, "Fade");
  const std::string counted = DescribeUnknownEffects("Junk", many, single);
  EXPECT_NE(counted.find("line 5: \"Fade\""), std::string::npos);
  EXPECT_EQ(counted.find("line 6:"), std::string::npos);
  EXPECT_NE(counted.find("\nand 99995 more lines\n"), std::string::npos);
  EXPECT_LT(counted.size(), 400u);
}

// A sequence file is read only up to the text-file cap: over it nothing is read (and so
// nothing applied); under it only the lines the list's pictures use are kept.
TEST(EffectSequence, FilesAreReadUpToTheCapAndOnlyForTheLinesUsed) {
  const std::string path = (std::filesystem::temp_directory_path() / "px_sequence.tx").string();
  const struct {
    std::string text;
    size_t pictures;
    SequenceReadStatus status;
    Lines lines;
  } cases[] = {
      {"5\r\n7\r\n9\r\n", 7, SequenceReadStatus::kRead, {"5", "7", "9"}},
      {"5\r\n7\r\n9\r\n", 2, SequenceReadStatus::kRead, {"5", "7"}},
      {std::string(size_t(kMaxTextFileSize), '\n'), 3, SequenceReadStatus::kRead, {"", "", ""}},
      {std::string(size_t(kMaxTextFileSize) + 1, '\n'), 3, SequenceReadStatus::kTooLarge, {}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteWholeFile(path, std::vector<uint8_t>(c.text.begin(), c.text.end())));
    const SequenceFile file = ReadSequenceFile(path, c.pictures);
    EXPECT_EQ(file.status, c.status) << c.text.size();
    EXPECT_EQ(file.lines, c.lines) << c.text.size();
  }
  EXPECT_NE(SequenceReadMessage(SequenceReadStatus::kTooLarge, path).find("nothing was applied"), std::string::npos);
  std::filesystem::remove(path);
  EXPECT_EQ(ReadSequenceFile(path, 3).status, SequenceReadStatus::kCannotRead);
  EXPECT_NE(SequenceReadMessage(SequenceReadStatus::kCannotRead, path).find(path), std::string::npos);
  EXPECT_EQ(SequenceReadMessage(SequenceReadStatus::kRead, path), "");
}

// Names that would not give a file of their own in the Effect folder are refused.
TEST(EffectSequence, DeviceNamesAndPathCharactersAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"Spring", true}, {"NULL", true},   {"COM0", true},   {"con tour", true}, {"Spring.", true},
      {"NUL", false},   {"nul", false},   {"Con", false},   {"aux.old", false}, {"COM1", false},
      {"lpt9", false},  {"CONIN$", false}, {"PRN ", false}, {"a\\b", false},   {"a/b", false},
      {"x:y", false},   {"what?", false}, {".", false},     {"..", false},
  };
  for (const auto& [name, usable] : cases)
    EXPECT_EQ(SequenceNameRefusal(name, WesternNames()).empty(), usable) << name;
  EXPECT_NE(SequenceNameRefusal("NUL", WesternNames()).find("device"), std::string::npos);
}

// In Shift-JIS the second byte of a character may be the code of "\" or "|" (ソ 83 5C, 表 95 5C,
// ポ 83 7C): names with them are names, and the signs themselves are still refused. B2 is a
// half-width katakana there, no superscript digit, so "LPT" and it name no device.
TEST(EffectSequence, NamesAreReadByWholeCharactersOfTheCodePage) {
  const std::pair<const char*, bool> cases[] = {
      {"\x83\x5C\x83\x74\x83\x67", true},  // ソフト
      {"\x95\x5C\x8E\xA6", true},          // 表示
      {"\x83\x7C\x83\x62\x83\x76", true},  // ポップ
      {"LPT\xB2", true},                     // LPTｲ
      {"\x95\x5C\\x", false},               {"\x83\x7C|", false},
      {"a:b", false},                        {"COM1", false},
  };
  for (const auto& [name, usable] : cases)
    EXPECT_EQ(SequenceNameRefusal(name, ShiftJisNames()).empty(), usable) << name;
  EXPECT_NE(SequenceNameRefusal("LPT\xB2", WesternNames()).find("device"), std::string::npos);
}

TEST(EffectSequence, NamesAreKeptOnceWhateverTheirCase) {
  const LeadByteTable single = SingleByteCodePage();
  Lines names{"Spring"};
  EXPECT_FALSE(AddSequenceName(&names, "Spring", single));
  EXPECT_FALSE(AddSequenceName(&names, "SPRING", single));
  EXPECT_TRUE(AddSequenceName(&names, "Autumn", single));
  EXPECT_EQ(names, (Lines{"Spring", "Autumn"}));
  EXPECT_EQ(SequenceFileName("Spring"), "Spring.tx");

  // ア (83 41) and ヂ (83 61) differ in a trail byte that is the code of "A" and "a": two names.
  const LeadByteTable sjis = ShiftJisLeadBytes();
  Lines kana{"\x83\x41x"};
  EXPECT_TRUE(AddSequenceName(&kana, "\x83\x61x", sjis));
  EXPECT_FALSE(AddSequenceName(&kana, "\x83\x61X", sjis));
  EXPECT_EQ(kana, (Lines{"\x83\x41x", "\x83\x61x"}));
}

}  // namespace
}  // namespace px
