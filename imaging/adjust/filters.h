// The Filter dialog's picture work. Every filter changes the bitmap in place; rows are taken
// in the bitmap's memory order (top-down), which matters for the in-place SplitConvolve.
#pragma once

#include <cstddef>
#include <cstdint>

#include "imaging/bitmap24.h"

namespace px {

// Weights of SplitConvolve: the four diagonal neighbours at distance d and the pixel itself.
struct SplitWeights {
  int top_left = 0, top_right = 0, bottom_left = 0, bottom_right = 0, centre = 0;
};

// Each channel becomes (tl*P(x-d,y-d) + tr*P(x+d,y-d) + bl*P(x-d,y+d) + br*P(x+d,y+d) +
// c*P(x,y)) / (sum of weights, 0 counting as 1), truncated toward zero and clamped to
// 0..255; coordinates beyond the picture are clamped to its edges. Works in place, row
// after row from the top and left to right, so the row d above (and, near the top edge,
// the row itself) has already been changed when a row is computed: that is the filter's
// look, and why a blur made with it leans downwards.
void SplitConvolve(Bitmap24& bitmap, int distance, const SplitWeights& weights);

// Each pixel becomes the mean (sum div 4) of the four original pixels at (x +- d, y +- d),
// coordinates clamped to the edges. False, with the bitmap unchanged, when there is no
// memory for the copy of the original.
bool SplitBlur(Bitmap24& bitmap, int distance);

// Where the noise filters get their random numbers; a test passes a fixed sequence.
// Called once per row, never per pixel.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Fills values[0 .. count - 1] with numbers in 0 .. bound - 1; bound > 0.
  virtual void Fill(int bound, int* values, size_t count) = 0;
};

// A small seeded linear congruential generator; the dialogs seed it from the clock.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : state_(seed) {}
  void Fill(int bound, int* values, size_t count) override;

 private:
  uint32_t state_;
};

// One random r in 0 .. amount - 1 per pixel; r - amount div 2 is added to all three
// channels (clamped). Amount 0 (or less) changes nothing.
void AddMonoNoise(Bitmap24& bitmap, int amount, RandomSource& random);
// The same with a separate random number for each channel of each pixel.
void AddColorNoise(Bitmap24& bitmap, int amount, RandomSource& random);

// Wraps the picture round by `amount` columns to the right and `amount` rows downwards:
// what leaves at one edge comes back at the opposite one. False, with the bitmap
// unchanged, when there is no memory for the copy of the original.
bool ShiftWrapped(Bitmap24& bitmap, int amount);

// Blocks of block x block pixels, each filled with the colour of its pixel at offset
// (block + 1) div 2 in both directions, kept inside the block and the picture (the last
// row or column of a block cut by the picture's edge). Block 0 or 1 changes nothing.
void Mosaic(Bitmap24& bitmap, int block);

// The three fixed "Quick" filters: horizontal three-tap kernels over the pixel and its left
// and right neighbours (edges repeated), each computed from the original row.
//   QuickEmboss:  128 + left - right          (kernel  1  0 -1, offset 128)
//   QuickSharpen: (4 * pixel - left - right) / 2   (kernel -1  4 -1, divided by 2)
//   QuickSoften:  (left + 2 * pixel + right) / 4   (kernel  1  2  1, divided by 4)
void QuickEmboss(Bitmap24& bitmap);
void QuickSharpen(Bitmap24& bitmap);
void QuickSoften(Bitmap24& bitmap);

}  // namespace px
