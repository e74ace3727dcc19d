// Scaling with the triangle (tent) filter, and fitting a picture into a box: the thumbnail
// and folder-browser scaling of the authoring program.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

// Resamples src to width x height with a triangle filter of radius 1 (widened by the
// reduction factor when shrinking, so every source pixel contributes). False when the size
// is not a valid Bitmap24 size or src is empty.
bool ResampleTriangle(const Bitmap24& src, int width, int height, Bitmap24* dst);

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

// The size that FitIntoBox gives src_w x src_h in a box_w x box_h box: the source's own size
// when it fits; otherwise the longer side takes the box's side and the other follows the
// aspect ratio, rounded to nearest with halves to even, never below 1 pixel.
Size FitSizeIntoBox(int src_w, int src_h, int box_w, int box_h);

// Fits src into the box: a copy when it fits, else a triangle-filtered resample at
// FitSizeIntoBox's size.
bool FitIntoBox(const Bitmap24& src, int box_w, int box_h, Bitmap24* box);

}  // namespace px
