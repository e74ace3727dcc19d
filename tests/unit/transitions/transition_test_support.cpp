/*
 * Test helpers for transitions: plain and noise pictures, a Window that builds scenes and expected
 * screens from one client size, tile and picture position, and ApplyChecked, which runs plan ops
 * on a canvas while recording the first op that breaks a bound.
 */
#include "transition_test_support.h"

#include <algorithm>
#include <sstream>

namespace px::testing {
namespace {

// Edges count as inside; empty rects are rejected separately in ApplyChecked.
bool Inside(const Rect& r, const Rect& bounds) {
  return r.x >= bounds.x && r.y >= bounds.y && r.Right() <= bounds.Right() && r.Bottom() <= bounds.Bottom();
}

std::string Describe(size_t i, const TransitionOp& op, const char* what) {
  std::ostringstream s;
  s << "op " << i << " (kind " << int(op.kind) << ", area " << op.area.x << "," << op.area.y << " " << op.area.w
    << "x" << op.area.h << ") " << what;
  return s.str();
}

}  // namespace

// The same seed always yields the same picture. Each pixel advances a 32-bit multiply-add state,
// wrapping modulo 2^32, and takes its three highest bytes as red, green and blue.
Bitmap24 NoisePicture(int w, int h, uint32_t seed) {
  Bitmap24 b(w, h);
  uint32_t v = seed * 2654435761u + 12345u;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      v = v * 1664525u + 1013904223u;
      b.SetPixel(x, y, Rgb{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8)});
    }
  return b;
}

Bitmap24 PlainPicture(int w, int h, Rgb colour) {
  Bitmap24 b(w, h);
  b.Fill(colour);
  return b;
}

// The scene keeps pointers to tile and displayed, so both must outlive it.
TransitionScene Window::Scene(const Bitmap24& displayed, int speed, const Bitmap24* snapshot) const {
  TransitionScene s;
  s.client_width = client_w;
  s.client_height = client_h;
  s.screen_width = screen_w;
  s.screen_height = screen_h;
  s.tile = &tile;
  s.displayed = &displayed;
  s.x0 = X(displayed);
  s.y0 = Y(displayed);
  s.snapshot = snapshot;
  s.speed = speed;
  return s;
}

// Uses the same X and Y as Scene, so an expected screen matches a planned picture's place; a null
// picture gives the background alone.
Bitmap24 Window::Screen(const Bitmap24* picture) const {
  Bitmap24 screen(client_w, client_h);
  TileFill(screen, tile);
  if (picture) screen.Blit(X(*picture), Y(*picture), *picture);
  return screen;
}

// Runs ops from from to to, with to capped at the op count. Waits are not checked. Only the first
// error is kept, and the empty string means none.
std::string ApplyChecked(const TransitionPlan& plan, Bitmap24& canvas, const Rect* bounds, size_t from, size_t to) {
  std::string error;
  const Rect whole{0, 0, canvas.Width(), canvas.Height()};
  to = std::min(to, plan.ops.size());
  for (size_t i = from; i < to; ++i) {
    const TransitionOp& op = plan.ops[i];
    if (op.kind != TransitionOpKind::kWait && error.empty()) {
      if (op.area.Empty()) error = Describe(i, op, "is empty");
      else if (!Inside(op.area, whole)) error = Describe(i, op, "leaves the canvas");
      else if (bounds && op.kind != TransitionOpKind::kBackground && !Inside(op.area, *bounds))
        error = Describe(i, op, "leaves the frame");
      else if (op.kind == TransitionOpKind::kScale && !Inside(op.area, op.target))
        error = Describe(i, op, "leaves its scaled copy");
      else if (op.kind == TransitionOpKind::kCopy || op.kind == TransitionOpKind::kBlend ||
               op.kind == TransitionOpKind::kAverage) {
        // at() throws on a bad source index instead of reading past the vector.
        const Bitmap24& src = plan.sources.at(op.first);
        if (!Inside(Rect{op.src_x, op.src_y, op.area.w, op.area.h}, Rect{0, 0, src.Width(), src.Height()}))
          error = Describe(i, op, "reads outside its source");
        if (op.kind != TransitionOpKind::kCopy) {
          const Bitmap24& other = plan.sources.at(op.second);
          if (other.Width() != src.Width() || other.Height() != src.Height())
            error = Describe(i, op, "mixes sources of different sizes");
        }
      }
    }
    // Every op is applied even after an error, so the canvas still shows the whole run.
    ApplyTransitionOp(plan, op, ViewOf(canvas));
  }
  return error;
}

// Counts over the whole plan, including the closing ops after loop.end.
size_t CountOps(const TransitionPlan& plan, TransitionOpKind kind) {
  return size_t(std::count_if(plan.ops.begin(), plan.ops.end(), [&](const TransitionOp& op) { return op.kind == kind; }));
}

}  // namespace px::testing
