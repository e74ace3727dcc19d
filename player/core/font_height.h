// Font heights of the players' own fonts, from a size in points.
#pragma once

#include <cstdint>

namespace px {

// The logical font height for `points` at `pixels_per_inch`: -(points * ppi / 72), the
// division truncating toward zero (a negative height asks for the character height).
// Values from files are clamped to what a font can take.
int32_t FontHeightForPoints(int32_t points, int32_t pixels_per_inch);

}  // namespace px
