// The viewer's three further filters: a light spot and two wave distortions.
#pragma once

#include "imaging/bitmap24.h"

namespace px {

// Replaces the picture with a grey light spot at (h, h), h = amount div 2: each pixel gets
// 255 - min(255, c * ((x - h)^2 + (y - h)^2) div 65536) on all channels, with
// c = round(2^26 / amount^2), computed in 64 bits. White at the spot's centre, black from
// a distance of about h. Amount 0 (or less) changes nothing.
void RenderLightmap(Bitmap24& bitmap, int amount);

// Each pixel (x, y) takes the pixel at (x + round(a sin(y / a)), y + round(a sin(x / a)))
// when that point lies inside the picture, else keeps its value. In place, row after row
// from the top and left to right, so points already passed give their new values.
// Amount 0 (or less) changes nothing.
void RoundWave(Bitmap24& bitmap, int amount);

// As RoundWave with the source point (x + round(a sin(x / a)), y + round(a sin(y / a))).
void SquareWave(Bitmap24& bitmap, int amount);

}  // namespace px
