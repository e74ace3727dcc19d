// A small picture window for the transition tests: background tile, old and new picture,
// the client area they are centred in, and checked execution of plans on a canvas.
#pragma once

#include <string>

#include "imaging/bitmap24.h"
#include "player/core/transitions/transition_plan.h"
#include "player/core/transitions/transition_scene.h"

namespace px::testing {

// Pixels that differ from their neighbours and between seeds, so that any misplaced copy,
// blend or scale shows.
Bitmap24 NoisePicture(int w, int h, uint32_t seed);
Bitmap24 PlainPicture(int w, int h, Rgb colour);

struct Window {
  int client_w = 0, client_h = 0;
  int screen_w = 0, screen_h = 0;
  Bitmap24 tile;

  // The picture centred in the client area, as the picture window places it.
  int X(const Bitmap24& p) const { return (client_w - p.Width()) / 2; }
  int Y(const Bitmap24& p) const { return (client_h - p.Height()) / 2; }
  TransitionScene Scene(const Bitmap24& displayed, int speed, const Bitmap24* snapshot = nullptr) const;
  // What the window shows after painting: the background with the picture centred on it.
  Bitmap24 Screen(const Bitmap24* picture) const;
};

// Applies ops [from, to) of the plan to the canvas. Returns a description of the first op
// that reaches outside the canvas, outside a source, or outside `bounds` when it is given
// (background fills excepted); empty when every op stays inside.
std::string ApplyChecked(const TransitionPlan& plan, Bitmap24& canvas, const Rect* bounds = nullptr,
                         size_t from = 0, size_t to = size_t(-1));

// Number of ops of a kind.
size_t CountOps(const TransitionPlan& plan, TransitionOpKind kind);

}  // namespace px::testing
