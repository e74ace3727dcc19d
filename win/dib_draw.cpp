#include "win/dib_draw.h"

#include <cstring>

#include "win/gdi_handles.h"

namespace px {

BITMAPINFO DibInfoFor(const Bitmap24& bitmap) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bitmap.Width();
  info.bmiHeader.biHeight = -bitmap.Height();  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void DrawBitmap(HDC dc, int x, int y, const Bitmap24& bitmap) {
  DrawBitmapPart(dc, x, y, bitmap, Rect{0, 0, bitmap.Width(), bitmap.Height()});
}

void DrawBitmapPart(HDC dc, int x, int y, const Bitmap24& bitmap, Rect part) {
  if (bitmap.Empty()) return;
  part = ClipRect(part, bitmap.Width(), bitmap.Height());
  if (part.Empty()) return;
  BITMAPINFO info = DibInfoFor(bitmap);
  // For a top-down DIB the source rectangle is given from the top; scan lines start at 0.
  SetDIBitsToDevice(dc, x, y, DWORD(part.w), DWORD(part.h), part.x, part.y, 0,
                    UINT(bitmap.Height()), bitmap.Bits(), &info, DIB_RGB_COLORS);
}

HFONT CreatePlainFont(const std::string& face, int height) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_DONTCARE;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH;
  // The face field of the package is longer than a LOGFONT face: cut, never overrun.
  std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

void DrawTextOnBitmap(Bitmap24& bitmap, const std::string& text, const TextStyle& style, RECT box) {
  // Without memory for pixels of its own the bitmap is left without the text.
  if (bitmap.Empty() || text.empty() || !bitmap.TryMakeWritable()) return;
  BITMAPINFO info = DibInfoFor(bitmap);
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  UniqueBitmap dib(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  MemoryDC mem(screen);
  ReleaseDC(nullptr, screen);
  if (!dib || !bits || !mem.Get()) return;
  const size_t bytes = bitmap.Stride() * size_t(bitmap.Height());
  std::memcpy(bits, bitmap.Bits(), bytes);
  {
    SelectGuard select_bitmap(mem.Get(), dib.Get());
    UniqueFont font(CreatePlainFont(style.face, style.height));
    SelectGuard select_font(mem.Get(), font.Get());
    SetBkMode(mem.Get(), TRANSPARENT);
    SetTextColor(mem.Get(), style.colour);
    DrawTextA(mem.Get(), text.c_str(), int(text.size()), &box, style.format);
    GdiFlush();
  }
  std::memcpy(bitmap.Bits(), bits, bytes);
}

}  // namespace px

namespace px {

void DrawBitmapStretched(HDC dc, RECT dest, const Bitmap24& bitmap, Rect part) {
  part = ClipRect(part, bitmap.Width(), bitmap.Height());
  if (part.Empty()) return;
  // Copy the part out first: the source rectangle of a stretch from a top-down DIB is
  // counted differently by different GDI versions.
  Bitmap24 square;
  if (!square.CreateForOverwrite(part.w, part.h)) return;
  square.Blit(0, 0, bitmap, part);
  BITMAPINFO info = DibInfoFor(square);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, 0, 0, part.w, part.h,
                square.Bits(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace px
