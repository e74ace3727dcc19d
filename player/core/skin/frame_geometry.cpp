/*
 * Derives the skinned frame's geometry from a loaded skin's pieces and uses it for child layout,
 * the window region, non-client hit testing, the paint plan and hot-button copies. FrameGeometryOf
 * is the first step; the layout, region, hit-test, paint-plan and hot-button functions read only
 * the FrameGeometry it builds, so they need no window. RenderSkinFrame combines FrameGeometryOf
 * and PlanSkinPaint to draw into a bitmap. PlanTileDoubling plans a tiled fill as repeated copies
 * that double the filled part.
 */
#include "player/core/skin/frame_geometry.h"

#include <algorithm>
#include <climits>

namespace px {
namespace {

// Button offsets and widths come from the skin file: work in 64 bits, then bring the
// result back into the range of a rectangle.
int ClampToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN / 2, INT_MAX / 2)); }

}  // namespace

FrameGeometry FrameGeometryOf(const LoadedSkin& skin) {
  FrameGeometry g;
  g.title_width = skin.Piece(kSkinTitle).Width();
  g.title_height = skin.Piece(kSkinTitle).Height();
  g.strip_width = skin.Piece(kSkinButtons).Width();
  g.strip_height = skin.Piece(kSkinButtons).Height();
  g.left_width = skin.Piece(kSkinLeftBorder).Width();
  g.right_width = skin.Piece(kSkinRightBorder).Width();
  g.bottom_height = skin.Piece(kSkinBottomBorder).Height();
  g.bottom_left_width = skin.Piece(kSkinBottomLeft).Width();
  g.bottom_left_height = skin.Piece(kSkinBottomLeft).Height();
  g.bottom_right_width = skin.Piece(kSkinBottomRight).Width();
  g.bottom_right_height = skin.Piece(kSkinBottomRight).Height();
  g.button_offset = skin.button_offset;
  g.button_width = skin.button_width;
  g.shape = skin.shape;
  g.corner_radius = skin.corner_radius;
  return g;
}

FrameLayout ComputeFrameLayout(const FrameGeometry& g, int cw, int ch, int toolbar_width,
                               FrameChildren children) {
  FrameLayout layout;
  // Shapes other than rectangle and rounded leave placed false and every child rectangle empty.
  if (g.shape != SkinFileHeader::kShapeRectangle && g.shape != SkinFileHeader::kShapeRounded)
    return layout;
  layout.placed = true;
  const int x0 = g.left_width, y0 = g.title_height;
  const int x1 = cw - g.right_width, y1 = ch - g.bottom_height;
  // The inner area is the client area less the side borders, the title bar and the bottom border;
  // e.g. cw 800 with borders of 5 gives an inner width of 790.
  const int inner_width = x1 - x0, inner_height = y1 - y0;
  const int tw = toolbar_width;
  switch (children) {
    case FrameChildren::kPictureOnly:
      layout.picture = Rect{x0, y0, inner_width, inner_height};
      break;
    case FrameChildren::kPictureAndToolbar:
      layout.picture = Rect{x0, y0, inner_width - tw, inner_height};
      layout.toolbar = Rect{x1 - tw, y0, tw, inner_height};
      break;
    case FrameChildren::kPictureToolbarAndStrip: {
      const int strip = kThumbnailStripHeight;
      // E.g. inner height 600 exceeds 570, so the strip spans the full inner width and the toolbar
      // is shortened by 100. At 500 the strip stops at the toolbar, which runs the full height.
      const bool tall = inner_height > kTallFrameInnerHeight;
      layout.picture = Rect{x0, y0, inner_width - tw, inner_height - strip};
      layout.strip = Rect{x0, y1 - strip, tall ? inner_width : inner_width - tw, strip};
      layout.toolbar = Rect{x1 - tw, y0, tw, tall ? inner_height - strip : inner_height};
      break;
    }
  }
  return layout;
}

