/*
 * Turns the effect style in force into the effect that one picture change runs, names styles 0 to
 * 29 for the effect lists, and bounds the transition speed. SelectEffect resolves a per-picture
 * style through the style stored with the picture being left. It resolves a random style through
 * the caller's generator, so repeated changes advance one shared random sequence.
 */
#include "player/core/transitions/effect_selection.h"

#include <algorithm>

namespace px {
namespace {

// Indexed by style number: entry 0 names the random style, entries 1 to 29 the effects.
constexpr const char* kNames[] = {
    "Random",
    "Fade-in / fade-out",
    "Fade-in",
    "Left Move",
    "Bottom Move",
    "Right Move",
    "Top Move",
    "Window shade(transverse)",
    "Window shade(lengthways)",
    "Window shade",
    "Taper(left)",
    "Taper(right)",
    "Taper(center)",
    "Blowup",
    "Curtain off(horizontal)",
    "Curtain-up(horizontal)",
    "Fade-in / taper(left)",
    "Fade-in / taper(right)",
    "Twice(left)",
    "Twice(right)",
    "Curtain off / Taper(horizontal)",
    "Curtain-up / Taper(horizontal)",
    "Curtain off / Taper(vertical)",
    "Curtain-up / Taper(vertical)",
    "Fade-in / taper(upside)",
    "Fade-in / taper(downside)",
    "Taper(upside)",
    "Taper(downside)",
    "Curtain off(vertical)",
    "Curtain-up(vertical)",
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kLastEffect + 1, "one name per style 0 .. 29");

// Above this the fades are a single frame and the moves leave the screen in one step anyway;
// the bound keeps 5 * speed and the wipe positions far from overflow.
constexpr int kMaxSpeed = 255;

bool IsEffect(int v) { return v >= kFirstEffect && v <= kLastEffect; }

}  // namespace

int SelectEffect(int effect_style, int previous_picture_style, std::mt19937& random) {
  // A stored style of 0 or -1 is not resolved further: it gives kNoEffect, not a random draw.
  if (effect_style == kEffectPerPicture) return IsEffect(previous_picture_style) ? previous_picture_style : kNoEffect;
  if (effect_style == kEffectRandom) return std::uniform_int_distribution<int>(kFirstEffect, kLastEffect)(random);
  return IsEffect(effect_style) ? effect_style : kNoEffect;
}

bool EffectTakesSnapshot(int effect) { return effect == 2 || (effect >= 7 && effect <= kLastEffect); }

int ClampEffectSpeed(int speed) { return std::clamp(speed, 1, kMaxSpeed); }

const char* EffectStyleName(int style) { return style >= 0 && style <= kLastEffect ? kNames[style] : nullptr; }

}  // namespace px
