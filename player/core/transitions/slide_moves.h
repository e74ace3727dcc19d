// Effects 3 to 6: the old picture slides out of the window, the new one slides in, 5 pixels
// per frame and per speed step, starting or stopping at the screen's edges.
#pragma once

#include <vector>

#include "player/core/transitions/transition_plan.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

// The positions along the direction of movement (x for effects 3 and 5, y for 4 and 6) of
// every frame of one phase, the closing frame included.
std::vector<int> MovePositions(int effect, TransitionPhase phase, const TransitionScene& scene);

// One phase of effects 3 to 6: each frame draws the displayed picture at its position and the
// background around it. Empty for other effects or an empty picture.
TransitionPlan PlanSlideMove(int effect, TransitionPhase phase, const TransitionScene& scene);

}  // namespace px
