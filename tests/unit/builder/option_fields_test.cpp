// The numbers of the output options as typed.
#include <gtest/gtest.h>

#include "builder/option_fields.h"
#include "common/package_records.h"

namespace px {
namespace {

// Accepts surrounding blanks, a sign and the full int32 range. Refuses overflow, empty or blank
// text, a lone sign, fractions, trailing characters, hex notation and inner blanks. The lowest
// value is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST(ParseDecimalInt, Table) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"0", true, 0},           {"42", true, 42},        {" 7 ", true, 7},
      {"-5", true, -5},         {"+5", true, 5},         {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},            {"2147483648", false, 0},
      {"99999999999999999999", false, 0},                {"", false, 0},
      {"  ", false, 0},         {"-", false, 0},         {"1.5", false, 0},
      {"12a", false, 0},        {"$FF", false, 0},       {"1 2", false, 0},
  };
  for (const Case& c : cases) {
    int32_t v = 12345;
    EXPECT_EQ(ParseDecimalInt(c.text, &v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(ReadExePlacement, BoxesAreReadOnlyWhereTheChoiceUsesThem) {
  struct Case {
    WindowStateChoice choice;
    bool fix;
    int32_t mode;
  };
  const std::array<std::string, 4> empty{"", "", "", ""};
  const std::array<std::string, 4> numbers{"152", "134", "720", "500"};
  const Case cases[] = {
      {WindowStateChoice::kDefaultSize, false, kModeWorkArea},
      {WindowStateChoice::kMaximize, true, kModeMaximized},
      {WindowStateChoice::kScreenSize, false, kModeFullScreen},
      {WindowStateChoice::kSpecifySize, false, kModeRectangle},
      {WindowStateChoice::kSpecifySize, true, kModeCentred},
      {WindowStateChoice::kSpecifyMargins, false, kModeMargins},
  };
  for (const Case& c : cases) {
    // Only the size and margin choices use the four boxes. For them, empty boxes fail with a
    // message; the other choices succeed and store zeros whatever the boxes hold.
    const bool reads = c.choice == WindowStateChoice::kSpecifySize || c.choice == WindowStateChoice::kSpecifyMargins;
    ExePlacement p;
    std::string error;
    EXPECT_EQ(ReadExePlacement(c.choice, c.fix, empty, &p, &error), !reads) << int(c.choice);
    if (reads) {
      EXPECT_FALSE(error.empty());
    }
    ASSERT_TRUE(ReadExePlacement(c.choice, c.fix, numbers, &p, &error));
    // For the specified size, the second flag picks the centred mode over the plain rectangle.
    EXPECT_EQ(p.mode, c.mode);
    const std::array<int32_t, 4> want = reads ? std::array<int32_t, 4>{152, 134, 720, 500}
                                              : std::array<int32_t, 4>{0, 0, 0, 0};
    EXPECT_EQ(p.values, want);
  }
  ExePlacement p;
  // One non-number among the four boxes refuses the whole placement, and a null error pointer is
  // accepted.
  EXPECT_FALSE(ReadExePlacement(WindowStateChoice::kSpecifyMargins, false, {"5", "5", "x", "40"}, &p, nullptr));
}

TEST(WindowSettings, RememberedValuesAndDefaults) {
  const WindowStateChoice all[] = {WindowStateChoice::kDefaultSize, WindowStateChoice::kMaximize,
                                   WindowStateChoice::kSpecifySize, WindowStateChoice::kScreenSize,
                                   WindowStateChoice::kSpecifyMargins};
  for (int st = 1; st <= 5; ++st) {
    // Stored settings 1 to 5 map both ways onto the choices in this order; anything else reads as
    // the default size.
    EXPECT_EQ(WindowStateFromSetting(st), all[st - 1]);
    EXPECT_EQ(SettingFromWindowState(all[st - 1]), st);
  }
  for (int bad : {0, 6, -1, 1000}) EXPECT_EQ(WindowStateFromSetting(bad), WindowStateChoice::kDefaultSize) << bad;
  // Styles 0 to 5 are kept, and any other value becomes 0.
  EXPECT_EQ(WindowStyleFromSetting(5), 5);
  EXPECT_EQ(WindowStyleFromSetting(6), 0);
  EXPECT_EQ(WindowStyleFromSetting(-1), 0);
  // The values equal a 720 x 500 box centred on a 1024 x 768 screen: (1024 - 720) / 2 = 152 and
  // (768 - 500) / 2 = 134.
  EXPECT_EQ(DefaultSpecifiedSize(1024, 768), (std::array<int32_t, 4>{152, 134, 720, 500}));
}

TEST(ReadSlideInterval, SecondsBecomeMillisecondsAndBadTextIsRefused) {
  int32_t ms = -1;
  std::string error;
  // With the interval switched off, the text is ignored and 0 is stored.
  EXPECT_TRUE(ReadSlideInterval(false, "rubbish", &ms, &error));
  EXPECT_EQ(ms, 0);
  EXPECT_TRUE(ReadSlideInterval(true, "3", &ms, &error));
  EXPECT_EQ(ms, 3000);
  EXPECT_TRUE(ReadSlideInterval(true, "0", &ms, &error));
  EXPECT_EQ(ms, 0);
  // 2147484 seconds is refused because 2147484000 milliseconds would pass the int32 maximum of
  // 2147483647.
  for (const char* bad : {"-1", "", "2.5", "abc", "2147484"}) {
    EXPECT_FALSE(ReadSlideInterval(true, bad, &ms, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  int32_t effect = 0;
  // Effect numbers may be negative; names are refused.
  EXPECT_TRUE(ReadEffectNumber("-1", &effect, nullptr));
  EXPECT_EQ(effect, -1);
  EXPECT_FALSE(ReadEffectNumber("Fade", &effect, &error));
}

}  // namespace
}  // namespace px
