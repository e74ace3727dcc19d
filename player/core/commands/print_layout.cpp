/*
 * Places a picture on a printed page, scaled to the page width less one inch.
 */
#include "player/core/commands/print_layout.h"

#include <algorithm>
#include <cstdint>

#include "player/core/slide_fit.h"

namespace px {

bool ComputePrintLayout(int page_width, int dpi_x, int dpi_y, int picture_width,
                        int picture_height, PrintLayout* layout, PrintMode mode) {
  const int width = page_width - dpi_x;
  if (width <= 0 || picture_width <= 0 || picture_height <= 0) return false;
  // For example, a 4800-pixel page at 600 dpi with an 800x600 picture gives a width of 4200 and a
  // height of 3150, at left 300 and top 600.
  const int height = std::max(1, RoundHalfEven(double(width) * picture_height / picture_width));
  const bool own_size = mode == PrintMode::kOriginalSize;
  *layout = PrintLayout{dpi_x / 2, dpi_y, width, height, own_size ? picture_width : width,
                        own_size ? picture_height : height};
  return true;
}

}  // namespace px
