// Arithmetic of the authoring program's main window: docked panels, splitters, the
// control bar's bands and grip, and the sizes its pages keep on every resize. The window
// layer only moves windows to the rectangles computed here.
#pragma once

#include <string>
#include <vector>

#include "imaging/bitmap24.h"  // Rect

namespace px {

// ---- Docked panels -------------------------------------------------------------------

enum class Dock { kTop, kBottom, kLeft, kRight, kClient };

struct DockItem {
  Dock dock = Dock::kClient;
  int size = 0;  // height for top and bottom, width for left and right
  bool visible = true;
};

// Places docked children in `area`: first every top item from the top in order, then the
// bottom items from the bottom, the left ones, the right ones, and each client item takes
// what is left. A child never gets more than is left; hidden children get an empty rect.
std::vector<Rect> DockChildren(Rect area, const std::vector<DockItem>& items);

// A splitter resizing the panel before it: the panel's new size, kept between `min_size`
// and what leaves `other_min` for the area beyond the splitter.
int ClampSplitter(int wanted, int min_size, int other_min, int available);

// ---- Control bar ---------------------------------------------------------------------

constexpr int kBandLeft = 11, kBandTop = 2, kBandRowHeight = 26, kBandHeight = 22;

// One band per row, as designed: the menu bar band over the toolbar band.
std::vector<Rect> PlaceBands(const std::vector<int>& band_widths, int bar_width);
int ControlBarHeight(int band_count);

// The band's frame rectangle (the band's area and its grip margin) and its grip.
Rect BandFrame(const Rect& band);
Rect GripRect(const Rect& frame);
// Tops of the grip's dots inside a grip rectangle (each a 3 x 3 picture drawn one pixel
// right of the rectangle's left edge).
std::vector<int> GripDotTops(const Rect& grip);

// Bar widths after a constrained resize: changed only when the bars stand in two rows.
struct BarWidths {
  bool changed = false;
  int menu = 0, toolbar = 0;
};
// The designed widths without flat menus are too small for some fonts: a bar is never
// made narrower than its buttons need (menu_needed, toolbar_needed).
BarWidths ConstrainedBarWidths(bool different_rows, bool flat_menus, int bar_width, int menu_needed = 0,
                               int toolbar_needed = 0);

// ---- File workspace ------------------------------------------------------------------

constexpr int kDesignedPageHeight = 251;

struct WorkspaceArrangement {
  bool workspace_visible = true;
  bool pages_fill = false;  // pages take the whole area (else kDesignedPageHeight)
  bool button_strip_visible = true;
  int option_link_top = 36, info_link_top = 56;
  int option_image_top = 34, info_image_top = 54;
  int link_panel_height = 96;
};
WorkspaceArrangement ArrangeWorkspace(bool shown);

// ---- "filelist" page -----------------------------------------------------------------

struct CommentaryRow {
  int group_width = 0, editor_width = 0, buttons_left = 0;
};
CommentaryRow ArrangeCommentaryRow(int group_left, int row_buttons_left, int replace_width);

// Width of the "Commentary" column, or -1 to leave it (icon view or a narrow list).
int CommentaryColumnWidth(bool report_view, int list_width, int path_width, int effect_width);

// "Append commentary [Count:N]".
std::string CommentaryCountCaption(size_t characters);

// ---- "Option" and "info" pages -------------------------------------------------------

constexpr int kOptionsPanelWidth = 770, kInfoPanelWidth = 759;
constexpr int kInfoStripWidth = 500, kInfoStripHeight = 280;

struct OptionPageArrangement {
  bool more_button_visible = false;
  int more_button_left = 0;
  int strip_left = 0, strip_top = 0, strip_height = 0;
  bool strip_on = false;  // the strip, its link panel and its timer
};
OptionPageArrangement ArrangeOptionPage(int page_width, int page_height, int separator_top,
                                        int more_button_width);

// Left of the options panel after the ">>" / "<<" button (true: moved to the right edge).
int OptionsPanelLeft(bool at_right_edge, int page_width);

struct InfoPageArrangement {
  int panel_left = 0, panel_height = 0, about_height = 0;
};
InfoPageArrangement ArrangeInfoPage(int page_width, int page_height, int panel_top, int about_top);

// ---- Background previews -------------------------------------------------------------

constexpr int kBackgroundEntryHeight = 52;

// Where a w x h background picture is drawn in its entry (offsets from the entry's
// top-left corner) and at what size: pictures below 49 pixels high stand unscaled and
// centred in 48 rows, taller ones are scaled to 48 rows.
struct PreviewPlacement {
  int x = 2, y = 2, width = 0, height = 0;
  bool scaled = false;
};
PreviewPlacement PlaceBackgroundPreview(int picture_width, int picture_height);

// ---- Information strip ---------------------------------------------------------------

struct InfoLine {
  int y = 0;
  std::string text;
  bool bold = false;
};

// Lines of "Info.txt": "[B]" and "[G]" switch bold on and off, every other line is drawn
// at 12 pixels per line of the file. Lines beyond the strip's height are left out.
std::vector<InfoLine> LayoutInfoText(const std::vector<std::string>& file_lines);
// The built-in text for a missing "Info.txt".
std::vector<InfoLine> FallbackInfoText();

// The strip's next scroll position: one pixel up, back below the strip after -290.
int NextInfoScroll(int scroll_y, int strip_height);

}  // namespace px
