// Plays transition plans on a window.
#pragma once

#include <windows.h>

#include <functional>

#include "player/core/transitions/transition_plan.h"

namespace px {

// Draws the plan on the window's DC in client coordinates and returns when it has ended.
// The operations draw on a DIB section of the plan's canvas size; each part they change is
// copied to the window at the end of its frame or before the next wait, and the waits are
// timed by the performance counter. No messages are processed meanwhile, so the window's
// paint handling does not run while a transition plays. `abort` is asked during the plan's
// loop (the screensaver's cut-short flag); once it answers true the loop is skipped and the
// closing frame still drawn. False when no canvas could be made and nothing was drawn (the
// caller then lets the window repaint).
bool PlayTransition(HDC window_dc, const TransitionPlan& plan, const std::function<bool()>& abort = {});

}  // namespace px
