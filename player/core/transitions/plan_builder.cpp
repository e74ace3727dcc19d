/*
 * Accumulates one TransitionPlan. AddSource returns the index that the drawing calls name. Each
 * drawing call clips its rectangle and drops an op that ends up empty. EndFrame flags the op that
 * closes a frame, and BeginLoop/EndLoop record the skippable range as op indices. Finish moves the
 * plan out, so the builder holds nothing usable afterwards.
 */
#include "player/core/transitions/plan_builder.h"

#include <utility>

namespace px {

PlanBuilder::PlanBuilder(int canvas_width, int canvas_height) {
  plan_.canvas_width = canvas_width > 0 ? canvas_width : 0;
  plan_.canvas_height = canvas_height > 0 ? canvas_height : 0;
}

uint8_t PlanBuilder::AddSource(Bitmap24 bitmap) {
  plan_.sources.push_back(std::move(bitmap));
  return uint8_t(plan_.sources.size() - 1);
}

bool PlanBuilder::Place(int w, int h, Rect part, int x, int y, TransitionOp* op) const {
  Rect s = ClipRect(part, w, h);
  if (s.Empty()) return false;
  // Example: part {0, 0, 100, 50} of a 100 x 50 source at x = -30: s stays whole, the canvas clip
  // gives area {0, y, 70, 50} and src_x = 30, dropping the left 30 columns.
  x += s.x - part.x;
  y += s.y - part.y;
  Rect a = ClipRect(Rect{x, y, s.w, s.h}, plan_.canvas_width, plan_.canvas_height);
  if (a.Empty()) return false;
  op->area = a;
  op->src_x = s.x + (a.x - x);
  op->src_y = s.y + (a.y - y);
  return true;
}

void PlanBuilder::Copy(uint8_t source, Rect part, int x, int y) {
  TransitionOp op;
  op.kind = TransitionOpKind::kCopy;
  op.first = source;
  const Bitmap24& b = Source(source);
  if (Place(b.Width(), b.Height(), part, x, y, &op)) Push(op);
}

void PlanBuilder::Blend(uint8_t first, uint8_t second, int weight, Rect part, int x, int y) {
  TransitionOp op;
  op.kind = TransitionOpKind::kBlend;
  op.first = first;
  op.second = second;
  op.weight = weight;
  const Bitmap24& b = Source(first);
  if (Place(b.Width(), b.Height(), part, x, y, &op)) Push(op);
}

void PlanBuilder::Average(uint8_t first, uint8_t second, Rect part, int x, int y) {
  TransitionOp op;
  op.kind = TransitionOpKind::kAverage;
  op.first = first;
  op.second = second;
  const Bitmap24& b = Source(first);
  if (Place(b.Width(), b.Height(), part, x, y, &op)) Push(op);
}

void PlanBuilder::Scale(uint8_t source, Rect target, Rect clip) {
  if (target.Empty() || Source(source).Empty()) return;
  TransitionOp op;
  op.kind = TransitionOpKind::kScale;
  op.first = source;
  op.target = target;
  // The target is shifted into the clip's own space to be cut to it, then shifted back and cut to
  // the canvas; op.target keeps the whole rectangle so the scaling maps against its full size.
  Rect a = ClipRect(Rect{target.x - clip.x, target.y - clip.y, target.w, target.h}, clip.w, clip.h);
  a = ClipRect(Rect{a.x + clip.x, a.y + clip.y, a.w, a.h}, plan_.canvas_width, plan_.canvas_height);
  if (a.Empty()) return;
  op.area = a;
  Push(op);
}

void PlanBuilder::BackgroundAround(Rect keep) {
  const int cw = plan_.canvas_width, ch = plan_.canvas_height;
  Rect k = ClipRect(keep, cw, ch);
  TransitionOp op;
  op.kind = TransitionOpKind::kBackground;
  auto strip = [&](Rect r) {
    op.area = ClipRect(r, cw, ch);
    if (!op.area.Empty()) Push(op);
  };
  if (k.Empty()) {
    strip(Rect{0, 0, cw, ch});
    return;
  }
  // Above and below span the full width, left and right only the kept rows, so the four strips
  // never overlap.
  strip(Rect{0, 0, cw, k.y});                           // above
  strip(Rect{0, k.y, k.x, k.h});                        // left
  strip(Rect{k.Right(), k.y, cw - k.Right(), k.h});     // right
  strip(Rect{0, k.Bottom(), cw, ch - k.Bottom()});      // below
}

void PlanBuilder::Wait(int64_t rounds) {
  if (rounds <= 0) return;
  TransitionOp op;
  op.kind = TransitionOpKind::kWait;
  op.rounds = rounds;
  Push(op);
}

void PlanBuilder::EndFrame() {
  // A frame whose ops were all clipped away re-flags the previous op, so it adds no frame to
  // FrameCount.
  if (!plan_.ops.empty() && plan_.ops.back().kind != TransitionOpKind::kWait) plan_.ops.back().frame_end = true;
}

TransitionPlan PlanBuilder::Finish() {
  if (plan_.loop.end < plan_.loop.begin) plan_.loop.end = plan_.loop.begin;
  EndFrame();
  return std::move(plan_);
}

}  // namespace px
