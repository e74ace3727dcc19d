// Where a printed picture goes on the page.
#pragma once

namespace px {

struct PrintLayout {
  int left = 0, top = 0;      // a margin of half an inch at the left and one inch at the top
  int width = 0, height = 0;  // the picture scaled to the page width less one inch
};

// page_width in printer pixels, dpi_x and dpi_y its pixels per inch; false when nothing
// can be placed (an empty picture or a page narrower than its margins).
bool ComputePrintLayout(int page_width, int dpi_x, int dpi_y, int picture_width,
                        int picture_height, PrintLayout* layout);

}  // namespace px