FrameRegion ComputeFrameRegion(const FrameGeometry& g, int cw, int ch) {
  FrameRegion region;
  if (g.shape != SkinFileHeader::kShapeRounded) return region;
  region.set = true;
  // The region reaches one pixel beyond the client size on the right and bottom.
  region.right = cw + 1;
  region.bottom = ch + 1;
  region.ellipse = g.corner_radius;
  return region;
}

FrameHit FrameHitTest(const FrameGeometry& g, int cw, int ch, bool maximized, int x, int y) {
  const int w0 = g.title_width, h0 = g.title_height, w2 = g.strip_width;
  const int w6 = g.left_width, w7 = g.right_width, h8 = g.bottom_height;
  const int w9 = g.bottom_left_width, h9 = g.bottom_left_height;
  const int w10 = g.bottom_right_width, h10 = g.bottom_right_height;

  // Border zones are tested in this order, so the corners win over the sides; e.g. x <= w6 with y
  // <= h0 is top-left even where the icon zone would start.
  FrameHit border = kHitDefault;
  if (!maximized) {
    if (x <= w6 && y <= h0) border = kHitTopLeft;
    else if (w6 + 1 < x && x < w0 && 4 < y && y < h0 - 2) border = kHitSysMenu;
    else if (x >= cw - w7 && y <= h0) border = kHitTopRight;
    else if (x >= cw - w10 && y >= ch - h10) border = kHitBottomRight;
    else if (x <= w9 && y >= ch - h9) border = kHitBottomLeft;
    else if (x <= w6) border = kHitLeft;
    else if (y < 4) border = kHitTop;
    else if (x >= cw - w7) border = kHitRight;
    else if (y >= ch - h8) border = kHitBottom;
  }

  // A caption hit between the title piece and the strip returns early, overriding any border
  // result; while maximized it gives kHitDefault instead.
  const bool in_title_rows = 3 < y && y < h0 - 3;
  if (in_title_rows && w0 < x && x < cw - w2) return maximized ? kHitDefault : kHitCaption;

  if (in_title_rows) {
    // Buttons sit at button_offset inside the strip, each button_width wide. With strip 80, cw
    // 800, offset 10 and width 20, bx is 730: x 731..749 is minimize, 750..769 maximize and
    // 770..789 close; x=730 falls through to the border result.
    const int64_t bx = int64_t(cw) - w2 + g.button_offset, bw = g.button_width;
    if (bx < x && x < bx + bw) return kHitMinButton;
    if (bx < x && x < bx + 2 * bw) return kHitMaxButton;
    if (bx < x && x < bx + 3 * bw) return kHitClose;
  }
  return border;
}

SkinPieceIndex ButtonStripPiece(bool maximized) {
  return maximized ? kSkinButtonsMaximized : kSkinButtons;
}

Rect ButtonStripArea(const FrameGeometry& g, int cw) {
  return Rect{cw - g.strip_width, 0, g.strip_width, g.strip_height};
}

std::vector<SkinDraw> PlanSkinPaint(const FrameGeometry& g, int cw, int ch, bool maximized, CornerTops corners) {
  const int w0 = g.title_width, h0 = g.title_height, w2 = g.strip_width;
  const int w6 = g.left_width, w7 = g.right_width, h8 = g.bottom_height;
  const int w9 = g.bottom_left_width, h9 = g.bottom_left_height;
  const int w10 = g.bottom_right_width, h10 = g.bottom_right_height;
  std::vector<SkinDraw> plan;
  plan.push_back({kSkinTitle, Rect{0, 0, w0, h0}, false, false});
  // The caption tile spans from the title piece to the strip, so the text area never runs under
  // the buttons.
  plan.push_back({kSkinCaptionTile, Rect{w0, 0, cw - w0 - w2, h0}, true, true});
  plan.push_back({kSkinLeftBorder, Rect{0, h0, w6, ch - h0 - h9}, true, false});
  plan.push_back({kSkinRightBorder, Rect{cw - w7, h0, w7, ch - h0 - h10}, true, false});
  plan.push_back({kSkinBottomBorder, Rect{w9, ch - h8, cw - w9 - w10, h8}, true, false});
  plan.push_back({kSkinBottomLeft, Rect{0, ch - h9, w9, h9}, false, false});
  // CornerTops::kBottomLeft puts the bottom-right corner's top at the bottom-left corner's height
  // instead of its own.
  const int right_corner_top = corners == CornerTops::kBottomLeft ? ch - h9 : ch - h10;
  plan.push_back({kSkinBottomRight, Rect{cw - w10, right_corner_top, w10, h10}, false, false});
  plan.push_back({ButtonStripPiece(maximized), ButtonStripArea(g, cw), false, false});
  return plan;
}

