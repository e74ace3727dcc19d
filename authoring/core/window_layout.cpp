/*
 * Layout arithmetic for the main window: each function takes sizes from the window layer and
 * returns rectangles, widths or flags, and none keeps state between calls, so they can be called
 * in any order on every resize. DockChildren takes strips off an area's edges in a fixed order of
 * dock kinds. The control bar functions derive bands, their frames, grips and grip dots from one
 * another. The page arrangers turn page sizes into control positions, and the info strip functions
 * lay out text lines and move the strip one step per call.
 */
#include "authoring/core/window_layout.h"

#include <algorithm>
#include <cmath>

namespace px {

// Items are placed in one pass per dock kind, so an item's place depends on its kind before its
// index. Within a pass, items go in list order. Example: area 0,0,200,100 with a top item of size
// 30 and a left item of size 50 gives top 0,0,200,30, left 0,30,50,70 and client 50,30,150,70.
// Hidden items keep the default Rect.
std::vector<Rect> DockChildren(Rect area, const std::vector<DockItem>& items) {
  std::vector<Rect> out(items.size());
  int left = area.x, top = area.y, right = area.x + area.w, bottom = area.y + area.h;
  auto place = [&](Dock which) {
    for (size_t i = 0; i < items.size(); ++i) {
      const DockItem& it = items[i];
      if (it.dock != which || !it.visible) continue;
      // Room is measured again for each item and floored at zero, so when earlier items used
      // everything, later ones get zero size rather than a negative one.
      const int room_w = std::max(0, right - left), room_h = std::max(0, bottom - top);
      const int size = std::max(0, it.size);
      switch (which) {
        case Dock::kTop: {
          int h = std::min(size, room_h);
          out[i] = Rect{left, top, room_w, h};
          top += h;
          break;
        }
        case Dock::kBottom: {
          int h = std::min(size, room_h);
          out[i] = Rect{left, bottom - h, room_w, h};
          bottom -= h;
          break;
        }
        case Dock::kLeft: {
          int w = std::min(size, room_w);
          out[i] = Rect{left, top, w, room_h};
          left += w;
          break;
        }
        case Dock::kRight: {
          int w = std::min(size, room_w);
          out[i] = Rect{right - w, top, w, room_h};
          right -= w;
          break;
        }
        // Client items do not shrink the room, so several client items all get the same rectangle.
        case Dock::kClient:
          out[i] = Rect{left, top, room_w, room_h};
          break;
      }
    }
  };
  for (Dock d : {Dock::kTop, Dock::kBottom, Dock::kLeft, Dock::kRight, Dock::kClient}) place(d);
  return out;
}

int ClampSplitter(int wanted, int min_size, int other_min, int available) {
  int high = available - other_min;
  // Raising high to min_size keeps std::clamp's rule that low is not above high. When both
  // minimums do not fit, the panel keeps its own minimum. Example: available 300, min 100, other
  // 250 gives high 50, raised to 100, so any wanted size gives 100.
  if (high < min_size) high = min_size;
  return std::clamp(wanted, min_size, high);
}

std::vector<Rect> PlaceBands(const std::vector<int>& widths, int bar_width) {
  std::vector<Rect> out;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Widths are capped to the bar's width right of kBandLeft and never go negative. Example: a
    // band of 300 in a 200-wide bar gets 189.
    int w = std::max(0, std::min(widths[i], bar_width - kBandLeft));
    out.push_back(Rect{kBandLeft, kBandTop + int(i) * kBandRowHeight, w, kBandHeight});
  }
  return out;
}

int ControlBarHeight(int band_count) {
  // Two bands give 2 * 26 + 2 = 54; zero or negative counts give no height.
  return band_count <= 0 ? 0 : band_count * kBandRowHeight + kBandTop;
}

Rect BandFrame(const Rect& band) {
  // Example: a band at 11,2 sized 180 x 22 gets the frame 2,0 sized 191 x 26.
  return Rect{band.x - 9, band.y - 2, band.w + 11, band.h + 4};
}

Rect GripRect(const Rect& frame) {
  // From (left + 3, top + 2) to (left + 5, bottom - 3).
  return Rect{frame.x + 3, frame.y + 2, 2, frame.h - 5};
}

// Dots lie 5 pixels apart, and d splits the leftover rows above and below them. Example: h 22
// gives n 4 and d 1, so the tops are y+1, y+6, y+11 and y+16. Grips under 7 rows get no dots.
std::vector<int> GripDotTops(const Rect& grip) {
  std::vector<int> tops;
  const int h = grip.h;
  if (h < 7) return tops;
  const int n = (h - 2) / 5;
  const int d = (h - 5 * n) / 2;
  for (int i = 0; i < n; ++i) tops.push_back(grip.y + d + 5 * i);
  return tops;
}

BarWidths ConstrainedBarWidths(bool different_rows, bool flat_menus, int bar_width, int menu_needed,
                               int toolbar_needed) {
  BarWidths w;
  // Bars that share a row get the unchanged default: changed false, widths zero.
  if (!different_rows) return w;
  w.changed = true;
  if (flat_menus) {
    // With flat menus both bars take the bar width less 13, never below zero. Otherwise each keeps
    // at least its designed width and grows to what its buttons need.
    w.menu = w.toolbar = std::max(0, bar_width - 13);
  } else {
    w.menu = std::max(184, menu_needed);
    w.toolbar = std::max(787, toolbar_needed);
  }
  return w;
}

