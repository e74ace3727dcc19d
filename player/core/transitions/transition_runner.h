// Runs a transition plan on a surface in real time: draws each operation on the surface's
// canvas, shows the changed parts, and paces the waits by a clock.
#pragma once

#include <cstdint>
#include <functional>

#include "player/core/transitions/transition_plan.h"

namespace px {

class TransitionSurface {
 public:
  virtual ~TransitionSurface() = default;
  // Fills the canvas with what the window shows now. The runner calls it first of all:
  // changed parts are joined before they are shown, so a shown rectangle can hold pixels
  // no operation has drawn, and those must keep what the window showed.
  virtual void LoadShown() = 0;
  // The canvas the operations draw on: the plan's canvas size, client coordinates. Asked
  // for once, after LoadShown; the view must stay valid to the end of the run.
  virtual PixelView Canvas() = 0;
  // Makes a part of the canvas visible (the window executor copies it to the window).
  virtual void Show(const Rect& area) = 0;
};

class TransitionClock {
 public:
  virtual ~TransitionClock() = default;
  virtual int64_t NowNanoseconds() = 0;
  // Returns at `due` (in NowNanoseconds terms) or soon after.
  virtual void WaitUntil(int64_t due) = 0;
};

// While drawing lags behind the waits, changes are still shown at least this often.
constexpr int64_t kLaggingShowIntervalNanoseconds = 10'000'000;

// Runs the plan on a canvas loaded with what the window shows. Each wait ends at a due time counted from the start of the plan, so drawing
// time is taken out of the waits and a transition lasts its wait budget whenever drawing
// keeps up. What was drawn is shown at the end of each frame and before each wait. `abort` is
// asked before each operation of the plan's loop; once it answers true the rest of the loop
// is skipped and the closing operations run.
void RunTransitionPlan(const TransitionPlan& plan, TransitionSurface& surface, TransitionClock& clock,
                       const std::function<bool()>& abort = {});

}  // namespace px
