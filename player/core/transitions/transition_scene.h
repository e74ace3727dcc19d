// What a transition starts from: the picture window's state at the start of one phase.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

// The two halves of a picture change: the out-phase acts on the old picture before the next
// one is read, the in-phase brings the new one in.
enum class TransitionPhase { kOut, kIn };

struct TransitionScene {
  int client_width = 0;    // the picture window's client area, which the plans draw on
  int client_height = 0;
  int screen_width = 0;    // the whole screen: the slide moves start and stop at its edges
  int screen_height = 0;
  const Bitmap24* tile = nullptr;       // the background, tiled from the client origin
  const Bitmap24* displayed = nullptr;  // out-phase: the old picture; in-phase: the new one
  int x0 = 0;                           // where `displayed` is (or goes) in the client area
  int y0 = 0;
  const Bitmap24* snapshot = nullptr;   // in-phase: the old picture kept by the out-phase
  int speed = 1;                        // the effect step; clamped by the generators
};

// How a program's transitions differ from the players'.
struct EffectVariant {
  // The viewer runs the vertical soft curtains (effects 22 and 23) with every soft level and
  // a wait after each, as the soft wipes from the top and bottom do.
  bool paced_vertical_soft_curtains = false;
};

}  // namespace px
