#include "player/core/frame_placement.h"

#include <algorithm>

namespace px {

namespace {

Rect PlacedRect(int32_t mode, const std::array<int32_t, 4>& placement, const ScreenMetrics& s) {
  // The values come from the file: held to a range no screen reaches, so that the sums and
  // differences below stay far from overflow.
  std::array<int, 4> v;
  for (size_t i = 0; i < v.size(); ++i) v[i] = std::clamp<int32_t>(placement[i], -kPlacementLimit, kPlacementLimit);
  const int sw = s.width, sh = s.height;
  switch (mode) {
    case kModeMaximized: return Rect{0, 0, sw, sh};
    case kModeRectangle: return Rect{v[0], v[1], v[2], v[3]};
    case kModeFullScreen: return s.has_work_area ? s.work_area : Rect{0, 0, sw, sh};
    case kModeMargins: return Rect{v[0], v[1], sw - v[0] - v[2], sh - v[1] - v[3]};
    case kModeCentred: return Rect{(sw - v[2]) / 2, (sh - v[3]) / 2, v[2], v[3]};
    case kModeWorkArea:
    default:
      return s.has_work_area ? s.work_area : Rect{5, 5, sw - 10, sh - 40};
  }
}

}  // namespace

Rect ComputeFrameRect(int32_t mode, const std::array<int32_t, 4>& placement, const ScreenMetrics& s) {
  // A window needs at least one pixel each way: margins wider than the screen give 1.
  Rect r = PlacedRect(mode, placement, s);
  r.w = std::max(r.w, 1);
  r.h = std::max(r.h, 1);
  return r;
}

std::string BuildFrameTitle(const PackageOptions& options) {
  std::string title = options.caption + "    " + options.author;
  if (title.size() > 255) title.resize(255);
  return title;
}

}  // namespace px
