// Where and how large a picture is shown in the picture window.
#pragma once

namespace px {

// Rounds to the nearest integer, halves to even.
int RoundHalfEven(double v);

struct SlideFit {
  bool fitted = false;  // shown scaled down into the window
  int width = 0;        // size of the displayed bitmap
  int height = 0;
  int x0 = 0;           // its top-left corner in client coordinates
  int y0 = 0;
};

// The fit decision for a pw x ph picture in a cw x ch client area. With fixed_size the
// previous decision (was_fitted) is kept. An unfitted picture is centred at its own size
// (x0, y0 negative when it is larger); a fitted one keeps its aspect ratio and is never
// smaller than 1 x 1.
SlideFit ComputeSlideFit(int cw, int ch, int pw, int ph, bool fixed_size, bool was_fitted);

// The next entry after `index` among the shown entries 1 .. count - 1.
int NextSlideIndex(int index, int count);

}  // namespace px
