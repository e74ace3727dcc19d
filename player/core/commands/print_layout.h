// Where a printed picture goes on the page.
#pragma once

namespace px {

// The print mode that the Print options dialog chooses (stored as 0 and 1).
enum class PrintMode { kFitPaper = 0, kOriginalSize = 1 };

struct PrintLayout {
  int left = 0, top = 0;      // a margin of half an inch at the left and one inch at the top
  int width = 0, height = 0;  // the picture scaled to the page width less one inch: the
                              // page bounds in both modes, the drawn size when fitting
  int draw_width = 0, draw_height = 0;  // what is drawn at (left, top): the scaled size, or
                                        // one printer pixel per picture pixel
};

// page_width in printer pixels, dpi_x and dpi_y its pixels per inch; false when nothing
// can be placed (an empty picture or a page narrower than its margins). A scaled height
// that rounds to 0 becomes 1.
bool ComputePrintLayout(int page_width, int dpi_x, int dpi_y, int picture_width,
                        int picture_height, PrintLayout* layout,
                        PrintMode mode = PrintMode::kFitPaper);

}  // namespace px
