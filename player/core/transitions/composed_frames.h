// The bitmaps that the fades and the frame-by-frame effects draw from: background frames
// that continue the window's tiled background, and the old and new picture composed into two
// frames of one size.
#pragma once

#include "imaging/bitmap24.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

// A w x h bitmap of background which, drawn at client position (x, y), lines up with the
// background the window tiles from its client origin. Empty when w or h is below 1.
Bitmap24 BackgroundFrame(int w, int h, const Bitmap24* tile, int x, int y);

// The old and the new picture over the background in two frames of the larger width and the
// larger height, centred in the client area at `place`, each picture centred in its frame.
struct ComposedFrames {
  Rect place;        // the frames' position and size in the client area
  Bitmap24 old_frame;
  Bitmap24 new_frame;
  bool new_is_smaller = false;  // the new picture is narrower or lower than the old one
};

// False when both pictures are empty or memory for the frames is short.
bool ComposeFrames(const TransitionScene& scene, const Bitmap24& old_picture, ComposedFrames* out);

}  // namespace px
