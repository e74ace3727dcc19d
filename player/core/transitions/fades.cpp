/*
 * Builds the fade plans from two sources of equal size, passing the target as FadeLoop's `first`.
 * FadeLoop blends through the weights of FadeWeights inside the loop bracket and closes with a
 * plain copy of the target outside it, so a cut-short fade still ends on the target. The scene's
 * speed is clamped before any weight is derived.
 */
#include "player/core/transitions/fades.h"

#include "player/core/transitions/composed_frames.h"
#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/plan_builder.h"

namespace px {
namespace {

// The fade loop shared by the three fades: from `second` to `first`, drawn at (x, y).
void FadeLoop(PlanBuilder& b, int speed, uint8_t first, uint8_t second, int x, int y) {
  const Bitmap24& f = b.Source(first);
  const Rect whole{0, 0, f.Width(), f.Height()};
  const std::vector<int> weights = FadeWeights(speed);
  b.BeginLoop();
  // The last weight, 256, is never blended. Speed 64 gives weights 0, 64, 128, 192, 256: four
  // blend frames, then the copy; weight 0 shows `second` exactly.
  for (size_t i = 0; i + 1 < weights.size(); ++i) {
    b.Blend(first, second, weights[i], whole, x, y);
    b.EndFrame();
  }
  b.EndLoop();
  // A blend of 255 / 256 would leave every channel up to one level short of the picture.
  b.Copy(first, whole, x, y);
  b.EndFrame();
}

TransitionScene Clamped(const TransitionScene& scene) {
  TransitionScene s = scene;
  s.speed = ClampEffectSpeed(scene.speed);
  return s;
}

}  // namespace

std::vector<int> FadeWeights(int speed) {
  const int s = ClampEffectSpeed(speed);
  std::vector<int> weights;
  // This gives 255 / s + 1 multiples of s, the top one at most 255: speed 200 gives 0, 200, then
  // 256; speed 1 gives 0 to 255, then 256.
  for (int i = 0; i <= 255 / s; ++i) weights.push_back(i * s);
  weights.push_back(256);
  return weights;
}

TransitionPlan PlanFadeOutToBackground(const TransitionScene& in) {
  const TransitionScene scene = Clamped(in);
  PlanBuilder b(scene.client_width, scene.client_height);
  if (scene.displayed && !scene.displayed->Empty()) {
    const Bitmap24& shown = *scene.displayed;
    // Fading out, the background is the target and the picture the starting frame;
    // PlanFadeInFromBackground swaps the two.
    uint8_t background = b.AddSource(BackgroundFrame(shown.Width(), shown.Height(), scene.tile, scene.x0, scene.y0));
    uint8_t picture = b.AddSource(shown);
    FadeLoop(b, scene.speed, background, picture, scene.x0, scene.y0);
  }
  return b.Finish();
}

TransitionPlan PlanFadeInFromBackground(const TransitionScene& in) {
  const TransitionScene scene = Clamped(in);
  PlanBuilder b(scene.client_width, scene.client_height);
  if (scene.displayed && !scene.displayed->Empty()) {
    const Bitmap24& shown = *scene.displayed;
    uint8_t picture = b.AddSource(shown);
    uint8_t background = b.AddSource(BackgroundFrame(shown.Width(), shown.Height(), scene.tile, scene.x0, scene.y0));
    FadeLoop(b, scene.speed, picture, background, scene.x0, scene.y0);
  }
  return b.Finish();
}

TransitionPlan PlanCrossFade(const TransitionScene& in, const Bitmap24& old_picture) {
  const TransitionScene scene = Clamped(in);
  PlanBuilder b(scene.client_width, scene.client_height);
  ComposedFrames frames;
  if (ComposeFrames(scene, old_picture, &frames)) {
    if (scene.tile) b.SetTile(*scene.tile);
    // Drawn once, before FadeLoop opens its loop bracket, so a cut-short cross-fade keeps it.
    if (frames.new_is_smaller) b.BackgroundAround(frames.place);
    uint8_t old_frame = b.AddSource(std::move(frames.old_frame));
    uint8_t new_frame = b.AddSource(std::move(frames.new_frame));
    FadeLoop(b, scene.speed, new_frame, old_frame, frames.place.x, frames.place.y);
  }
  return b.Finish();
}

}  // namespace px
