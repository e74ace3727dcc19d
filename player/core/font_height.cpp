#include "player/core/font_height.h"

#include <algorithm>

namespace px {

int32_t FontHeightForPoints(int32_t points, int32_t pixels_per_inch) {
  // 64-bit so that a title size from a damaged skin cannot overflow.
  const int64_t height = -(int64_t(points) * pixels_per_inch / 72);
  constexpr int64_t kLimit = 16384;  // far beyond any real font, well inside GDI's range
  return int32_t(std::clamp<int64_t>(height, -kLimit, kLimit));
}

}  // namespace px
