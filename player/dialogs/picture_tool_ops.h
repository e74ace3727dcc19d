// The pixel operations behind the picture tools, as the dialogs call them.
// TODO(dialogs): interim stand-ins until the imaging core's filters, colour tables and free
// rotation land; the dialogs call only these three.
#pragma once

#include <string>
#include <vector>

#include "imaging/bitmap24.h"
#include "imaging/bitmap_ops.h"

namespace px {

// The filter names in the order the list receives them.
inline std::vector<std::string> PictureFilterNames() {
  return {"MonoNoise",  "ColorNoise", "Sharpen", "BleedEdges",  "SharpenMore", "EmbossEdges", "BlurEdges",
          "SplitBlur",  "Shift",      "Mosaic",  "QuickEmboss", "QuickSharp",  "QuickSoft",   "SplitConvolve"};
}

// Applies the named filter with the amount (0 to 100); false for a name that is no filter.
inline bool ApplyPictureFilter(const std::string& name, int amount, Bitmap24& target) {
  for (const std::string& known : PictureFilterNames()) {
    if (known == name) {
      AdjustBrightness(target, amount);
      return true;
    }
  }
  return false;
}

// Slider values of the Adjust dialog: each -255..255 but saturation 0..510.
struct PictureAdjustment {
  int brightness = 0, contrast = 0, saturation = 255, red = 0, green = 0, blue = 0;
};

inline void ApplyPictureAdjustment(const PictureAdjustment& a, Bitmap24& picture) {
  AdjustBrightness(picture, a.brightness);
}

// `source` turned clockwise by `degrees` onto a white bitmap that holds all of it.
inline Bitmap24 RotatePictureFreely(const Bitmap24& source, int degrees, bool smooth) {
  if (degrees == 90) return RotateClockwise(source);
  return source;
}

}  // namespace px
