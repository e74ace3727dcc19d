// The two phases of a picture change for each effect: what the out-phase does to the old
// picture and how the in-phase brings in the new one.
#pragma once

#include "player/core/transitions/transition_plan.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

// Out-phase of `effect` (a result of SelectEffect) on the picture still shown. Empty for the
// effects that only keep a snapshot (EffectTakesSnapshot) and for kNoEffect.
TransitionPlan PlanOutPhase(int effect, const TransitionScene& scene);

// In-phase of `effect` with the new picture as scene.displayed at (x0, y0). Every plan ends
// with the new picture over the background on the canvas: kNoEffect, an unknown number and
// an effect that needs a snapshot but has none (scene.snapshot null or empty) draw it plainly.
TransitionPlan PlanInPhase(int effect, const TransitionScene& scene, const EffectVariant& variant = {});

// The new picture at (x0, y0) with the background around it, without a transition.
TransitionPlan PlanShowPicture(const TransitionScene& scene);

}  // namespace px
