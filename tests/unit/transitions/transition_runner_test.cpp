#include <gtest/gtest.h>

#include "player/core/transitions/effect_patterns.h"
#include "player/core/transitions/transition_phases.h"
#include "player/core/transitions/transition_runner.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::NoisePicture;
using testing::Window;

// A window whose visible pixels change only through Show, and a clock that jumps to each due
// time; `draw_cost` nanoseconds pass with every look at the clock.
class FakeWindow : public TransitionSurface, public TransitionClock {
 public:
  FakeWindow(const Bitmap24& initial, int64_t draw_cost) : canvas_(initial), visible_(initial), cost_(draw_cost) {}

  PixelView Canvas() override { return ViewOf(canvas_); }
  void Show(const Rect& area) override {
    ++shows;
    visible_.Blit(area.x, area.y, canvas_, area);
  }
  int64_t NowNanoseconds() override { return now += cost_; }
  void WaitUntil(int64_t due) override {
    ++waits;
    // Everything drawn before a wait is on screen while it lasts.
    if (!(visible_ == canvas_)) ++stale_waits;
    now = due;
  }

  const Bitmap24& Visible() const { return visible_; }
  int64_t now = 0;
  int shows = 0, waits = 0, stale_waits = 0;

 private:
  Bitmap24 canvas_, visible_;
  int64_t cost_;
};

struct RunnerScene {
  RunnerScene() : win{50, 40, 50, 40, NoisePicture(5, 3, 1)}, old_picture(NoisePicture(40, 30, 2)), new_picture(NoisePicture(36, 34, 3)) {}
  TransitionPlan Plan(int effect, int speed) const {
    return PlanPattern(PatternOfEffect(effect), win.Scene(new_picture, speed), old_picture);
  }
  Window win;
  Bitmap24 old_picture, new_picture;
};

TEST(RunTransitionPlan, WaitsTheBudgetAndShowsEveryChangeBeforeWaiting) {
  RunnerScene s;
  for (int effect : {7, 9, 14, 18, 24}) {
    TransitionPlan plan = s.Plan(effect, 5);
    FakeWindow window(s.win.Screen(&s.old_picture), 0);
    RunTransitionPlan(plan, window, window);
    EXPECT_EQ(window.now, plan.WaitBudgetNanoseconds()) << effect;
    EXPECT_EQ(window.stale_waits, 0) << effect;
    EXPECT_TRUE(window.Visible() == s.win.Screen(&s.new_picture)) << effect;
  }
}

// Drawing slower than the waits: the transition takes the drawing time, not drawing plus
// waits, and the screen is still updated while it runs.
TEST(RunTransitionPlan, SlowDrawingEatsIntoTheWaits) {
  RunnerScene s;
  TransitionPlan plan = s.Plan(24, 5);  // 1768 waits of 7501 rounds
  const int64_t budget = plan.WaitBudgetNanoseconds();
  FakeWindow window(s.win.Screen(&s.old_picture), 20000);
  RunTransitionPlan(plan, window, window);
  EXPECT_EQ(window.waits, 0);
  EXPECT_LT(window.now, 2 * 20000 * int64_t(plan.ops.size()));
  EXPECT_GT(window.now, budget);
  EXPECT_GE(window.shows, 3);
  EXPECT_TRUE(window.Visible() == s.win.Screen(&s.new_picture));
}

// Without waits a plan runs at one frame per refresh, squeezed into the plan time when it
// has more frames than that allows.
TEST(RunTransitionPlan, UnpacedPlansRunAtTheFramePace) {
  RunnerScene s;
  struct Case {
    int speed;
    int64_t frame_nanoseconds;
  } cases[] = {{5, kUnpacedFrameNanoseconds}, {1, kUnpacedPlanNanoseconds / 257}};
  for (const Case& c : cases) {
    TransitionPlan plan = PlanInPhase(2, s.win.Scene(s.new_picture, c.speed, &s.old_picture));
    ASSERT_FALSE(plan.PacedByWaits());
    FakeWindow window(s.win.Screen(&s.old_picture), 0);
    RunTransitionPlan(plan, window, window);
    EXPECT_EQ(window.now, int64_t(plan.FrameCount() - 1) * c.frame_nanoseconds) << c.speed;
    EXPECT_EQ(window.now, plan.DurationNanoseconds()) << c.speed;
    EXPECT_LE(window.now, kUnpacedPlanNanoseconds) << c.speed;
    EXPECT_TRUE(window.Visible() == s.win.Screen(&s.new_picture)) << c.speed;
  }
  EXPECT_EQ(UnpacedFrameNanoseconds(100000), kFastestUnpacedFrameNanoseconds);
}

TEST(RunTransitionPlan, AbortSkipsTheLoopAndKeepsTheClosingFrame) {
  RunnerScene s;
  TransitionPlan plan = s.Plan(14, 1);
  FakeWindow window(s.win.Screen(&s.old_picture), 0);
  int asked = 0;
  RunTransitionPlan(plan, window, window, [&] { return ++asked > 10; });
  EXPECT_EQ(asked, 11);
  EXPECT_LT(window.waits, 10);
  EXPECT_TRUE(window.Visible() == s.win.Screen(&s.new_picture));
}

}  // namespace
}  // namespace px
