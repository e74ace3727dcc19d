/*
 * Geometry of the thumbnail strip, all from fixed constants: cells are 100 pixels apart, and a
 * ring of picture numbers is laid into them around the current one.
 */
#include "player/core/thumbs/thumbnail_strip.h"

#include <algorithm>

namespace px {

int VisibleThumbnailCells(int strip_width, int thumbnail_count) {
  // E.g. width 520 gives 5 cells; width 10 gives -10 / 100, which truncates to 0 and is then
  // raised to 1.
  int n = (strip_width - 20) / kThumbnailCellPitch;
  n = std::min(n, kThumbnailSlotCount);
  n = std::max(n, 1);
  return std::max(0, std::min(n, thumbnail_count));
}

void FillThumbnailRing(int current, int cells, int picture_count, int thumbnail_count,
                       std::array<int, kThumbnailSlotCount>* slots) {
  cells = std::clamp(cells, 0, kThumbnailSlotCount);
  // When every thumbnail fits, the slots hold them in order with no centring.
  if (cells == thumbnail_count) {
    for (int k = 0; k < cells; ++k) (*slots)[k] = k;
    return;
  }
  // The picture on screen sits in the middle cell; the strip runs on around the ring.
  const int pictures = picture_count - 1;
  for (int k = 0; k < cells; ++k) {
    int j = current - cells / 2 + k;
    // Only one wrap is applied: with current 0, 5 cells and 10 pictures, j runs -2 .. 2 and
    // becomes 8, 9, 0, 1, 2.
    if (j < 0) j += pictures;
    else if (j >= pictures) j -= pictures;
    (*slots)[k] = (j >= 0 && j < thumbnail_count) ? j : -1;
  }
}

Rect ThumbnailCellRect(int cell, int box_width) {
  return Rect{kThumbnailCellPitch * cell + kThumbnailCellLeft, kThumbnailCellTop, box_width,
              kThumbnailCellBottom - kThumbnailCellTop};
}

int ThumbnailCellAt(int x, int y, int box_width) {
  int hit = -1;
  // All 16 cells are tested, not just the visible ones, and a later match replaces an earlier one.
  for (int i = 0; i < kThumbnailSlotCount; ++i) {
    const Rect r = ThumbnailCellRect(i, box_width);
    if (r.x <= x && x < r.Right() && r.y <= y && y < r.Bottom()) hit = i;
  }
  return hit;
}

void ThumbnailImageOrigin(int cell, int image_height, int* x, int* y) {
  *x = kThumbnailCellPitch * cell + kThumbnailCellLeft;
  *y = kThumbnailCellTop + (kThumbnailBox - image_height) / 2;
}

Rect StripBackdropArea(int strip_width, int strip_height, int picture_height) {
  return Rect{0, -picture_height, strip_width, picture_height + strip_height};
}

bool LightenBitmap(Bitmap24* bitmap, int amount) {
  if (!bitmap->TryMakeWritable()) return false;
  amount = std::clamp(amount, 0, 255);
  uint8_t ramp[256];
  // E.g. amount 100 maps 0 to 100, 128 to 177 and 255 to 255.
  for (int v = 0; v < 256; ++v) ramp[v] = uint8_t(amount + (255 - amount) * v / 255);
  const size_t row_bytes = size_t(bitmap->Width()) * 3;
  for (int y = 0; y < bitmap->Height(); ++y) {
    uint8_t* row = bitmap->Row(y);
    for (size_t i = 0; i < row_bytes; ++i) row[i] = ramp[row[i]];
  }
  return true;
}

}  // namespace px
