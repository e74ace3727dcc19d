/*
 * Rounding, the fit of a picture into the client area, and stepping through the entries.
 */
#include "player/core/slide_fit.h"

#include <cmath>

namespace px {

int RoundHalfEven(double v) {
  double r = std::floor(v);
  double frac = v - r;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return int(r);
}

SlideFit ComputeSlideFit(int cw, int ch, int pw, int ph, bool fixed_size, bool was_fitted) {
  SlideFit f;
  f.fitted = fixed_size ? was_fitted : (pw > cw || ph > ch);
  if (!f.fitted || pw < 1 || ph < 1) {
    f.fitted = false;
    f.width = pw;
    f.height = ph;
  } else {
    int h = ch < 1 ? 1 : ch;
    // Fits the height first, then the width if the picture is still too wide: client 400 x 300 and
    // picture 800 x 400 give 600 wide, so the width becomes 400 and the height 200, placed at (0,
    // 50).
    int w = RoundHalfEven(double(h) / ph * pw);
    if (cw < w) {
      w = cw < 1 ? 1 : cw;
      h = RoundHalfEven(double(w) / pw * ph);
    }
    f.width = w < 1 ? 1 : w;
    f.height = h < 1 ? 1 : h;
  }
  f.x0 = (cw - f.width) / 2;
  f.y0 = (ch - f.height) / 2;
  return f;
}

int NextSlideIndex(int index, int count) {
  int next = index + 1;
  // Entry 0 is never returned: stepping past the last entry, or from below 1, wraps to 1.
  return (next > count - 1 || next < 1) ? 1 : next;
}

}  // namespace px
