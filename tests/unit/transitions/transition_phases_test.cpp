#include <gtest/gtest.h>

#include <algorithm>

#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/transition_phases.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::ApplyChecked;
using testing::NoisePicture;
using testing::Window;

struct Size {
  const char* name;
  int client_w, client_h, screen_w, screen_h;
  int old_w, old_h, new_w, new_h;
};

// A wide frame inside the window, and an odd frame that is wider than the window (negative
// placement, clipped at both sides).
const Size kSizes[] = {
    {"wide", 80, 60, 100, 75, 64, 40, 60, 44},
    {"odd", 44, 58, 70, 65, 41, 47, 45, 42},
};

struct Case {
  Size size;
  int effect;
  int speed;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.size.name) + "_effect" + std::to_string(info.param.effect) + "_speed" +
         std::to_string(info.param.speed);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Size& s : kSizes)
    for (int e = kFirstEffect; e <= kLastEffect; ++e)
      for (int speed : {1, 7}) cases.push_back(Case{s, e, speed});
  return cases;
}

class EveryEffect : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Size& s = GetParam().size;
    win_.client_w = s.client_w;
    win_.client_h = s.client_h;
    win_.screen_w = s.screen_w;
    win_.screen_h = s.screen_h;
    win_.tile = NoisePicture(7, 5, 1);
    old_ = NoisePicture(s.old_w, s.old_h, 2);
    new_ = NoisePicture(s.new_w, s.new_h, 3);
  }

  // The frame of the composed-frame effects, clipped to the client area.
  Rect Frame() const {
    const int w = std::max(old_.Width(), new_.Width()), h = std::max(old_.Height(), new_.Height());
    return ClipRect(Rect{(win_.client_w - w) / 2, (win_.client_h - h) / 2, w, h}, win_.client_w, win_.client_h);
  }

  // What the window shows once the in-phase has ended: the effects that compose two frames
  // leave the new picture centred in its frame, which can sit one pixel left of or above
  // where the window centres it alone.
  Bitmap24 FinalScreen(int effect) const {
    if (effect != 2 && !EffectTakesSnapshot(effect)) return win_.Screen(&new_);
    const int w = std::max(old_.Width(), new_.Width()), h = std::max(old_.Height(), new_.Height());
    Bitmap24 screen = win_.Screen(nullptr);
    screen.Blit((win_.client_w - w) / 2 + (w - new_.Width()) / 2, (win_.client_h - h) / 2 + (h - new_.Height()) / 2,
                new_);
    return screen;
  }

  Window win_;
  Bitmap24 old_, new_;
};

// Out-phase on the old picture, in-phase to the new one: every op stays inside the window
// (and the composed-frame effects inside their frame), and the window ends exactly as a
// repaint would show the new picture.
TEST_P(EveryEffect, EndsWithTheNewPictureAndStaysInside) {
  const Case& c = GetParam();
  Bitmap24 canvas = win_.Screen(&old_);
  TransitionPlan out = PlanOutPhase(c.effect, win_.Scene(old_, c.speed));
  EXPECT_EQ(ApplyChecked(out, canvas), "");
  if (c.effect == 1 || c.effect == 3) {
    EXPECT_TRUE(canvas == win_.Screen(nullptr)) << "old picture left behind";
  }

  const Bitmap24* snapshot = EffectTakesSnapshot(c.effect) ? &old_ : nullptr;
  TransitionPlan in = PlanInPhase(c.effect, win_.Scene(new_, c.speed, snapshot));
  const Rect frame = Frame();
  EXPECT_EQ(ApplyChecked(in, canvas, EffectTakesSnapshot(c.effect) ? &frame : nullptr), "");
  EXPECT_TRUE(canvas == FinalScreen(c.effect));
  EXPECT_GT(in.ops.size(), 2u) << "no transition drawn";
}

// A transition cut short skips the rest of its loop; its closing ops still leave the new
// picture in place.
TEST_P(EveryEffect, CutShortStillEndsWithTheNewPicture) {
  const Case& c = GetParam();
  Bitmap24 canvas = win_.Screen(&old_);
  TransitionPlan out = PlanOutPhase(c.effect, win_.Scene(old_, c.speed));
  ApplyChecked(out, canvas);
  TransitionPlan in = PlanInPhase(c.effect, win_.Scene(new_, c.speed, EffectTakesSnapshot(c.effect) ? &old_ : nullptr));
  ASSERT_LE(in.loop.begin, in.loop.end);
  ASSERT_LT(in.loop.end, in.ops.size());
  ApplyChecked(in, canvas, nullptr, 0, in.loop.begin + (in.loop.end - in.loop.begin) / 3);
  ApplyChecked(in, canvas, nullptr, in.loop.end);
  EXPECT_TRUE(canvas == FinalScreen(c.effect));
}

INSTANTIATE_TEST_SUITE_P(Transitions, EveryEffect, ::testing::ValuesIn(AllCases()), CaseName);

// The mended cases: no effect, an effect whose snapshot is missing, a speed of 0 or less.
TEST(InPhase, WithoutTransitionOrSnapshotShowsTheNewPicture) {
  Window win{50, 40, 60, 50, NoisePicture(6, 4, 1)};
  Bitmap24 old_picture = NoisePicture(44, 36, 2), new_picture = NoisePicture(20, 10, 3);
  for (int effect : {kNoEffect, 2, 7, 16, 29, 30, -5}) {
    Bitmap24 canvas = win.Screen(&old_picture);
    TransitionPlan in = PlanInPhase(effect, win.Scene(new_picture, 5, nullptr));
    EXPECT_EQ(ApplyChecked(in, canvas), "") << effect;
    EXPECT_TRUE(canvas == win.Screen(&new_picture)) << effect;
    EXPECT_EQ(in.WaitBudgetNanoseconds(), 0) << effect;
  }
}

TEST(Speed, ZeroOrBelowRunsAsOne) {
  Window win{50, 40, 60, 50, NoisePicture(6, 4, 1)};
  Bitmap24 old_picture = NoisePicture(30, 20, 2), new_picture = NoisePicture(24, 26, 3);
  for (int effect : {1, 2, 4, 6, 9, 10, 13, 16, 24, 27}) {
    for (int speed : {0, -3}) {
      TransitionPlan want = PlanInPhase(effect, win.Scene(new_picture, 1, &old_picture));
      TransitionPlan got = PlanInPhase(effect, win.Scene(new_picture, speed, &old_picture));
      EXPECT_EQ(got.ops.size(), want.ops.size()) << effect << " at " << speed;
      EXPECT_EQ(got.WaitBudgetNanoseconds(), want.WaitBudgetNanoseconds()) << effect << " at " << speed;
    }
  }
}

}  // namespace
}  // namespace px
