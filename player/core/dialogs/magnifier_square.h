// The magnifier lens: which square of the displayed bitmap it shows, and its zoom steps.
#pragma once

namespace px {

struct LensSource {
  int x = 0, y = 0;  // top-left corner in the displayed bitmap
  int side = 0;      // 0 when the bitmap is empty: nothing to show
};

// The square under the lens's top-left corner, held inside the bitmap. lens_left/top is
// the lens window's screen position, bitmap_left/top the screen position of the displayed
// bitmap's top-left pixel (picture window origin + x0, y0). A bitmap smaller than `square`
// in either direction gives the largest square that fits, so the stretching copy never
// reads outside it.
LensSource MagnifierSourceSquare(int lens_left, int lens_top, int bitmap_left, int bitmap_top,
                                 int bitmap_width, int bitmap_height, int square);

// A right click on the lens: 100 -> 50 -> 125 -> 100 (zoom 2, 4, 1.6 on a 200-pixel lens);
// any other value stays.
int NextLensSquare(int square);

}  // namespace px
