/*
 * Checks the slide-fitting rule as a table. Each row gives a client area, a picture size and the
 * fixed and previous-fit flags, and compares the decision, size and top-left offset that
 * ComputeSlideFit returns. Two separate tests pin the half-to-even rounding and the wrap of the
 * slide index.
 */
#include <gtest/gtest.h>

#include "player/core/slide_fit.h"

namespace px {
namespace {

struct FitCase {
  const char* what;
  int cw, ch, pw, ph;
  bool fixed, was_fitted;
  SlideFit want;
};

class SlideFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(SlideFitTable, DecisionSizeAndPlacement) {
  const FitCase& c = GetParam();
  SlideFit got = ComputeSlideFit(c.cw, c.ch, c.pw, c.ph, c.fixed, c.was_fitted);
  EXPECT_EQ(got.fitted, c.want.fitted);
  EXPECT_EQ(got.width, c.want.width);
  EXPECT_EQ(got.height, c.want.height);
  EXPECT_EQ(got.x0, c.want.x0);
  EXPECT_EQ(got.y0, c.want.y0);
}

// Worked rows: 400 x 50 into 200 x 100 gives height 50·200/400 = 25 and y0 = (100 − 25)/2 = 37,
// and 42 x 12 into 100 x 5 takes height 5 with width 17.5 rounded to 18 and x0 = 41. Without the
// fixed flag the fit is decided afresh, so a picture of exactly the client size is not fitted.
// With the flag the earlier decision stands, and 50 x 50 is scaled up to 100 x 100. No side drops
// below 1, even for a 0 x 0 client.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideFitTable,
    ::testing::Values(
        FitCase{"exactly the client size is not fitted", 100, 100, 100, 100, false, true, {false, 100, 100, 0, 0}},
        FitCase{"one pixel wider is fitted", 100, 100, 101, 100, false, false, {true, 100, 99, 0, 0}},
        FitCase{"wider, not taller: width first overflows", 200, 100, 400, 50, false, false, {true, 200, 25, 0, 37}},
        FitCase{"taller: height rules", 200, 100, 100, 400, false, false, {true, 25, 100, 87, 0}},
        FitCase{"half rounds to even (down)", 13, 5, 30, 12, false, false, {true, 12, 5, 0, 0}},
        FitCase{"half rounds to even (up)", 100, 5, 42, 12, false, false, {true, 18, 5, 41, 0}},
        FitCase{"160 x 5 into 100 x 100", 100, 100, 160, 5, false, false, {true, 100, 3, 0, 48}},
        FitCase{"1000 x 4 into 640 x 480", 640, 480, 1000, 4, false, false, {true, 640, 3, 0, 238}},
        FitCase{"never a zero side", 100, 100, 10000, 1, false, false, {true, 100, 1, 0, 49}},
        FitCase{"smaller picture centred", 640, 480, 121, 81, false, true, {false, 121, 81, 259, 199}},
        FitCase{"fixed size keeps fitted and scales up", 200, 100, 50, 50, true, true, {true, 100, 100, 50, 0}},
        FitCase{"fixed size keeps unfitted: offsets truncate toward zero", 100, 100, 301, 50, true, false,
                {false, 301, 50, -100, 25}},
        FitCase{"zero-sized client still gives a 1 x 1 picture", 0, 0, 50, 50, false, false, {true, 1, 1, 0, 0}}));

// Only exact halves go to the even neighbour, so 0.5 gives 0 and 12.5 gives 12; 2.4999 is no half
// and rounds down.
TEST(RoundHalfEven, Halves) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
}

// Slides are numbered from 1 and the second argument is the limit: a next index that reaches it,
// or any index past it such as 9, wraps back to 1.
TEST(NextSlideIndex, WrapsToPictureOne) {
  EXPECT_EQ(NextSlideIndex(1, 2), 1);  // one picture: always 1
  EXPECT_EQ(NextSlideIndex(1, 4), 2);
  EXPECT_EQ(NextSlideIndex(3, 4), 1);
  EXPECT_EQ(NextSlideIndex(9, 4), 1);
}

}  // namespace
}  // namespace px
