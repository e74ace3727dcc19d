// Effect styles: their numbers and names, which effect a picture change runs, and the speed
// the transitions may use.
#pragma once

#include <random>

namespace px {

constexpr int kEffectPerPicture = -1;  // each picture brings its own style
constexpr int kEffectRandom = 0;
constexpr int kFirstEffect = 1;
constexpr int kLastEffect = 29;
constexpr int kNoEffect = 0;           // result of SelectEffect: change without a transition

// Picks the effect of one picture change; both phases of the change use the result.
// effect_style is the style in force, previous_picture_style the style stored with the
// picture being left. Returns 1 .. 29, or kNoEffect when the style names no effect.
int SelectEffect(int effect_style, int previous_picture_style, std::mt19937& random);

// True for the effects whose out-phase keeps a copy of the old picture for the in-phase.
bool EffectTakesSnapshot(int effect);

// The speed the transitions run with: values below 1 become 1, so that no step is zero and
// nothing divides by zero; very large values are bounded so that steps stay in range.
int ClampEffectSpeed(int speed);

// The name shown in the effect lists for styles 0 .. 29; nullptr for other numbers.
const char* EffectStyleName(int style);

}  // namespace px