WorkspaceArrangement ArrangeWorkspace(bool shown) {
  WorkspaceArrangement a;
  // Shown keeps every default. Hidden also hides the button strip, lets the pages fill the area
  // and moves the links and their images up over a shorter link panel.
  if (shown) return a;
  a.workspace_visible = false;
  a.pages_fill = true;
  a.button_strip_visible = false;
  a.option_link_top = 12;
  a.info_link_top = 32;
  a.option_image_top = 11;
  a.info_image_top = 31;
  a.link_panel_height = 72;
  return a;
}

CommentaryRow ArrangeCommentaryRow(int group_left, int row_buttons_left, int replace_width) {
  CommentaryRow r;
  // Each width builds on the one before. Example: group_left 10, row_buttons_left 400 and replace
  // 80 give group 385, editor 290 and buttons at 300.
  r.group_width = row_buttons_left - group_left - 5;
  r.editor_width = r.group_width - replace_width - 15;
  r.buttons_left = r.editor_width + 10;
  return r;
}

int CommentaryColumnWidth(bool report_view, int list_width, int path_width, int effect_width) {
  if (!report_view || list_width <= 400) return -1;
  // Example: list 600, path 250 and effect 100 give 249.
  return list_width - path_width - effect_width - 1;
}

std::string CommentaryCountCaption(size_t characters) {
  return "Append commentary [Count:" + std::to_string(characters) + "]";
}

OptionPageArrangement ArrangeOptionPage(int page_width, int page_height, int separator_top,
                                        int more_button_width) {
  OptionPageArrangement a;
  // The button shows only when the page is no wider than the options panel.
  a.more_button_visible = !(kOptionsPanelWidth < page_width);
  a.more_button_left = page_width - more_button_width - 5;
  a.strip_left = (page_width - kInfoStripWidth) / 2;
  a.strip_top = separator_top + 10;
  a.strip_height = page_height - separator_top - 10;
  // Example: page height 600 and separator 500 give strip top 510 and height 90, and the strip is
  // on since 90 > 50.
  a.strip_on = page_height - a.strip_top > 50;
  return a;
}

int OptionsPanelLeft(bool at_right_edge, int page_width) {
  return at_right_edge ? page_width - kOptionsPanelWidth : 0;
}

InfoPageArrangement ArrangeInfoPage(int page_width, int page_height, int panel_top, int about_top) {
  InfoPageArrangement a;
  // A page wider than the panel centres it with 5 pixels to spare; a narrower page pins it at 2.
  a.panel_left = kInfoPanelWidth < page_width ? (page_width - kInfoPanelWidth) / 2 + 5 : 2;
  a.panel_height = page_height - panel_top;
  a.about_height = a.panel_height - about_top - 10;
  return a;
}

PreviewPlacement PlaceBackgroundPreview(int w, int h) {
  PreviewPlacement p;
  // Non-positive sizes return the default placement with zero size. Example: 30 x 20 stays
  // unscaled at y 2 + 14 = 16, while 200 x 100 becomes 96 x 48.
  if (w <= 0 || h <= 0) return p;
  if (h < 49) {
    p.width = w;
    p.height = h;
    p.y = 2 + (48 - h) / 2;
    return p;
  }
  p.scaled = true;
  p.height = 48;
  // Round to nearest, halves to even.
  p.width = int(std::nearbyint(48.0 / double(h) * double(w)));
  // Very thin pictures round to zero columns: 1 x 100 gives 0.48, which becomes 0 and is then
  // raised to 1.
  if (p.width < 1) p.width = 1;
  return p;
}

std::vector<InfoLine> LayoutInfoText(const std::vector<std::string>& file_lines) {
  std::vector<InfoLine> out;
  bool bold = false;
  for (size_t i = 0; i < file_lines.size(); ++i) {
    const std::string& line = file_lines[i];
    if (line == "[B]") { bold = true; continue; }
    if (line == "[G]") { bold = false; continue; }
    // y follows the file's line index, so a marker line still uses its 12-pixel slot. With 280
    // rows, index 24 (y 288) ends the layout.
    const int y = int(12 * i);
    if (y >= kInfoStripHeight) break;
    out.push_back(InfoLine{y, line, bold});
  }
  return out;
}

std::vector<InfoLine> FallbackInfoText() {
  std::vector<InfoLine> out;
  out.push_back({12, "What is Pixolune?", true});
  static const char* const kLines[] = {
      "Pixolune is a powerful picture package tool for Windows 9x,Windows 2000,and Windows XP.",
      "Pixolune can help you to package some pictures an executable file which extend name is",
      "EXE or a picture package which extend name is QPK.",
      "These operations of Pixolune as same as your browsing pictures with watch-picture software",
      "but its more simply and more swiftly.",
      "Create screensaver procedure or lanternslide.",
      "Browse, zoom, circumrotate, screenshot, or lighten pictures and simple graphic process.Supports",
      "picture exchange, and supports the music format of mp3 in screensaver or slide.",
      "You could have a password for your picture package"};
  static const int kTops[] = {36, 60, 72, 96, 108, 132, 156, 168, 192};
  // Tops pair index by index with kLines, and the loop's nine must match both arrays.
  for (size_t i = 0; i < 9; ++i) out.push_back({kTops[i], kLines[i], false});
  out.push_back({240, "Collect your pictures, give each an effect and a line of commentary,", true});
  out.push_back({252, "set the options on this page and build your package.", true});
  out.push_back({264, "Thank you for using Pixolune.", true});
  return out;
}

int NextInfoScroll(int scroll_y, int strip_height) {
  int y = scroll_y - 1;
  // Example: with a strip of 280, the step from -290 to -291 jumps to 290.
  if (y < -290) y = strip_height + 10;
  return y;
}

}  // namespace px
