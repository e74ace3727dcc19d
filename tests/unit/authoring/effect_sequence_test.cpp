#include "authoring/core/effect_sequence.h"

#include <gtest/gtest.h>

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

  EXPECT_EQ(DescribeUnknownEffects("Spring", {"5", "7"}), "");
  EXPECT_EQ(DescribeUnknownEffects("Spring", {"5", "Fade", "31"}),
            "The effect sequence Spring holds texts that are not effect numbers from 1 to 29:\n"
            "line 2: \"Fade\"\nline 3: \"31\"\n"
            "The pictures that get them are packaged without an effect.");
}

TEST(EffectSequence, NamesAreKeptOnceWhateverTheirCase) {
  Lines names{"Spring"};
  EXPECT_FALSE(AddSequenceName(&names, "Spring"));
  EXPECT_FALSE(AddSequenceName(&names, "SPRING"));
  EXPECT_TRUE(AddSequenceName(&names, "Autumn"));
  EXPECT_EQ(names, (Lines{"Spring", "Autumn"}));
  EXPECT_EQ(SequenceFileName("Spring"), "Spring.tx");
}

}  // namespace
}  // namespace px
