#include "player/core/skin/dialog_frame_geometry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace px {
namespace {

// Offsets and widths come from the skin file: work in 64 bits, then bring the result back
// into the range of a rectangle.
int ClampToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2)); }

int64_t CloseLeft(const FrameGeometry& g, int width) {
  return int64_t(width) - g.strip_width + g.button_offset + 2 * int64_t(g.button_width);
}

}  // namespace

int DialogCloseLeft(const FrameGeometry& g, int width) { return ClampToInt(CloseLeft(g, width)); }

DialogFramePlan PlanDialogFrame(const FrameGeometry& g, int w, int h) {
  const int w0 = g.title_width, h0 = g.title_height;
  const int w6 = g.left_width, w7 = g.right_width, h8 = g.bottom_height;
  const int w9 = g.bottom_left_width, h9 = g.bottom_left_height;
  const int w10 = g.bottom_right_width, h10 = g.bottom_right_height;
  DialogFramePlan plan;
  plan.pieces.push_back({kSkinTitle, Rect{0, 0, w0, h0}, false, false});
  plan.pieces.push_back({kSkinCaptionTile, Rect{w0, 0, w - w0, h0}, true, true});
  plan.pieces.push_back({kSkinLeftBorder, Rect{0, h0, w6, h - h0 - h9}, true, false});
  plan.pieces.push_back({kSkinRightBorder, Rect{w - w7, h0, w7, h - h0 - h10}, true, false});
  plan.pieces.push_back({kSkinBottomBorder, Rect{w9, h - h8, w - w9 - w10, h8}, true, false});
  plan.pieces.push_back({kSkinBottomLeft, Rect{0, h - h9, w9, h9}, false, false});
  plan.pieces.push_back({kSkinBottomRight, Rect{w - w10, h - h10, w10, h10}, false, false});

  // The strip's leading columns, then its close button with the columns after it, over the
  // place where the minimize and maximize buttons would be.
  const int64_t b = g.button_offset, c = g.button_width;
  const int64_t lead_x = int64_t(w) - g.strip_width + 2 * c;
  plan.strip.push_back({kSkinButtons, Rect{0, 0, ClampToInt(b), g.strip_height}, ClampToInt(lead_x), 0});
  plan.strip.push_back(
      {kSkinButtons, Rect{ClampToInt(b + 2 * c), 0, ClampToInt(c + 20), g.strip_height}, DialogCloseLeft(g, w), 0});
  return plan;
}

PieceCopy DialogCloseButton(const FrameGeometry& g, int w, bool hot) {
  const int64_t b = g.button_offset, c = g.button_width;
  return {hot ? kSkinButtonsHot : kSkinButtons, Rect{ClampToInt(b + 2 * c), 0, ClampToInt(c), g.strip_height},
          DialogCloseLeft(g, w), 0};
}

DialogFrameZone DialogFrameZoneAt(const FrameGeometry& g, int w, int x, int y) {
  if (!(4 < y && y < g.title_height)) return DialogFrameZone::kNone;
  const int64_t close_left = CloseLeft(g, w);
  if (x > close_left) return DialogFrameZone::kClose;
  if (g.title_width < x && x < close_left) return DialogFrameZone::kTitle;
  return DialogFrameZone::kNone;
}

}  // namespace px
