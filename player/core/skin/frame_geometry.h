// Where the skinned frame puts its pieces and children, and what a point on it means.
// The window procedures of the skinned players only carry these results out.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/bitmap24.h"
#include "player/core/skin/loaded_skin.h"

namespace px {

// The sizes of the skin pieces and the metrics that the frame arithmetic needs.
struct FrameGeometry {
  int title_width = 0, title_height = 0;           // title piece; its height is the title bar's
  int strip_width = 0, strip_height = 0;           // caption button strip
  int left_width = 0, right_width = 0;             // side borders
  int bottom_height = 0;                           // bottom border
  int bottom_left_width = 0, bottom_left_height = 0;
  int bottom_right_width = 0, bottom_right_height = 0;
  int32_t button_offset = 0, button_width = 20;
  int32_t shape = SkinFileHeader::kShapeRectangle;
  int32_t corner_radius = 0;
};

FrameGeometry FrameGeometryOf(const LoadedSkin& skin);

// ---- Child layout -------------------------------------------------------------------

// Which children a skinned build has inside its frame.
enum class FrameChildren {
  kPictureOnly,              // skin only
  kPictureAndToolbar,        // skin and text toolbar
  kPictureToolbarAndStrip,   // skin, text toolbar and thumbnail strip
};

constexpr int kThumbnailStripHeight = 100;
// Above this inner height the strip runs under the toolbar; up to it, beside it.
constexpr int kTallFrameInnerHeight = 570;

struct FrameLayout {
  bool placed = false;  // false: the shape is unknown and the children keep their places
  Rect picture, toolbar, strip;
};

FrameLayout ComputeFrameLayout(const FrameGeometry& g, int client_width, int client_height,
                               int toolbar_width, FrameChildren children);

// The rounded window region: a round rectangle from (0, 0) to (right, bottom) whose corner
// ellipse is `ellipse` wide and high. Only the rounded shape sets a region.
struct FrameRegion {
  bool set = false;
  int right = 0, bottom = 0;
  int ellipse = 0;
};

FrameRegion ComputeFrameRegion(const FrameGeometry& g, int client_width, int client_height);

// ---- Hit testing --------------------------------------------------------------------

// Answers to the non-client hit test, with the values of the system's hit codes.
enum FrameHit : int {
  kHitDefault = -1,  // let the default window procedure answer
  kHitCaption = 2,
  kHitSysMenu = 3,
  kHitMinButton = 8,
  kHitMaxButton = 9,
  kHitLeft = 10,
  kHitRight = 11,
  kHitTop = 12,
  kHitTopLeft = 13,
  kHitTopRight = 14,
  kHitBottom = 15,
  kHitBottomLeft = 16,
  kHitBottomRight = 17,
  kHitClose = 20,
};

// (x, y) in client coordinates. While maximized no border, icon or caption zone is offered.
FrameHit FrameHitTest(const FrameGeometry& g, int client_width, int client_height, bool maximized,
                      int x, int y);

// ---- Painting -----------------------------------------------------------------------

// One piece drawn on the frame: at the area's top-left corner, or tiled over the whole
// area from that corner. The caption entry is where the title text goes as well.
struct SkinDraw {
  SkinPieceIndex piece = kSkinTitle;
  Rect area;
  bool tiled = false;
  bool caption = false;
};

// Where the bottom-right corner's top is: at its own height above the bottom (the players),
// or at the bottom-left corner's (the authoring program's windows).
enum class CornerTops { kOwn, kBottomLeft };

// The frame's skin in painting order: title piece, caption tile, left, right and bottom
// borders, the two bottom corners, the button strip.
std::vector<SkinDraw> PlanSkinPaint(const FrameGeometry& g, int client_width, int client_height,
                                    bool maximized, CornerTops corners = CornerTops::kOwn);

SkinPieceIndex ButtonStripPiece(bool maximized);
Rect ButtonStripArea(const FrameGeometry& g, int client_width);

// The part of a hot strip copied over the plain strip while the pointer is on a button.
struct HotButtonCopy {
  SkinPieceIndex piece = kSkinButtonsHot;
  Rect source;         // inside the hot strip
  int dest_x = 0, dest_y = 0;  // on the frame
};

// False for hit codes other than the three buttons.
bool HotButtonFor(const FrameGeometry& g, int client_width, bool maximized, int hit_code,
                  HotButtonCopy* copy);

// Draws the whole skin (everything but the title text) into a canvas of the frame's size.
void RenderSkinFrame(const LoadedSkin& skin, bool maximized, Bitmap24* canvas);

// ---- Tiling -------------------------------------------------------------------------

// The copies that tile a tile_width x tile_height picture over a width x height area from
// its top-left corner: the first draws the tile at (0, 0), each further one copies the
// filled part of the area beside itself, doubling the filled width and then the height.
struct TileCopy {
  Rect source;  // inside the area being filled (for the first copy: inside the tile)
  int dest_x = 0, dest_y = 0;
};

std::vector<TileCopy> PlanTileDoubling(int tile_width, int tile_height, int width, int height);

}  // namespace px
