// The Rotate dialog's picture work: turning a picture by any angle about its centre.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The bitmap that holds a w x h picture turned by `degrees`: round(|cos| w + |sin| h + 0.4)
// by round(|sin| w + |cos| h + 0.4), halves to even; a side that comes out 0 becomes 1.
PictureSize FreeRotationSize(int width, int height, double degrees);

// Turns src clockwise (on the screen) by `degrees` about the centres of both bitmaps into a
// new bitmap of FreeRotationSize, filled with `fill` where the source point lies outside
// src. Sine and cosine are 16.16 fixed point; each target pixel centre is mapped back into
// src. Without smoothing it takes the source pixel that contains the point, with smoothing
// it interpolates bilinearly between the four pixel centres around it (edges repeated).
// 0 and 360 degrees give an exact copy, 90 the same as a quarter turn clockwise. Empty when
// src is empty or the result would exceed the bitmap size limits.
Bitmap24 RotateFree(const Bitmap24& src, double degrees, bool smooth, Rgb fill = Rgb{255, 255, 255});

}  // namespace px
