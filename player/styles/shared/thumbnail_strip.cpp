/*
 * Draws a strip of thumbnail cells below the picture window and turns a click on a cell into a
 * jump to that picture. All state lives in g_strip. LoadThumbnailBlock reads the package's
 * thumbnail block, WM_SIZE sets how many cells fit, LoadThumbnails decodes the thumbnails around
 * the current picture into those cells, and paint and mouse messages draw them. Mouse drawing uses
 * the device context taken at WM_CREATE, so it works only between WM_CREATE and WM_DESTROY.
 */
#include "player/styles/shared/thumbnail_strip.h"

#include <windowsx.h>

#include <array>

#include "player/core/thumbs/thumbnail_strip.h"
#include "player/styles/shared/player_app.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

struct ThumbnailSlot {
  int picture = 0;  // 1-based; 0 for an empty slot
  Bitmap24 image;
  bool loaded = false;
};

struct StripState {
  ThumbnailBlock block;
  std::array<ThumbnailSlot, kThumbnailSlotCount> slots;
  int visible = 0;        // visible cell count
  int last_touched = 0;   // cell under the pointer at the last mouse message, 0 for none
  HDC dc = nullptr;
};
StripState g_strip;

void DrawSlot(HDC dc, int cell, int lighten) {
  const ThumbnailSlot& slot = g_strip.slots[size_t(cell)];
  if (!slot.loaded) return;
  int x, y;
  ThumbnailImageOrigin(cell, slot.image.Height(), &x, &y);
  if (lighten == 0) {
    DrawBitmap(dc, x, y, slot.image);
    return;
  }
  // Without memory for the lightened copy the thumbnail is drawn as it is.
  Bitmap24 light = slot.image;
  DrawBitmap(dc, x, y, LightenBitmap(&light, lighten) ? light : slot.image);
}

void OnPaint(HWND window) {
  PaintDC paint(window);
  HDC dc = paint.Get();
  RECT rc;
  GetClientRect(window, &rc);
  // The mask clears the top byte, which a COLORREF given to CreatePen must have zero; the pen
  // draws the line along the strip's top edge.
  UniquePen pen(CreatePen(PS_SOLID, 1, COLORREF(App().slides.Options().text_colour & 0x00FFFFFF)));
  {
    SelectGuard select(dc, pen.Get());
    MoveToEx(dc, 5, 1, nullptr);
    LineTo(dc, rc.right - 10, 1);
  }
  for (int k = 0; k < g_strip.visible; ++k) DrawSlot(dc, k, 0);
}

void OnMouse(HWND window, UINT message, int x, int y) {
  const int cell = ThumbnailCellAt(x, y, g_strip.block.BoxWidth());
  // A pointer outside every cell is recorded as 0, the same value as the first cell, so
  // RefillStripBeforeSlide treats both as the edge.
  g_strip.last_touched = cell < 0 ? 0 : cell;
  HDC dc = g_strip.dc;
  if (cell < 0) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    for (int k = 0; k < g_strip.visible; ++k) DrawSlot(dc, k, 0);
    return;
  }
  const ThumbnailSlot& slot = g_strip.slots[size_t(cell)];
  if (!slot.loaded) return;
  SetCursor(LoadCursor(nullptr, IDC_HAND));
  // Hovering lightens the cell by 50 and pressing by 100; the button release, the only other
  // message routed here, also jumps to the picture.
  if (message == WM_MOUSEMOVE) {
    DrawSlot(dc, cell, 50);
  } else if (message == WM_LBUTTONDOWN) {
    DrawSlot(dc, cell, 100);
  } else {
    DrawSlot(dc, cell, 100);
    SlideState& s = App().slides;
    s.index = slot.picture;
    ShowNextSlide(App().picture, s);
    SetCursor(LoadCursor(nullptr, IDC_HAND));
    DrawSlot(dc, cell, 50);
  }
}

}  // namespace

bool LoadThumbnailBlock(ByteSource& file, const LocatedPackage& package, std::string* error) {
  ThumbnailLoadResult result = ReadThumbnailBlock(file, package, &g_strip.block);
  if (!result.ok()) {
    *error = DescribeThumbnailError(result);
    return false;
  }
  return true;
}

void LoadThumbnails(int current) {
  std::array<int, kThumbnailSlotCount> ring;
  // Each ring entry starts as the cell's current thumbnail number (picture - 1), or -1 for an
  // empty cell. For example, a cell showing picture 3 seeds 2; if the filled ring holds 4 there,
  // thumbnail 4 is decoded and the cell shows picture 5.
  for (int k = 0; k < kThumbnailSlotCount; ++k) ring[size_t(k)] = g_strip.slots[size_t(k)].picture - 1;
  FillThumbnailRing(current, g_strip.visible, App().slides.Count(), g_strip.block.Count(), &ring);
  for (int k = 0; k < g_strip.visible; ++k) {
    ThumbnailSlot& slot = g_strip.slots[size_t(k)];
    const int j = ring[size_t(k)];
    std::string error;
    if (j >= 0 && g_strip.block.Decode(j, &slot.image, &error)) {
      slot.picture = j + 1;
      slot.loaded = true;
    } else {
      // A thumbnail that does not decode leaves its cell empty.
      slot.picture = 0;
      slot.loaded = false;
    }
  }
}

void RefillStripBeforeSlide(bool first_change) {
  PlayerApp& app = App();
  if (!app.strip) return;
  // The strip is refilled around the new picture only when the pointer last rested on the first or
  // last visible cell; otherwise it keeps its cells.
  const bool at_edge = g_strip.last_touched == 0 || g_strip.last_touched == g_strip.visible - 1;
  if (at_edge || (first_change && app.slides.effects_on)) {
    LoadThumbnails(app.slides.index - 1);
    InvalidateRect(app.strip, nullptr, TRUE);
  }
}

LRESULT CALLBACK StripWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // The DC is kept for the window's life so that OnMouse can draw outside WM_PAINT.
      g_strip.dc = GetDC(window);
      SetBkMode(g_strip.dc, TRANSPARENT);
      break;
    case WM_SIZE:
    case WM_SIZING: {
      RECT rc;
      GetClientRect(window, &rc);
      g_strip.visible = VisibleThumbnailCells(rc.right, g_strip.block.Count());
      break;
    }
    case WM_ERASEBKGND: {
      RECT rc, picture{};
      GetClientRect(window, &rc);
      if (App().picture) GetClientRect(App().picture, &picture);
      // The picture window's pattern runs on downwards.
      TileBackground(reinterpret_cast<HDC>(wparam), App().slides, rc, 0, picture.bottom);
      return 1;
    }
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnMouse(window, message, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      break;
    case WM_DESTROY:
      if (g_strip.dc) ReleaseDC(window, g_strip.dc);
      g_strip.dc = nullptr;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
