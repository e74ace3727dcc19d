// Whole-picture operations of the picture tools: turns, mirrors, invert, brightness.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

Bitmap24 RotateClockwise(const Bitmap24& src);
Bitmap24 RotateCounterClockwise(const Bitmap24& src);
Bitmap24 Rotate180(const Bitmap24& src);

// The in-place operations below take pixels of the bitmap's own first and do nothing but
// return false when memory for them is short (the players call them without exceptions).

// Mirrors left to right, in place.
bool MirrorHorizontally(Bitmap24& bitmap);
// Mirrors top to bottom, in place.
bool MirrorVertically(Bitmap24& bitmap);

// Inverts every byte of every pixel.
bool Invert(Bitmap24& bitmap);

// Adds `amount` to each channel of every pixel, clamped to 0..255.
bool AdjustBrightness(Bitmap24& bitmap, int amount);

}  // namespace px
