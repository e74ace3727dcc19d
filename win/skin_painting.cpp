/*
 * Paints skin pieces onto a DC from the plans that the core's frame geometry computes, for main
 * frames, caption buttons and dialogs. Each planned draw is one of three kinds: a caption bar
 * tiled with its piece and lettered, a piece tiled over an area, or a piece drawn once at its
 * size. Composites are built in an off-screen Bitmap24 first and put on the DC in one copy.
 * PaintSkinnedFrame stores the title font height in the skin, and PaintDialogFrame reads it from
 * there.
 */
#include "win/skin_painting.h"

#include "player/core/font_height.h"
#include "player/core/skin/dialog_frame_geometry.h"
#include "player/core/skin/frame_geometry.h"
#include "win/dib_draw.h"

namespace px {
namespace {

// Tiles into a bitmap of the area's size first, so the DC gets one copy instead of one per tile.
void DrawTiled(HDC dc, const Bitmap24& tile, Rect area) {
  Bitmap24 filled;
  // Draws nothing for an empty area or tile, or when the composite cannot be allocated.
  if (area.Empty() || tile.Empty() || !filled.Create(area.w, area.h)) return;
  TileFill(filled, tile);
  DrawBitmap(dc, area.x, area.y, filled);
}

}  // namespace

void TileDrawCaption(const Bitmap24& image, HDC dc, int x, int y, int w, int h,
                     const std::string& caption, const std::string& face, int font_height,
                     COLORREF colour, int text_top) {
  Bitmap24 bar;
  if (w <= 0 || h <= 0 || image.Empty() || !bar.Create(w, h)) return;
  TileFill(bar, image);
  TextStyle style;
  style.face = face;
  style.height = font_height;
  style.colour = colour;
  style.format = DT_CENTER;
  // The text box spans the whole width, from text_top to the bar's bottom, so DT_CENTER centres
  // over the full bar.
  DrawTextOnBitmap(bar, caption, style, RECT{0, text_top, w, h});
  DrawBitmap(dc, x, y, bar);
}

void PaintSkinnedFrame(HDC dc, LoadedSkin& skin, int cw, int ch, bool maximized, const std::string& caption,
                       const SkinFrameLook& look) {
  // Saved in the skin as well as used here, so that dialogs painted later reuse this DC's height.
  skin.title_font_height = FontHeightForPoints(skin.title_points, GetDeviceCaps(dc, LOGPIXELSY));
  const FrameGeometry g = FrameGeometryOf(skin);
  for (const SkinDraw& draw : PlanSkinPaint(g, cw, ch, maximized, look.corners)) {
    const Bitmap24& piece = skin.Piece(draw.piece);
    if (draw.caption) {
      // Only the low three bytes are kept as the COLORREF; anything in the top byte is dropped.
      TileDrawCaption(piece, dc, draw.area.x, draw.area.y, draw.area.w, draw.area.h, caption, look.title_face,
                      skin.title_font_height, COLORREF(skin.title_colour & 0x00FFFFFF), skin.title_top);
    } else if (draw.tiled) {
      DrawTiled(dc, piece, draw.area);
    } else {
      DrawBitmap(dc, draw.area.x, draw.area.y, piece);
    }
  }
}

void PaintCaptionButtons(HDC dc, const LoadedSkin& skin, int cw, bool maximized, int hit_code) {
  const FrameGeometry g = FrameGeometryOf(skin);
  const Rect strip = ButtonStripArea(g, cw);
  // The whole strip in its normal look is drawn first; the lit button's part is copied over it
  // only when the hit code names a button.
  DrawBitmap(dc, strip.x, strip.y, skin.Piece(ButtonStripPiece(maximized)));
  HotButtonCopy hot;
  if (HotButtonFor(g, cw, maximized, hit_code, &hot))
    DrawBitmapPart(dc, hot.dest_x, hot.dest_y, skin.Piece(hot.piece), hot.source);
}

void PaintDialogFrame(HDC dc, const LoadedSkin& skin, int width, int height, const std::string& title) {
  const FrameGeometry g = FrameGeometryOf(skin);
  // The plan gives the frame pieces and, separately, the copies that make up the button strip.
  const DialogFramePlan plan = PlanDialogFrame(g, width, height);
  for (const SkinDraw& draw : plan.pieces) {
    const Bitmap24& piece = skin.Piece(draw.piece);
    if (draw.caption) {
      // The dialogs use the height that the frame window last computed (0 before it painted:
      // the font mapper's default).
      TileDrawCaption(piece, dc, draw.area.x, draw.area.y, draw.area.w, draw.area.h, title, kSkinTitleFace,
                      skin.title_font_height, COLORREF(skin.title_colour & 0x00FFFFFF), skin.title_top);
    } else if (draw.tiled) {
      DrawTiled(dc, piece, draw.area);
    } else {
      DrawBitmap(dc, draw.area.x, draw.area.y, piece);
    }
  }
  // Strip copies come after the pieces, so they lie on top of any piece they overlap.
  for (const PieceCopy& copy : plan.strip)
    DrawBitmapPart(dc, copy.dest_x, copy.dest_y, skin.Piece(copy.piece), copy.source);
}

void PaintDialogCloseButton(HDC dc, const LoadedSkin& skin, int width, bool hot) {
  // The geometry chooses the lit or the plain source rectangle from hot.
  const PieceCopy copy = DialogCloseButton(FrameGeometryOf(skin), width, hot);
  DrawBitmapPart(dc, copy.dest_x, copy.dest_y, skin.Piece(copy.piece), copy.source);
}

}  // namespace px
