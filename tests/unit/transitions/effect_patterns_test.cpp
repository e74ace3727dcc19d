#include <gtest/gtest.h>

#include <algorithm>

#include "player/core/transitions/composed_frames.h"
#include "player/core/transitions/effect_patterns.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::ApplyChecked;
using testing::CountOps;
using testing::PlainPicture;
using testing::Window;

const Rgb kOld{255, 255, 255};
const Rgb kNew{0, 0, 0};

// Old and new picture filling a w x h window exactly.
struct Pictures {
  Pictures(int w, int h, Rgb old_colour = kOld, Rgb new_colour = kNew)
      : win{w, h, w, h, PlainPicture(1, 1, Rgb{7, 7, 7})},
        old_picture(PlainPicture(w, h, old_colour)),
        new_picture(PlainPicture(w, h, new_colour)) {}
  TransitionPlan Plan(int effect, int speed, const EffectVariant& variant = {}) const {
    return PlanPattern(PatternOfEffect(effect), win.Scene(new_picture, speed), old_picture, variant);
  }
  Window win;
  Bitmap24 old_picture, new_picture;
};

// Index one past the n-th op (1-based) that ends a frame or is a wait.
size_t AfterStep(const TransitionPlan& plan, int n) {
  for (size_t i = 0; i < plan.ops.size(); ++i)
    if ((plan.ops[i].frame_end || plan.ops[i].kind == TransitionOpKind::kWait) && --n == 0) return i + 1;
  return plan.ops.size();
}

std::vector<uint8_t> BlueRow(const Bitmap24& b, int y) {
  std::vector<uint8_t> v;
  for (int x = 0; x < b.Width(); ++x) v.push_back(b.Pixel(x, y).b);
  return v;
}

// Effect 16: the first frame draws levels 0 .. 3 of the soft edge: new, then old blended in
// at 5, 10 and 15 / 256.
TEST(Patterns, SoftEdgeFirstFrame) {
  Pictures p(4, 1);
  TransitionPlan plan = p.Plan(16, 1);
  Bitmap24 canvas = p.win.Screen(&p.old_picture);
  ApplyChecked(plan, canvas, nullptr, 0, AfterStep(plan, 1));
  EXPECT_EQ(BlueRow(canvas, 0), (std::vector<uint8_t>{0, 4, 9, 14}));
}

// Effect 10 at speed 2 on a 5-wide frame: wipe frames at x = 0, 2, 4.
TEST(Patterns, WipeFromTheLeft) {
  Pictures p(5, 1);
  TransitionPlan plan = p.Plan(10, 2);
  Bitmap24 canvas = p.win.Screen(&p.old_picture);
  ApplyChecked(plan, canvas, nullptr, 0, AfterStep(plan, 2));
  EXPECT_EQ(BlueRow(canvas, 0), (std::vector<uint8_t>{0, 0, 255, 255, 255}));
  EXPECT_EQ(AfterStep(plan, 3), plan.loop.end);
}

// Effect 18: a half-blend column sweeps right (each channel halved, then added), then the
// new picture sweeps back from the right.
TEST(Patterns, TwiceLeftHalfBlendsThenSweepsBack) {
  Pictures p(3, 1, Rgb{201, 201, 201}, Rgb{100, 100, 100});
  TransitionPlan plan = p.Plan(18, 2);
  Bitmap24 canvas = p.win.Screen(&p.old_picture);
  ApplyChecked(plan, canvas, nullptr, 0, AfterStep(plan, 2));
  EXPECT_EQ(BlueRow(canvas, 0), (std::vector<uint8_t>{150, 150, 201}));
  ApplyChecked(plan, canvas, nullptr, AfterStep(plan, 2), AfterStep(plan, 4));
  EXPECT_EQ(BlueRow(canvas, 0), (std::vector<uint8_t>{150, 150, 100}));
  // 3 columns at 3,000,000 / 2 + 1 rounds, then 3 at 1,500,000 / 2 + 1.
  EXPECT_EQ(plan.WaitBudgetNanoseconds(), (3 * 1500001 + 3 * 750001) * kWaitRoundNanoseconds);
}

// Effect 9 on a 200 x 100 frame: the squares stop at 5 x 5 (one band high).
TEST(Patterns, SquaresStopAtTheSmallerBand) {
  Pictures p(200, 100);
  TransitionPlan plan = p.Plan(9, 1);
  EXPECT_EQ(CountOps(plan, TransitionOpKind::kWait), 6u);  // m = 0 .. 5
  int largest = 0;
  for (size_t i = 0; i < plan.loop.end; ++i)
    if (plan.ops[i].kind == TransitionOpKind::kCopy) largest = std::max(largest, plan.ops[i].area.w * 1000 + plan.ops[i].area.h);
  EXPECT_EQ(largest, 5 * 1000 + 5);
  Bitmap24 canvas = p.win.Screen(&p.old_picture);
  ApplyChecked(plan, canvas, nullptr, 0, plan.loop.end);
  EXPECT_EQ(canvas.Pixel(4, 4), kNew);
  EXPECT_EQ(canvas.Pixel(5, 4), kOld);  // shown only by the closing copy
}

