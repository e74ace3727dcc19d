/*
 * Plans the slide moves. PathOf lists, per effect and phase, the positions along one axis at a
 * step of 5 times the clamped speed. PlanSlideMove draws the picture at each position with the
 * background tiled around it, which also clears where the picture stood in the frame before. A
 * closing frame, when the path has one, is placed after the loop's end so a cut-short move still
 * lands there.
 */
#include "player/core/transitions/slide_moves.h"

#include "player/core/transitions/effect_selection.h"
#include "player/core/transitions/plan_builder.h"

namespace px {
namespace {

struct MovePath {
  std::vector<int> positions;  // the loop's frames, then the closing frame if there is one
  bool closing = false;
  bool horizontal = true;
};

MovePath PathOf(int effect, TransitionPhase phase, const TransitionScene& scene) {
  MovePath p;
  const int d = 5 * ClampEffectSpeed(scene.speed);
  const int w = scene.displayed ? scene.displayed->Width() : 0;
  const int h = scene.displayed ? scene.displayed->Height() : 0;
  const int sw = scene.screen_width, sh = scene.screen_height;
  const int x0 = scene.x0, y0 = scene.y0;
  const bool in = phase == TransitionPhase::kIn;
  std::vector<int>& v = p.positions;
  auto closing_at = [&](int at) {
    v.push_back(at);
    p.closing = true;
  };
  switch (effect) {
    case 3:  // out to the left; in from the screen's right edge
      if (!in) {
        int x = x0;
        // Example: x0 = 100, w = 200, d = 50 gives 100, 50, 0, ..., -200, then the closing frame
        // at -250.
        for (; x >= -w; x -= d) v.push_back(x);
        closing_at(x);  // wholly outside: clears the last visible columns
      } else {
        // If x0 lies past sw, the loop is empty and only the closing frame at x0 remains.
        for (int x = sw; x >= x0; x -= d) v.push_back(x);
        closing_at(x0);
      }
      break;
    case 4:  // out downwards; in from above
      p.horizontal = false;
      if (!in) {
        for (int y = y0; y <= sh; y += d) v.push_back(y);
      } else {
        for (int y = -h; y <= y0; y += d) v.push_back(y);
        closing_at(y0);
      }
      break;
    case 5:  // out to the right; in from the left
      if (!in) {
        // With x0 at most sw, the last position lies in [sw, sw + d), at or beyond the screen's
        // right edge, and no closing frame follows; effect 6 out ends likewise in (-h - d, -h].
        for (int x = x0; x < sw + d; x += d) v.push_back(x);
      } else {
        for (int x = -w; x <= x0; x += d) v.push_back(x);
        closing_at(x0);
      }
      break;
    case 6:  // out upwards; in from the screen's bottom edge
      p.horizontal = false;
      if (!in) {
        for (int y = y0; y > -h - d; y -= d) v.push_back(y);
      } else {
        for (int y = sh; y >= y0; y -= d) v.push_back(y);
        closing_at(y0);
      }
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

std::vector<int> MovePositions(int effect, TransitionPhase phase, const TransitionScene& scene) {
  return PathOf(effect, phase, scene).positions;
}

TransitionPlan PlanSlideMove(int effect, TransitionPhase phase, const TransitionScene& scene) {
  PlanBuilder b(scene.client_width, scene.client_height);
  if (!scene.displayed || scene.displayed->Empty()) return b.Finish();
  const MovePath path = PathOf(effect, phase, scene);
  const Bitmap24& shown = *scene.displayed;
  const Rect whole{0, 0, shown.Width(), shown.Height()};
  uint8_t picture = b.AddSource(shown);
  if (scene.tile) b.SetTile(*scene.tile);
  b.BeginLoop();
  for (size_t i = 0; i < path.positions.size(); ++i) {
    // The loop ends just before the closing frame, so only the frames leading up to it are
    // skipped.
    if (path.closing && i + 1 == path.positions.size()) b.EndLoop();
    const int x = path.horizontal ? path.positions[i] : scene.x0;
    const int y = path.horizontal ? scene.y0 : path.positions[i];
    b.Copy(picture, whole, x, y);
    b.BackgroundAround(Rect{x, y, whole.w, whole.h});
    b.EndFrame();
  }
  if (!path.closing) b.EndLoop();
  return b.Finish();
}

}  // namespace px
