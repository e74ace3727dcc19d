// Putting core bitmaps on device contexts, and GDI drawing into core bitmaps.
#pragma once

#include <windows.h>

#include <string>

#include "imaging/bitmap24.h"

namespace px {

// Describes a Bitmap24 as a top-down 24-bit DIB.
BITMAPINFO DibInfoFor(const Bitmap24& bitmap);

// Copies the whole bitmap to (x, y) on the DC.
void DrawBitmap(HDC dc, int x, int y, const Bitmap24& bitmap);
// Copies the rectangle `part` of the bitmap to (x, y) on the DC.
void DrawBitmapPart(HDC dc, int x, int y, const Bitmap24& bitmap, Rect part);

struct TextStyle {
  std::string face;        // empty: the system's default face
  int height = 0;          // font height in logical units (negative: character height)
  COLORREF colour = 0;
  UINT format = 0;         // DrawText flags
};

// Draws text with a transparent background into the bitmap, inside `box` (bitmap
// coordinates), through a DIB section that shares the bitmap's layout. Draws nothing when
// memory is short (for the bitmap's own pixels or the DIB section).
void DrawTextOnBitmap(Bitmap24& bitmap, const std::string& text, const TextStyle& style, RECT box);

// A font made from a face name (bounded to the LOGFONT face field) and a height.
HFONT CreatePlainFont(const std::string& face, int height);

}  // namespace px

namespace px {

// Stretches the rectangle `part` of the bitmap (clipped to it) over `dest` on the DC with a
// plain stretching copy.
void DrawBitmapStretched(HDC dc, RECT dest, const Bitmap24& bitmap, Rect part);

}  // namespace px