// Effect 7 on a 40 x 20 frame: bands one row high; the 21st band lies past the frame.
TEST(Patterns, BlindsWaitAfterEveryBandEvenWhenClipped) {
  Pictures p(40, 20);
  TransitionPlan plan = p.Plan(7, 3);
  EXPECT_EQ(CountOps(plan, TransitionOpKind::kWait), 2u * 21u);
  EXPECT_EQ(CountOps(plan, TransitionOpKind::kCopy), 20u + 1u);  // m = 1 bands and the closing copy
  EXPECT_EQ(plan.WaitBudgetNanoseconds(), 42 * (3000000 / 3 + 1) * kWaitRoundNanoseconds);
}

// Effect 13 on a square frame grows the scaled copy from 1 x 1 at the centre.
TEST(Patterns, BlowUpOfASquareFrameStartsAtOnePixel) {
  Pictures p(8, 8);
  TransitionPlan plan = p.Plan(13, 3);
  ASSERT_EQ(plan.ops[0].kind, TransitionOpKind::kScale);
  EXPECT_TRUE(plan.ops[0].target == (Rect{4, 4, 1, 1}));
  EXPECT_TRUE(plan.ops[1].target == (Rect{1, 1, 7, 7}));  // i = 3
  EXPECT_EQ(CountOps(plan, TransitionOpKind::kScale), 2u);
}

// The soft edges use stride 4 from speed 5 upwards.
TEST(Patterns, SoftStrideFollowsTheSpeed) {
  Pictures p(100, 2);
  EXPECT_EQ(AfterStep(p.Plan(16, 5), 1), 13u);
  EXPECT_EQ(AfterStep(p.Plan(16, 4), 1), 52u);
  EXPECT_EQ(SoftStride(0), 1);
}

// The viewer's vertical soft curtains: every level, each followed by a wait of 30,000 / s' + 1.
TEST(Patterns, ViewerPacesTheVerticalSoftCurtains) {
  Pictures p(6, 8);  // n = 4 steps
  EffectVariant viewer;
  viewer.paced_vertical_soft_curtains = true;
  for (int effect : {22, 23}) {
    TransitionPlan players = p.Plan(effect, 10);
    EXPECT_EQ(CountOps(players, TransitionOpKind::kWait), 0u);
    TransitionPlan fast = p.Plan(effect, 10, viewer);
    const size_t steps = effect == 22 ? 4 : 5;
    EXPECT_EQ(CountOps(fast, TransitionOpKind::kWait), steps * 52);
    EXPECT_EQ(fast.WaitBudgetNanoseconds(), int64_t(steps * 52 * 7501) * kWaitRoundNanoseconds);
    TransitionPlan slow = p.Plan(effect, 3, viewer);
    EXPECT_EQ(slow.WaitBudgetNanoseconds(), int64_t(steps * 52 * 30001) * kWaitRoundNanoseconds);
  }
}

// The pictures sit centred in their frames, truncating, also where both (client - frame) and
// (frame - picture) are odd: frame 45 wide at x 7 in a 60-wide window, the 38-wide new
// picture at 3 in its frame (the window alone would centre it at 11, not 10).
TEST(ComposedFrames, PicturesSitCentredInTheirFrames) {
  Window win{60, 50, 60, 50, PlainPicture(1, 1, Rgb{7, 7, 7})};
  const Bitmap24 old_picture = PlainPicture(45, 31, kOld), new_picture = PlainPicture(38, 40, kNew);
  ComposedFrames frames;
  ASSERT_TRUE(ComposeFrames(win.Scene(new_picture, 1), old_picture, &frames));
  EXPECT_TRUE(frames.place == (Rect{7, 5, 45, 40}));
  EXPECT_EQ(frames.new_frame.Pixel(2, 20), (Rgb{7, 7, 7}));
  EXPECT_EQ(frames.new_frame.Pixel(3, 20), kNew);
  EXPECT_EQ(frames.new_frame.Pixel(40, 20), kNew);
  EXPECT_EQ(frames.new_frame.Pixel(41, 20), (Rgb{7, 7, 7}));
  // The old picture, 31 high in a 40-high frame: rows 4 .. 34.
  EXPECT_EQ(frames.old_frame.Pixel(20, 3), (Rgb{7, 7, 7}));
  EXPECT_EQ(frames.old_frame.Pixel(20, 4), kOld);
  EXPECT_EQ(frames.old_frame.Pixel(20, 34), kOld);
  EXPECT_EQ(frames.old_frame.Pixel(20, 35), (Rgb{7, 7, 7}));
}

}  // namespace
}  // namespace px
