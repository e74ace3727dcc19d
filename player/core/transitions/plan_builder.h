// Emits the operations of a plan, clipped to the canvas and to their sources, so that a
// pattern can be written the way it is described, edges and overreach included.
#pragma once

#include <cstdint>

#include "player/core/transitions/transition_plan.h"

namespace px {

class PlanBuilder {
 public:
  PlanBuilder(int canvas_width, int canvas_height);

  // Adds a source bitmap and returns its index for the drawing calls.
  uint8_t AddSource(Bitmap24 bitmap);
  const Bitmap24& Source(uint8_t index) const { return plan_.sources[index]; }
  void SetTile(const Bitmap24& tile) { plan_.tile = tile; }

  // Draw the rectangle `part` of a source with its top-left corner at canvas (x, y).
  void Copy(uint8_t source, Rect part, int x, int y);
  void Blend(uint8_t first, uint8_t second, int weight, Rect part, int x, int y);
  void Average(uint8_t first, uint8_t second, Rect part, int x, int y);
  // The whole source scaled to the size of `target`, drawn there, only inside `clip`.
  void Scale(uint8_t source, Rect target, Rect clip);
  // Tiles the background over the canvas except the rectangle `keep`.
  void BackgroundAround(Rect keep);
  // Waits after the frame; a count of 0 or less is no wait.
  void Wait(int64_t rounds);
  // Marks the end of a frame drawn without a wait after it.
  void EndFrame();

  // Brackets the loop that a cut-short transition skips.
  void BeginLoop() { plan_.loop.begin = plan_.ops.size(); }
  void EndLoop() { plan_.loop.end = plan_.ops.size(); }

  TransitionPlan Finish();

 private:
  // Clips the part of a w x h source to the source and, once placed at (x, y), to the canvas.
  bool Place(int w, int h, Rect part, int x, int y, TransitionOp* op) const;
  void Push(const TransitionOp& op) { plan_.ops.push_back(op); }

  TransitionPlan plan_;
};

}  // namespace px
