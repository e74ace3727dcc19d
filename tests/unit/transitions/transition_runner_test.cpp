#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "player/core/transitions/effect_patterns.h"
#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/transition_phases.h"
#include "player/core/transitions/transition_runner.h"
#include "transition_test_support.h"

namespace px {
namespace {

using testing::NoisePicture;
using testing::PlainPicture;
using testing::Window;

// A window whose visible pixels change only through Show, and a clock that jumps to each due
// time; `draw_cost` nanoseconds pass with every look at the clock. The canvas starts black,
// as the window executor's new DIB section does.
class FakeWindow : public TransitionSurface, public TransitionClock {
 public:
  FakeWindow(const Bitmap24& initial, int64_t draw_cost)
      : canvas_(initial.Width(), initial.Height()), visible_(initial), cost_(draw_cost) {}

  PixelView Canvas() override { return ViewOf(canvas_); }
  void LoadShown() override { canvas_ = visible_; }
  void Show(const Rect& area) override {
    ++shows;
    visible_.Blit(area.x, area.y, canvas_, area);
    if (on_show) on_show(visible_, area);
  }
  int64_t NowNanoseconds() override { return now += cost_; }
  void WaitUntil(int64_t due) override {
    ++waits;
    // Everything drawn before a wait is on screen while it lasts.
    if (!(visible_ == canvas_)) ++stale_waits;
    now = due;
  }

  const Bitmap24& Visible() const { return visible_; }
  std::function<void(const Bitmap24& visible, const Rect& area)> on_show;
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

// The fake loads its canvas by assignment, so after LoadShown the canvas shares its pixels
// with the visible picture and the caller's copy of the old screen, and its earlier pixels
// are gone: the run draws on pixels of the canvas's own, and leaves the caller's copy alone.
TEST(RunTransitionPlan, DrawsOnTheCanvasAsLoaded) {
  RunnerScene s;
  const Bitmap24 old_screen = s.win.Screen(&s.old_picture);
  for (int effect : {7, 14, 24}) {
    TransitionPlan plan = s.Plan(effect, 5);
    FakeWindow window(old_screen, 0);
    RunTransitionPlan(plan, window, window);
    EXPECT_TRUE(window.Visible() == s.win.Screen(&s.new_picture)) << effect;
    EXPECT_TRUE(old_screen == s.win.Screen(&s.old_picture)) << effect;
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

// Plain old and new pictures over a two-colour background, every channel of every colour at
// 40 or more: a pixel that no operation drew (the canvas's black) cannot pass for any of them.
const Rgb kOldColour{230, 40, 40};
const Rgb kNewColour{40, 230, 40};
const Rgb kTileColours[] = {{128, 128, 150}, {96, 96, 110}};

// A shown pixel is one of the pictures or the background, or a blend of two of them.
bool IsMixOfKnownColours(Rgb p) {
  const Rgb known[] = {kOldColour, kNewColour, kTileColours[0], kTileColours[1]};
  auto within = [](uint8_t v, uint8_t a, uint8_t b) { return std::min(a, b) <= v && v <= std::max(a, b); };
  for (const Rgb& a : known)
    for (const Rgb& b : known)
      if (within(p.r, a.r, b.r) && within(p.g, a.g, b.g) && within(p.b, a.b, b.b)) return true;
  return false;
}

struct FrameSize {
  int client_w, client_h, old_w, old_h, new_w, new_h;
};

// Equal pictures filling the window (the reported 200 x 100 case), a new picture smaller
// than the old one, a larger one, and odd sizes that place the frames off-centre.
const FrameSize kFrameSizes[] = {
    {200, 100, 200, 100, 200, 100},
    {90, 70, 70, 56, 40, 30},
    {90, 70, 40, 30, 70, 56},
    {61, 47, 45, 31, 38, 44},
};

// What the window shows during the whole change, frame by frame: every effect, at several
// speeds and frame sizes, in both phases, run as the window executor runs it.
TEST(RunTransitionPlan, EveryFrameShowsOnlyTheOldPictureTheNewPictureOrTheBackground) {
  for (const FrameSize& size : kFrameSizes) {
    Bitmap24 tile(2, 2);
    tile.Fill(kTileColours[0]);
    tile.SetPixel(1, 0, kTileColours[1]);
    tile.SetPixel(0, 1, kTileColours[1]);
    Window win{size.client_w, size.client_h, size.client_w + 20, size.client_h + 10, tile};
    const Bitmap24 old_picture = PlainPicture(size.old_w, size.old_h, kOldColour);
    const Bitmap24 new_picture = PlainPicture(size.new_w, size.new_h, kNewColour);
    for (int effect = kFirstEffect; effect <= kLastEffect; ++effect) {
      for (int speed : {1, 3, 5, 10}) {
        std::ostringstream where;
        where << "effect " << effect << " speed " << speed << " client " << size.client_w << "x" << size.client_h;
        int bad_frames = 0;
        std::string first_bad;
        auto check = [&](const Bitmap24& visible, const Rect& area) {
          const Rect r = ClipRect(area, visible.Width(), visible.Height());
          for (int y = r.y; y < r.Bottom(); ++y)
            for (int x = r.x; x < r.Right(); ++x)
              if (!IsMixOfKnownColours(visible.Pixel(x, y))) {
                if (bad_frames++ == 0) first_bad = "pixel " + std::to_string(x) + "," + std::to_string(y);
                return;
              }
        };
        FakeWindow out(win.Screen(&old_picture), 0);
        out.on_show = check;
        RunTransitionPlan(PlanOutPhase(effect, win.Scene(old_picture, speed)), out, out);
        const Bitmap24* snapshot = EffectTakesSnapshot(effect) ? &old_picture : nullptr;
        FakeWindow in(out.Visible(), 0);
        in.on_show = check;
        RunTransitionPlan(PlanInPhase(effect, win.Scene(new_picture, speed, snapshot)), in, in);
        EXPECT_EQ(bad_frames, 0) << where.str() << ": first at " << first_bad;
        EXPECT_EQ(in.Visible().Pixel(size.client_w / 2, size.client_h / 2), kNewColour) << where.str();
      }
    }
  }
}

}  // namespace
}  // namespace px
