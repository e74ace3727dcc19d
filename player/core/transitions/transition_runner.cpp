#include "player/core/transitions/transition_runner.h"

#include <algorithm>
#include <vector>

namespace px {
namespace {

// The parts of the canvas changed since they were last shown. Neighbouring parts are joined
// when that adds few pixels, since every Show costs a call into the window system.
class ChangedAreas {
 public:
  void Add(const Rect& r) {
    if (r.Empty()) return;
    for (Rect& a : areas_) {
      Rect u = Union(a, r);
      if (Area(u) <= Area(a) + Area(r) + kJoinSlackPixels) {
        a = u;
        return;
      }
    }
    if (areas_.size() == kMaxAreas) {
      Rect all = r;
      for (const Rect& a : areas_) all = Union(all, a);
      areas_.assign(1, all);
      return;
    }
    areas_.push_back(r);
  }

  void ShowOn(TransitionSurface& surface) {
    for (const Rect& a : areas_) surface.Show(a);
    areas_.clear();
  }

  bool Empty() const { return areas_.empty(); }

 private:
  static constexpr int64_t kJoinSlackPixels = 16384;
  static constexpr size_t kMaxAreas = 64;

  static int64_t Area(const Rect& r) { return int64_t(r.w) * r.h; }
  static Rect Union(const Rect& a, const Rect& b) {
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return Rect{x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
  }

  std::vector<Rect> areas_;
};

}  // namespace

void RunTransitionPlan(const TransitionPlan& plan, TransitionSurface& surface, TransitionClock& clock,
                       const std::function<bool()>& abort) {
  // Loading may give the surface other pixels (a bitmap canvas is assigned the shown
  // picture): the view is taken from what the load left.
  surface.LoadShown();
  const PixelView canvas = surface.Canvas();
  ChangedAreas changed;
  const int64_t start = clock.NowNanoseconds();
  int64_t due = start;
  int64_t last_shown = start;
  const std::vector<TransitionOp>& ops = plan.ops;
  const bool paced_by_waits = plan.PacedByWaits();
  const int64_t frame_nanoseconds = paced_by_waits ? 0 : UnpacedFrameNanoseconds(plan.FrameCount());
  for (size_t i = 0; i < ops.size(); ++i) {
    if (abort && i >= plan.loop.begin && i < plan.loop.end && abort()) {
      i = plan.loop.end;
      if (i >= ops.size()) break;
    }
    const TransitionOp& op = ops[i];
    if (op.kind == TransitionOpKind::kWait) {
      due += WaitNanoseconds(op.rounds);
      const int64_t now = clock.NowNanoseconds();
      // Behind schedule the frames between waits are shown together, not one by one.
      if (!changed.Empty() && (due > now || now - last_shown >= kLaggingShowIntervalNanoseconds)) {
        changed.ShowOn(surface);
        last_shown = now;
      }
      if (due > now) clock.WaitUntil(due);
      continue;
    }
    ApplyTransitionOp(plan, op, canvas);
    changed.Add(ClipRect(op.area, canvas.width, canvas.height));
    if (op.frame_end) {
      changed.ShowOn(surface);
      last_shown = clock.NowNanoseconds();
      if (!paced_by_waits && i + 1 < ops.size()) {
        due += frame_nanoseconds;
        if (due > last_shown) clock.WaitUntil(due);
      }
    }
  }
  changed.ShowOn(surface);
}

}  // namespace px
