// The arithmetic of the thumbnail strip: how many cells show, which pictures they hold
// around the one on screen, where a thumbnail is drawn and which cell a point is on.
#pragma once

#include <array>
#include <cstdint>

#include "imaging/bitmap24.h"

namespace px {

constexpr int kThumbnailSlotCount = 16;
constexpr int kThumbnailCellPitch = 100;  // cell i starts at x = 100 i + 10
constexpr int kThumbnailCellLeft = 10, kThumbnailCellTop = 15, kThumbnailCellBottom = 92;
constexpr int kThumbnailBox = 80;  // thumbnails are at most this high; they are centred in it

// The number of visible cells for a strip client width: 1..16 and at most the
// thumbnail count (0 only when there are no thumbnails).
int VisibleThumbnailCells(int strip_width, int thumbnail_count);

// The thumbnail (from 0) that each of the first `cells` slots holds when the strip is
// filled around thumbnail `current` (picture number - 1), or -1 for an empty slot.
// picture_count includes the background entry; thumbnail_count is the block's count.
// Slots from `cells` on are left as they were.
void FillThumbnailRing(int current, int cells, int picture_count, int thumbnail_count,
                       std::array<int, kThumbnailSlotCount>* slots);

// The hit rectangle of cell i; box_width is the thumbnail header's box width.
Rect ThumbnailCellRect(int cell, int box_width);

// The cell whose rectangle holds (x, y) among all 16 (the last one when several do), or -1.
int ThumbnailCellAt(int x, int y, int box_width);

// Where a thumbnail image_height high is drawn in cell i (left-aligned, centred in the box).
void ThumbnailImageOrigin(int cell, int image_height, int* x, int* y);

// The strip continues the picture window's background pattern downward.
Rect StripBackdropArea(int strip_width, int strip_height, int picture_height);

// Lightens every channel through the ramp from `amount` at 0 to 255 at 255 (0..255).
// False, with the bitmap unchanged, when there is no memory for pixels of its own.
bool LightenBitmap(Bitmap24* bitmap, int amount);

}  // namespace px
