/*
 * Static data and arithmetic behind the framed programs' toolbar: the button table, zoom steps
 * clamped to their limits, and the picture size for a zoom factor.
 */
#include "player/core/toolbar/picture_toolbar.h"

#include <algorithm>
#include <cmath>

#include "player/core/commands/player_commands.h"
#include "player/core/slide_fit.h"

namespace px {

const std::array<ToolbarButtonSpec, 16>& PictureToolbarButtons() {
  static const std::array<ToolbarButtonSpec, 16> kButtons{{
      {0, kCmdPrevious, false},
      {1, kCmdNext, false},
      {7, kCmdSlideEveryFiveSeconds, true},
      {},
      {4, kCmdMoveImage, true},
      {5, kCmdAutosize, true},
      {},
      {3, kCmdZoomOut, false},
      {2, kCmdZoomIn, false},
      {9, kCmdRotateCw, false},
      {8, kCmdRotateCcw, false},
      {10, kCmdShowCommentary, true},
      {},
      {11, kCmdPrint, false},
      {13, kCmdSaveAs, false},
      {14, kCmdAbout, false},
  }};
  // Empty entries keep command -1 and so are separators.
  return kButtons;
}

ZoomStep StepZoom(float factor, bool zoom_in) {
  ZoomStep s;
  if (zoom_in) {
    s.factor = factor + kZoomStep;
    // Past a limit the result is the limit itself with changed false; e.g. zooming out from 0.3
    // gives 0.2.
    if (s.factor > kZoomMax) return ZoomStep{kZoomMax, false};
  } else {
    s.factor = factor - kZoomStep;
    if (s.factor < kZoomMin) return ZoomStep{kZoomMin, false};
  }
  s.changed = true;
  return s;
}

ZoomSize ZoomedSize(int width, int height, float factor) {
  ZoomSize z;
  if (width <= 0 || height <= 0) return z;
  // Halves go to the even neighbour, as in the Resize presets.
  const double h = std::clamp(double(RoundHalfEven(double(height) * double(factor))), 1.0, 65535.0);
  // The width follows the rounded height, not the factor: 640 x 480 at 1.2 gives height 576 and
  // width 768.
  const double w = RoundHalfEven(h / height * width);
  z.height = int(std::clamp(h, 1.0, 65535.0));
  z.width = int(std::clamp(w, 1.0, 65535.0));
  return z;
}

}  // namespace px
