/*
 * Dispatches an effect number to its plan generator. Only effects 1 and 3 to 6 draw in the
 * out-phase. The in-phase falls back to PlanShowPicture whenever it has no generator or no old
 * picture to start from.
 */
#include "player/core/transitions/transition_phases.h"

#include "player/core/transitions/effect_patterns.h"
#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/fades.h"
#include "player/core/transitions/plan_builder.h"
#include "player/core/transitions/slide_moves.h"

namespace px {
namespace {

bool IsMove(int effect) { return effect >= 3 && effect <= 6; }

}  // namespace

TransitionPlan PlanOutPhase(int effect, const TransitionScene& scene) {
  if (effect == 1) return PlanFadeOutToBackground(scene);
  if (IsMove(effect)) return PlanSlideMove(effect, TransitionPhase::kOut, scene);
  // An empty plan that still carries the canvas size.
  return PlanBuilder(scene.client_width, scene.client_height).Finish();
}

TransitionPlan PlanInPhase(int effect, const TransitionScene& scene, const EffectVariant& variant) {
  if (effect == 1) return PlanFadeInFromBackground(scene);
  if (IsMove(effect)) return PlanSlideMove(effect, TransitionPhase::kIn, scene);
  // Without the old picture (a show restarted between the phases, an effect changed in
  // between) there is nothing to go from: show the new picture as it is.
  const bool has_old = scene.snapshot && !scene.snapshot->Empty();
  // kNoEffect and numbers outside 1 to 29 fail EffectTakesSnapshot and are drawn plainly.
  if (EffectTakesSnapshot(effect) && has_old) {
    if (effect == 2) return PlanCrossFade(scene, *scene.snapshot);
    // Effect 7 runs pattern 1, effect 29 pattern 23.
    return PlanPattern(PatternOfEffect(effect), scene, *scene.snapshot, variant);
  }
  return PlanShowPicture(scene);
}

TransitionPlan PlanShowPicture(const TransitionScene& scene) {
  PlanBuilder b(scene.client_width, scene.client_height);
  if (scene.tile) b.SetTile(*scene.tile);
  // With no picture the place stays zero-sized, so BackgroundAround tiles the whole canvas.
  Rect place{scene.x0, scene.y0, 0, 0};
  if (scene.displayed && !scene.displayed->Empty()) {
    const Bitmap24& shown = *scene.displayed;
    place.w = shown.Width();
    place.h = shown.Height();
    b.Copy(b.AddSource(shown), Rect{0, 0, place.w, place.h}, place.x, place.y);
  }
  b.BackgroundAround(place);
  return b.Finish();
}

}  // namespace px
