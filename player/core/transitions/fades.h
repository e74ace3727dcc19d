// Effects 1 and 2: the picture fading into the background and out of it, and the cross-fade
// from the old picture to the new one.
#pragma once

#include <vector>

#include "imaging/bitmap24.h"
#include "player/core/transitions/transition_plan.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

// Blend weights of the frames of one fade: 0, s, 2s, ... up to 255 / s steps, then 256 for
// the closing frame, which shows the target exactly.
std::vector<int> FadeWeights(int speed);

// Out-phase of effect 1: the displayed picture turns into the background where it stands.
TransitionPlan PlanFadeOutToBackground(const TransitionScene& scene);

// In-phase of effect 1: the background at the new picture's place turns into the picture.
TransitionPlan PlanFadeInFromBackground(const TransitionScene& scene);

// In-phase of effect 2: from `old_picture` to the displayed picture, in frames of the larger
// size centred in the window.
TransitionPlan PlanCrossFade(const TransitionScene& scene, const Bitmap24& old_picture);

}  // namespace px
