// Effects 7 to 29: the old and the new picture composed into two frames of equal size, and
// one of 23 frame-by-frame patterns (blinds, squares, wipes, curtains, soft edges, a centred
// growth and a blow-up) drawing strips, bands, squares or blended lines of them.
#pragma once

#include "imaging/bitmap24.h"
#include "player/core/transitions/transition_plan.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

constexpr int kFirstPattern = 1;
constexpr int kLastPattern = 23;

// Pattern of effect e (7 .. 29) is e - 6.
inline int PatternOfEffect(int effect) { return effect - 6; }

// The stride of the soft edges: 4 from speed 5 upwards, else 1.
int SoftStride(int speed);

// In-phase of effects 7 to 29: runs `pattern` from `old_picture` to the displayed picture
// and ends with the whole new frame drawn. Empty for an unknown pattern or two empty pictures.
TransitionPlan PlanPattern(int pattern, const TransitionScene& scene, const Bitmap24& old_picture,
                           const EffectVariant& variant = {});

}  // namespace px
