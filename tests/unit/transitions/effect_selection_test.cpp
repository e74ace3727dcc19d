/*
 * Checks effect selection. A fixed style returns itself whatever the previous effect was, while
 * style 30 and negative styles other than -1 give kNoEffect. Style -1 reuses the previous
 * picture's style only when that is 1 to 29. The random style stays within 1 to 29 and reaches all
 * 29. The file also checks which effects take a snapshot, the style names, and speed clamping.
 */
#include <gtest/gtest.h>

#include <set>

#include "player/core/transitions/effect_selection.h"

namespace px {
namespace {

TEST(SelectEffect, FixedAndPerPictureStyles) {
  std::mt19937 random(1);
  struct Case {
    int style, previous, want;
  } cases[] = {
      {1, 7, 1},   {29, 0, 29},  {30, kNoEffect, kNoEffect}, {-2, 5, kNoEffect},
      // -1: the style stored with the picture being left, none when that is not an effect.
      {-1, 5, 5},  {-1, 29, 29}, {-1, 0, kNoEffect},           {-1, -1, kNoEffect}, {-1, 30, kNoEffect},
  };
  // The style and previous value go into the failure message, so a failing row can be told apart.
  for (const Case& c : cases) EXPECT_EQ(SelectEffect(c.style, c.previous, random), c.want) << c.style << "/" << c.previous;
}

// With seed 42, 3000 draws are enough to meet each of the 29 effects at least once.
TEST(SelectEffect, RandomNeverPicksZeroAndReachesEveryEffect) {
  std::mt19937 random(42);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    int e = SelectEffect(kEffectRandom, 0, random);
    ASSERT_GE(e, 1);
    ASSERT_LE(e, 29);
    seen.insert(e);
  }
  EXPECT_EQ(seen.size(), 29u);
}

TEST(SelectEffect, SnapshotEffectsAndNames) {
  // Only effects 1 and 3 to 6 run without a snapshot.
  for (int e = 1; e <= 29; ++e) EXPECT_EQ(EffectTakesSnapshot(e), e == 2 || e >= 7) << e;
  EXPECT_FALSE(EffectTakesSnapshot(kNoEffect));
  EXPECT_STREQ(EffectStyleName(0), "Random");
  EXPECT_STREQ(EffectStyleName(10), "Taper(left)");
  EXPECT_STREQ(EffectStyleName(29), "Curtain-up(vertical)");
  EXPECT_EQ(EffectStyleName(30), nullptr);
  EXPECT_EQ(EffectStyleName(-1), nullptr);
}

// Speeds of 0 or less become 1, values up to 25 are kept, and the largest int comes back as 255.
TEST(ClampEffectSpeed, KeepsWrittenValuesAndMendsTheRest) {
  EXPECT_EQ(ClampEffectSpeed(0), 1);
  EXPECT_EQ(ClampEffectSpeed(-7), 1);
  EXPECT_EQ(ClampEffectSpeed(1), 1);
  EXPECT_EQ(ClampEffectSpeed(10), 10);
  EXPECT_EQ(ClampEffectSpeed(25), 25);  // the screensaver dialog accepts it
  EXPECT_EQ(ClampEffectSpeed(2147483647), 255);
}

}  // namespace
}  // namespace px
