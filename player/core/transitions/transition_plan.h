// A transition as data: the drawing operations of one phase of a picture change, in the
// order they reach the window, over bitmaps the plan owns. The generators build plans; the
// native tests, the benchmark and the window executor all run them through ApplyTransitionOp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/bitmap24.h"

namespace px {

// A wait of N rounds lasts N times this long, measured, so that a transition takes the same
// time on every machine. Chosen so that the paced effects run between about a quarter of a
// second and a second at speed 5 on a 1024 x 768 picture, and about five times as long at
// speed 1.
constexpr int64_t kWaitRoundNanoseconds = 1;

// Effects without waits of their own (the fades, the slide moves, the wipes, the soft edges)
// would run as fast as they draw; their frame count sets their pace instead: one frame per
// display refresh, so a fade at speed 5 lasts about a second; but a plan with more frames
// than fit into kUnpacedPlanNanoseconds that way is squeezed into that time (the soft edges
// and wipes have up to one frame per column), never faster than kFastestUnpacedFrameNanoseconds
// a frame.
constexpr int64_t kUnpacedFrameNanoseconds = 16'666'667;
constexpr int64_t kUnpacedPlanNanoseconds = 2'000'000'000;
constexpr int64_t kFastestUnpacedFrameNanoseconds = 1'000'000;

// The time each frame of an unpaced plan of `frames` frames takes.
int64_t UnpacedFrameNanoseconds(size_t frames);

inline int64_t WaitNanoseconds(int64_t rounds) { return rounds > 0 ? rounds * kWaitRoundNanoseconds : 0; }

enum class TransitionOpKind : uint8_t {
  kCopy,        // area := source pixels
  kBlend,       // area := second + weight * (first - second) / 256, per channel
  kAverage,     // area := first / 2 + second / 2, each channel halved before adding
  kScale,       // area := the whole source scaled (nearest neighbour) to `target`
  kBackground,  // area := the tile, repeated from the canvas origin
  kWait,        // pause for `rounds` wait rounds
};

struct TransitionOp {
  TransitionOpKind kind = TransitionOpKind::kCopy;
  bool frame_end = false;  // the last drawing of a frame: show what was drawn now
  uint8_t first = 0;       // source index into TransitionPlan::sources
  uint8_t second = 0;      // second source of kBlend and kAverage
  int weight = 0;          // kBlend: 0 .. 256, applying to the first source
  Rect area;               // canvas pixels written; always inside the canvas and the sources
  int src_x = 0;           // source pixel drawn at area's top-left corner
  int src_y = 0;
  Rect target;             // kScale: the whole scaled copy on the canvas (area is its visible part)
  int64_t rounds = 0;      // kWait
};

// The skippable loop of a plan: when a transition is cut short, the ops from the current
// position up to `end` are left out and the closing ops after it still run.
struct OpRange {
  size_t begin = 0;
  size_t end = 0;
};

struct TransitionPlan {
  int canvas_width = 0;   // the picture window's client area; op areas lie inside it
  int canvas_height = 0;
  std::vector<Bitmap24> sources;
  Bitmap24 tile;          // background pattern of kBackground
  std::vector<TransitionOp> ops;
  OpRange loop;

  // Sum of the waits in nanoseconds.
  int64_t WaitBudgetNanoseconds() const;
  bool PacedByWaits() const;
  size_t FrameCount() const;
  // How long the transition takes when drawing keeps up: its waits, or for an unpaced plan
  // the pace of its frames (the last frame closes the plan and is not followed by a pause).
  int64_t DurationNanoseconds() const;
  bool Empty() const { return ops.empty(); }
};

// Pixels of a 24-bit top-down canvas that the plan draws on: a Bitmap24 in the tests, the
// memory of a DIB section in the window executor.
struct PixelView {
  uint8_t* bits = nullptr;
  size_t stride = 0;
  int width = 0;
  int height = 0;
};

// A view of a bitmap's own pixels (a shared buffer is copied first). Valid until the bitmap
// is next assigned, created, cleared or copied (see Bitmap24).
inline PixelView ViewOf(Bitmap24& b) { return PixelView{b.Bits(), b.Stride(), b.Width(), b.Height()}; }

// Draws one operation onto the canvas (waits draw nothing). Clips again, so that a canvas of
// another size than the plan's stays safe.
void ApplyTransitionOp(const TransitionPlan& plan, const TransitionOp& op, PixelView canvas);

}  // namespace px
