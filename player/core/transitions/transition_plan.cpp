/*
 * Carries out a plan's ops on a 24-bit canvas and derives the plan's timing. ApplyTransitionOp
 * looks an op's sources up by index and skips the op when an index is out of range. Each routine
 * clips the op's area again to the canvas and to its source, so ops stay inside both whatever
 * canvas they are applied to. A plan with any wait lasts its summed waits; otherwise its frames
 * are spread over a per-frame interval.
 */
#include "player/core/transitions/transition_plan.h"

#include <algorithm>
#include <cstring>

namespace px {
namespace {

// Three bytes per pixel, rows `stride` bytes apart; the size_t arithmetic keeps the offset out of
// int range limits.
uint8_t* PixelAt(PixelView v, int x, int y) { return v.bits + size_t(y) * v.stride + size_t(x) * 3; }

// The part of op.area that lies on the canvas and, read from (src_x, src_y) on, inside the
// w x h source. Returns false when nothing is left.
bool ClipToSource(const TransitionOp& op, PixelView canvas, int w, int h, Rect* area, int* sx, int* sy) {
  Rect a = ClipRect(op.area, canvas.width, canvas.height);
  // Move the source with the canvas clip, then clip against the source.
  int x = op.src_x + (a.x - op.area.x), y = op.src_y + (a.y - op.area.y);
  // Example: area {-10, 0, 50, 20}, src_x 0, a 30 x 20 source. The canvas clip gives a = {0, 0,
  // 40, 20} and x = 10, and the source clip gives s = {10, 0, 20, 20}. So 20 columns are drawn at
  // canvas x 0 from source x 10.
  Rect s = ClipRect(Rect{x, y, a.w, a.h}, w, h);
  if (a.Empty() || s.Empty()) return false;
  *area = Rect{a.x + (s.x - x), a.y + (s.y - y), s.w, s.h};
  *sx = s.x;
  *sy = s.y;
  return true;
}

void Copy(const Bitmap24& src, const TransitionOp& op, PixelView canvas) {
  Rect a;
  int sx, sy;
  if (!ClipToSource(op, canvas, src.Width(), src.Height(), &a, &sx, &sy)) return;
  for (int i = 0; i < a.h; ++i)
    std::memcpy(PixelAt(canvas, a.x, a.y + i), src.Row(sy + i) + size_t(sx) * 3, size_t(a.w) * 3);
}

// Both sources of a blend or an average have the same size (the generators build them so);
// a mismatch draws nothing rather than reading past the smaller one.
template <typename Mix>
void Combine(const Bitmap24& first, const Bitmap24& second, const TransitionOp& op, PixelView canvas, Mix mix) {
  if (first.Width() != second.Width() || first.Height() != second.Height()) return;
  Rect a;
  int sx, sy;
  if (!ClipToSource(op, canvas, first.Width(), first.Height(), &a, &sx, &sy)) return;
  const size_t n = size_t(a.w) * 3;
  for (int i = 0; i < a.h; ++i) {
    const uint8_t* p = first.Row(sy + i) + size_t(sx) * 3;
    const uint8_t* q = second.Row(sy + i) + size_t(sx) * 3;
    uint8_t* out = PixelAt(canvas, a.x, a.y + i);
    for (size_t c = 0; c < n; ++c) out[c] = mix(p[c], q[c]);
  }
}

void Scale(const Bitmap24& src, const TransitionOp& op, PixelView canvas) {
  const Rect t = op.target;
  Rect a = ClipRect(op.area, canvas.width, canvas.height);
  a = ClipRect(Rect{a.x - t.x, a.y - t.y, a.w, a.h}, t.w, t.h);  // relative to the target
  if (a.Empty() || t.Empty() || src.Empty()) return;
  std::vector<int> column(size_t(a.w));
  // Nearest neighbour: target column c reads source column c * srcW / t.w, computed in 64 bits. A
  // 100-wide source in a 200-wide target reads column 0 for c = 0 and 1, and column 99 for c =
  // 199.
  for (int x = 0; x < a.w; ++x) column[x] = int(int64_t(a.x + x) * src.Width() / t.w);
  for (int y = 0; y < a.h; ++y) {
    const uint8_t* in = src.Row(int(int64_t(a.y + y) * src.Height() / t.h));
    uint8_t* out = PixelAt(canvas, t.x + a.x, t.y + a.y + y);
    for (int x = 0; x < a.w; ++x) std::memcpy(out + size_t(x) * 3, in + size_t(column[x]) * 3, 3);
  }
}

void Background(const Bitmap24& tile, const TransitionOp& op, PixelView canvas) {
  Rect a = ClipRect(op.area, canvas.width, canvas.height);
  // An empty tile also keeps the % below from dividing by zero.
  if (a.Empty() || tile.Empty()) return;
  const int tw = tile.Width(), th = tile.Height();
  for (int y = a.y; y < a.Bottom(); ++y) {
    // The tile is anchored at the canvas origin, so separate strips line up. Each memcpy runs to
    // the tile's right edge: tw = 64 and x = 100 copy 28 pixels from tx = 36, then restart at tx =
    // 0.
    const uint8_t* in = tile.Row(y % th);
    uint8_t* out = PixelAt(canvas, a.x, y);
    int x = a.x;
    while (x < a.Right()) {
      int tx = x % tw;
      int n = std::min(tw - tx, a.Right() - x);
      std::memcpy(out, in + size_t(tx) * 3, size_t(n) * 3);
      out += size_t(n) * 3;
      x += n;
    }
  }
}

}  // namespace

int64_t UnpacedFrameNanoseconds(size_t frames) {
  if (frames == 0) return kUnpacedFrameNanoseconds;
  return std::clamp(kUnpacedPlanNanoseconds / int64_t(frames), kFastestUnpacedFrameNanoseconds,
                    kUnpacedFrameNanoseconds);
}

int64_t TransitionPlan::WaitBudgetNanoseconds() const {
  int64_t total = 0;
  for (const TransitionOp& op : ops)
    if (op.kind == TransitionOpKind::kWait) total += WaitNanoseconds(op.rounds);
  return total;
}

bool TransitionPlan::PacedByWaits() const {
  return std::any_of(ops.begin(), ops.end(), [](const TransitionOp& op) { return op.kind == TransitionOpKind::kWait; });
}

size_t TransitionPlan::FrameCount() const {
  return size_t(std::count_if(ops.begin(), ops.end(), [](const TransitionOp& op) { return op.frame_end; }));
}

int64_t TransitionPlan::DurationNanoseconds() const {
  if (PacedByWaits()) return WaitBudgetNanoseconds();
  const size_t frames = FrameCount();
  // Frames minus one intervals: 5 frames take 4, one frame takes none.
  return frames > 1 ? int64_t(frames - 1) * UnpacedFrameNanoseconds(frames) : 0;
}

void ApplyTransitionOp(const TransitionPlan& plan, const TransitionOp& op, PixelView canvas) {
  if (!canvas.bits) return;
  auto source = [&](uint8_t i) -> const Bitmap24* { return i < plan.sources.size() ? &plan.sources[i] : nullptr; };
  const Bitmap24* first = source(op.first);
  const Bitmap24* second = source(op.second);
  switch (op.kind) {
    case TransitionOpKind::kCopy:
      if (first) Copy(*first, op, canvas);
      break;
    case TransitionOpKind::kBlend:
      if (first && second) {
        // Weight 256 yields `first` exactly and 0 yields `second`; a = 200, b = 100, w = 128 gives
        // 150.
        const int w = std::clamp(op.weight, 0, 256);
        // (a * w + b * (256 - w)) / 256 equals b + floor(w * (a - b) / 256) without signed shifts.
        Combine(*first, *second, op, canvas,
                [w](uint8_t a, uint8_t b) { return uint8_t((a * w + b * (256 - w)) >> 8); });
      }
      break;
    case TransitionOpKind::kAverage:
      if (first && second)
        Combine(*first, *second, op, canvas, [](uint8_t a, uint8_t b) { return uint8_t((a >> 1) + (b >> 1)); });
      break;
    case TransitionOpKind::kScale:
      if (first) Scale(*first, op, canvas);
      break;
    case TransitionOpKind::kBackground:
      Background(plan.tile, op, canvas);
      break;
    case TransitionOpKind::kWait:
      break;
  }
}

}  // namespace px
