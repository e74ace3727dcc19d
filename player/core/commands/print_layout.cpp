#include "player/core/commands/print_layout.h"

#include <cstdint>

#include "player/core/slide_fit.h"

namespace px {

bool ComputePrintLayout(int page_width, int dpi_x, int dpi_y, int picture_width,
                        int picture_height, PrintLayout* layout) {
  const int width = page_width - dpi_x;
  if (width <= 0 || picture_width <= 0 || picture_height <= 0) return false;
  const int height = RoundHalfEven(double(width) * picture_height / picture_width);
  if (height <= 0) return false;
  *layout = PrintLayout{dpi_x / 2, dpi_y, width, height};
  return true;
}

}  // namespace px
