// The common-control toolbar of the framed programs (the viewer and the full and quick
// player builds): its 16 buttons over a strip of 16 images, and the zoom its buttons step.
#pragma once

#include <array>

namespace px {

inline constexpr int kPictureToolbarId = 2008;
inline constexpr int kPictureToolbarBitmap = 103;  // 16 images of 16 x 16 in one strip
inline constexpr int kPictureToolbarImages = 16;

struct ToolbarButtonSpec {
  int image = -1;    // -1 for a separator
  int command = -1;  // -1 for a separator
  bool check = false;
  bool Separator() const { return command < 0; }
};

const std::array<ToolbarButtonSpec, 16>& PictureToolbarButtons();

// The zoom factor of the zoom buttons: single precision, 1.0 for every new picture, in
// steps of 0.2 within 0.2 .. 4.0.
inline constexpr float kZoomStep = 0.2f, kZoomMin = 0.2f, kZoomMax = 4.0f;

struct ZoomStep {
  float factor = 1.0f;
  bool changed = false;  // false when the step hit a limit: the factor is the limit, nothing is redrawn
};
ZoomStep StepZoom(float factor, bool zoom_in);

// The picture size at a zoom factor: height round(h * factor), width keeping the
// proportions; never below 1 x 1.
struct ZoomSize {
  int width = 1, height = 1;
};
ZoomSize ZoomedSize(int width, int height, float factor);

}  // namespace px