bool HotButtonFor(const FrameGeometry& g, int cw, bool maximized, int hit_code, HotButtonCopy* copy) {
  int k;
  switch (hit_code) {
    case kHitMinButton: k = 0; break;
    case kHitMaxButton: k = 1; break;
    case kHitClose: k = 2; break;
    default: return false;
  }
  // Button k sits at offset + k*width in the strip; e.g. close (k=2) with offset 10 and width 20
  // reads source x 50 and lands at cw - strip_width + 50.
  const int64_t left = int64_t(g.button_offset) + int64_t(k) * g.button_width;
  // Only the maximize button uses the maximized hot strip while maximized; minimize and close
  // always use the plain hot strip.
  copy->piece = (k == 1 && maximized) ? kSkinButtonsMaximizedHot : kSkinButtonsHot;
  copy->source = Rect{ClampToInt(left), 0, ClampToInt(g.button_width), g.strip_height};
  copy->dest_x = ClampToInt(int64_t(cw) - g.strip_width + left);
  copy->dest_y = 0;
  return true;
}

void RenderSkinFrame(const LoadedSkin& skin, bool maximized, Bitmap24* canvas) {
  const FrameGeometry g = FrameGeometryOf(skin);
  // The plan uses the default CornerTops::kOwn, as the players do.
  for (const SkinDraw& draw : PlanSkinPaint(g, canvas->Width(), canvas->Height(), maximized)) {
    const Bitmap24& piece = skin.Piece(draw.piece);
    if (!draw.tiled) {
      canvas->Blit(draw.area.x, draw.area.y, piece);
      continue;
    }
    Bitmap24 area;
    // An empty tiled area or a failed bitmap creation skips that piece and leaves the canvas
    // unchanged there.
    if (draw.area.Empty() || !area.Create(draw.area.w, draw.area.h)) continue;
    TileFill(area, piece);
    canvas->Blit(draw.area.x, draw.area.y, area);
  }
}

std::vector<TileCopy> PlanTileDoubling(int tile_width, int tile_height, int width, int height) {
  std::vector<TileCopy> copies;
  // Any non-positive size gives no copies.
  if (tile_width <= 0 || tile_height <= 0 || width <= 0 || height <= 0) return copies;
  const int first_w = std::min(tile_width, width), first_h = std::min(tile_height, height);
  copies.push_back({Rect{0, 0, first_w, first_h}, 0, 0});
  for (int filled = first_w; filled < width;) {
    // Each copy doubles the filled width until less remains; e.g. tile 10 over width 35 gives
    // copies 10 wide at x 10 and 15 wide at x 20.
    const int n = std::min(filled, width - filled);
    copies.push_back({Rect{0, 0, n, first_h}, filled, 0});
    filled += n;
  }
  for (int filled = first_h; filled < height;) {
    const int n = std::min(filled, height - filled);
    // Rows copy the full width already filled, so the height grows from first_h by the same
    // doubling.
    copies.push_back({Rect{0, 0, width, n}, 0, filled});
    filled += n;
  }
  return copies;
}

}  // namespace px
