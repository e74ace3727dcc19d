// The Adjust dialog's picture work: brightness, contrast and the three colour sliders change
// each channel through a 256-entry table built from linear ramps; saturation moves each
// channel away from or towards the pixel's grey value.
#pragma once

#include <array>
#include <cstdint>

#include "imaging/bitmap24.h"

namespace px {

using ChannelTable = std::array<uint8_t, 256>;

// Brightness of one channel, amount -255..255 (clamped): above 0 a ramp over all entries
// from `amount` up to 255, below 0 one from 0 up to 255 + amount; 0 is the identity.
// +255 makes every value 255 and -255 makes every value 0.
ChannelTable LightnessTable(int amount);

// Contrast, amount -255..255 (clamped). Above 0: entries below `amount` become 0, a ramp
// from 0 to 255 over the entries amount..255 - amount, entries from 256 - amount on become
// 255 (so from 128 on the table is a hard threshold). Below 0: one ramp over all entries
// from -amount to 255 + amount (flatter; below -128 it turns the values round). 0 is the
// identity.
ChannelTable ContrastTable(int amount);

// Looks every byte up in the table of its channel.
void ApplyChannelTables(Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green,
                        const ChannelTable& red);

// Saturation, amount 0..510 (clamped): with m = (blue + green + red) div 3, each channel v
// becomes (m + 1) - s(m + 1) div 256 + s(v + 1) div 256, clamped. 0 gives grey, 255/256
// keep the colour (one step brighter), above that colours grow stronger.
void ApplySaturation(Bitmap24& bitmap, int amount);

// The six sliders of the Adjust dialog, as signed offsets from their middle positions
// except saturation, which is the slider position 0..510 (255 in the middle).
struct PictureAdjustment {
  int brightness = 0;
  int contrast = 0;
  int saturation = 255;
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The adjustment for the six slider positions (each 0..510, 255 in the middle).
PictureAdjustment AdjustmentFromSliders(int brightness, int contrast, int saturation, int red, int green,
                                        int blue);

// Contrast on all channels, then saturation, then brightness on all channels, then the
// colour sliders on their own channels: one pass over the pixels with the tables combined.
// False, with the bitmap unchanged, when there is no memory for pixels of its own.
bool ApplyPictureAdjustment(Bitmap24& bitmap, const PictureAdjustment& adjustment);

}  // namespace px
