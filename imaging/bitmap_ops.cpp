/*
 * Turns build a new bitmap by asking a mapping which source pixel each target pixel copies, and
 * read the source only through its const Row, so a shared source is never copied. Mirrors, invert
 * and brightness change the bitmap in place and return false when TryMakeWritable fails; after it
 * succeeds, their Row calls allocate nothing and cannot throw.
 */
#include "imaging/bitmap_ops.h"

#include <algorithm>
#include <cstring>

namespace px {
namespace {

// Every target pixel is written, so the target is not cleared first. An empty source, or a size
// that CreateForOverwrite refuses, gives an empty bitmap.
template <typename Map>
Bitmap24 Turned(const Bitmap24& src, int out_w, int out_h, Map source_of) {
  Bitmap24 out;
  if (src.Empty() || !out.CreateForOverwrite(out_w, out_h)) return out;
  for (int y = 0; y < out_h; ++y) {
    uint8_t* row = out.Row(y);
    for (int x = 0; x < out_w; ++x) {
      int sx, sy;
      source_of(x, y, &sx, &sy);
      std::memcpy(row + size_t(x) * 3, src.Row(sy) + size_t(sx) * 3, 3);
    }
  }
  return out;
}

}  // namespace

Bitmap24 RotateClockwise(const Bitmap24& src) {
  const int h = src.Height();
  // On a 4 x 2 source the result is 2 x 4. Target (0,0) takes source (0,1), the bottom-left pixel,
  // which becomes the top-left.
  return Turned(src, src.Height(), src.Width(), [h](int x, int y, int* sx, int* sy) {
    *sx = y;
    *sy = h - 1 - x;
  });
}

Bitmap24 RotateCounterClockwise(const Bitmap24& src) {
  const int w = src.Width();
  // Target (0,0) takes source (w-1,0): the top-right pixel becomes the top-left.
  return Turned(src, src.Height(), src.Width(), [w](int x, int y, int* sx, int* sy) {
    *sx = w - 1 - y;
    *sy = x;
  });
}

Bitmap24 Rotate180(const Bitmap24& src) {
  const int w = src.Width(), h = src.Height();
  return Turned(src, w, h, [w, h](int x, int y, int* sx, int* sy) {
    *sx = w - 1 - x;
    *sy = h - 1 - y;
  });
}

bool MirrorHorizontally(Bitmap24& b) {
  if (!b.TryMakeWritable()) return false;
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.Row(y);
    // The ends meet in the middle, so an odd width leaves the centre column as it is.
    for (int l = 0, r = b.Width() - 1; l < r; ++l, --r)
      for (int c = 0; c < 3; ++c) std::swap(row[l * 3 + c], row[r * 3 + c]);
  }
  return true;
}

bool MirrorVertically(Bitmap24& b) {
  if (!b.TryMakeWritable()) return false;
  const size_t bytes = size_t(b.Width()) * 3;
  // Only the Width*3 pixel bytes of each row are swapped, and the row padding is left alone.
  for (int t = 0, u = b.Height() - 1; t < u; ++t, --u) std::swap_ranges(b.Row(t), b.Row(t) + bytes, b.Row(u));
  return true;
}

bool Invert(Bitmap24& b) {
  if (!b.TryMakeWritable()) return false;
  const size_t bytes = size_t(b.Width()) * 3;
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.Row(y);
    for (size_t i = 0; i < bytes; ++i) row[i] = uint8_t(~row[i]);
  }
  return true;
}

bool AdjustBrightness(Bitmap24& b, int amount) {
  if (!b.TryMakeWritable()) return false;
  uint8_t table[256];
  // The lookup table saturates instead of wrapping. With amount 20, 250 becomes 255 and 10 becomes
  // 30.
  for (int v = 0; v < 256; ++v) table[v] = uint8_t(std::clamp(v + amount, 0, 255));
  const size_t bytes = size_t(b.Width()) * 3;
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.Row(y);
    for (size_t i = 0; i < bytes; ++i) row[i] = table[row[i]];
  }
  return true;
}

}  // namespace px
