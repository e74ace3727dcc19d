// For every effect at 1024 x 768: the time spent building its plans and drawing their
// operations on a canvas, waits excluded, as a ratio to the time the effect is meant to
// last (its waits, or the pace of its frames for effects without waits). A ratio below 1
// means drawing never holds a transition up.
//
//   bench_transitions [speed ...]     (default: 1 5 10)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/transition_phases.h"
#include "player/core/transitions/transition_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

px::Bitmap24 Picture(int w, int h, uint32_t seed) {
  px::Bitmap24 b(w, h);
  uint32_t v = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      v = v * 1664525u + 1013904223u;
      b.SetPixel(x, y, px::Rgb{uint8_t(x + (v >> 28)), uint8_t(y + (v >> 29)), uint8_t(v >> 24)});
    }
  return b;
}

// Draws on a canvas and never waits: what remains is the drawing.
class CanvasOnly : public px::TransitionSurface, public px::TransitionClock {
 public:
  explicit CanvasOnly(px::Bitmap24& canvas) : canvas_(canvas) {}
  px::PixelView Canvas() override { return px::ViewOf(canvas_); }
  void LoadShown() override {}
  void Show(const px::Rect&) override { ++shows; }
  int64_t NowNanoseconds() override { return 0; }
  void WaitUntil(int64_t) override {}
  int64_t shows = 0;

 private:
  px::Bitmap24& canvas_;
};

size_t Frames(const px::TransitionPlan& plan) {
  size_t n = 0;
  for (const px::TransitionOp& op : plan.ops) n += op.frame_end || op.kind == px::TransitionOpKind::kWait;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> speeds;
  for (int i = 1; i < argc; ++i) speeds.push_back(std::atoi(argv[i]));
  if (speeds.empty()) speeds = {1, 5, 10};

  const int cw = 1024, ch = 768;
  const px::Bitmap24 tile = Picture(64, 48, 1);
  // A landscape picture followed by a portrait one: frames of the full 1024 x 768.
  const px::Bitmap24 old_picture = Picture(1024, 683, 2);
  const px::Bitmap24 new_picture = Picture(576, 768, 3);
  px::Bitmap24 canvas(cw, ch);

  auto scene = [&](const px::Bitmap24& shown, int speed, const px::Bitmap24* snapshot) {
    px::TransitionScene s;
    s.client_width = cw;
    s.client_height = ch;
    s.screen_width = cw;
    s.screen_height = ch;
    s.tile = &tile;
    s.displayed = &shown;
    s.x0 = (cw - shown.Width()) / 2;
    s.y0 = (ch - shown.Height()) / 2;
    s.snapshot = snapshot;
    s.speed = speed;
    return s;
  };

  std::printf("wait round: %lld ns; drawing on a %dx%d canvas, old %dx%d, new %dx%d\n",
              static_cast<long long>(px::kWaitRoundNanoseconds), cw, ch, old_picture.Width(), old_picture.Height(),
              new_picture.Width(), new_picture.Height());
  for (int speed : speeds) {
    std::printf("\nspeed %d\n%-3s %-34s %8s %7s %8s %10s %8s %s\n", speed, "fx", "name", "ops", "frames", "shows",
                "budget ms", "draw ms", "draw/budget");
    for (int effect = px::kFirstEffect; effect <= px::kLastEffect; ++effect) {
      const auto start = Clock::now();
      px::TransitionPlan out = px::PlanOutPhase(effect, scene(old_picture, speed, nullptr));
      CanvasOnly target(canvas);
      px::RunTransitionPlan(out, target, target);
      const px::Bitmap24* snapshot = px::EffectTakesSnapshot(effect) ? &old_picture : nullptr;
      px::TransitionPlan in = px::PlanInPhase(effect, scene(new_picture, speed, snapshot));
      px::RunTransitionPlan(in, target, target);
      const double draw_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double budget_ms = double(out.DurationNanoseconds() + in.DurationNanoseconds()) / 1e6;
      const size_t frames = Frames(out) + Frames(in);
      std::printf("%-3d %-34s %8zu %7zu %8lld %10.1f %8.1f %8.3f%s\n", effect, px::EffectStyleName(effect),
                  out.ops.size() + in.ops.size(), frames, static_cast<long long>(target.shows), budget_ms, draw_ms,
                  budget_ms > 0 ? draw_ms / budget_ms : 0.0, out.PacedByWaits() || in.PacedByWaits() ? "" : "  (frame-paced)");
    }
  }
  return 0;
}
