// Whole-picture operations of the picture tools: turns, mirrors, invert, brightness.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

Bitmap24 RotateClockwise(const Bitmap24& src);
Bitmap24 RotateCounterClockwise(const Bitmap24& src);
Bitmap24 Rotate180(const Bitmap24& src);

// Mirrors left to right, in place.
void MirrorHorizontally(Bitmap24& bitmap);
// Mirrors top to bottom, in place.
void MirrorVertically(Bitmap24& bitmap);

// Inverts every byte of every pixel.
void Invert(Bitmap24& bitmap);

// Adds `amount` to each channel of every pixel, clamped to 0..255.
void AdjustBrightness(Bitmap24& bitmap, int amount);

}  // namespace px
