/*
 * Picks the bitmap square under the magnifier lens, and cycles the lens's square size.
 */
#include "player/core/dialogs/magnifier_square.h"

#include <algorithm>

namespace px {

LensSource MagnifierSourceSquare(int lens_left, int lens_top, int bitmap_left, int bitmap_top,
                                 int bitmap_width, int bitmap_height, int square) {
  LensSource s;
  // A bitmap 80 pixels high with square 100 gives side 80; an empty bitmap gives 0.
  s.side = std::max(0, std::min({square, bitmap_width, bitmap_height}));
  if (s.side == 0) return s;
  // 64-bit differences: screen positions and offsets may be far apart.
  const long long dx = static_cast<long long>(lens_left) - bitmap_left;
  const long long dy = static_cast<long long>(lens_top) - bitmap_top;
  // For example, square 100 on a 300x200 bitmap: a lens 50 pixels left of the bitmap gives x 0,
  // and one 250 pixels right gives x 200.
  s.x = int(std::clamp<long long>(dx, 0, bitmap_width - s.side));
  s.y = int(std::clamp<long long>(dy, 0, bitmap_height - s.side));
  return s;
}

int NextLensSquare(int square) {
  switch (square) {
    case 100: return 50;
    case 50: return 125;
    case 125: return 100;
    default: return square;
  }
}

}  // namespace px
