/*
 * Draws the eleven pieces of a window skin from a design's colours and sizes, and packs them into
 * a skin file as JPEG pictures behind a header. Each pixel of the background comes from one of two
 * shared rules: EdgeColour by distance from the window's outside, and CaptionColour by title bar
 * row. Because of that, the title, button strip, caption tile and border pieces agree where they
 * meet. ButtonStrip adds button faces and glyphs on that background, in four variants for normal,
 * maximized and hot. BuildSkinFile calls DrawPieces, encodes each piece in table order and records
 * each one's offset and length in the header's piece table.
 */
#include "bench/skin_maker/skin_art.h"

#include <algorithm>

#include "imaging/jpeg_codec.h"

namespace px::skin_art {
namespace {

// Takes red, green, blue in reading order but fills Rgb blue first, the member order Mix also
// uses.
constexpr Rgb C(int r, int g, int b) { return Rgb{uint8_t(b), uint8_t(g), uint8_t(r)}; }

// Linear blend from a (t = 0) to b (t = 1), rounded to nearest per channel; e.g. 100 toward 200 at
// t = 0.35 gives 135.5, stored as 135.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(x + (y - x) * t + 0.5); };
  return Rgb{m(a.b, b.b), m(a.g, b.g), m(a.r, b.r)};
}

// The frame edge at distance d from the outside of the window.
Rgb EdgeColour(const SkinDesign& s, int d) {
  // With border 5: d = 0 is outline, 1 light, 2 and 3 mid, 4 and above inner; with border 4 only d
  // = 2 is mid. Pieces pass d = border for pixels far from every outer side, which gives inner.
  if (d <= 0) return s.colours.outline;
  if (d >= s.border - 1) return s.colours.inner;
  return d == 1 ? s.colours.light : s.colours.mid;
}

// The title bar's colour in row y: an outline on top, a highlight under it, a gradient,
// and the inner edge as its last row so that it meets the borders below.
Rgb CaptionColour(const SkinDesign& s, int y) {
  const int h = s.title_height;
  if (y == 0) return s.colours.outline;
  if (y == h - 1) return s.colours.inner;
  if (y == 1) return Mix(s.colours.caption_top, C(255, 255, 255), 0.6);
  // Rows 2 to h - 2 run from caption_top to caption_bottom; with h = 26 the factor is (y - 2) /
  // 22, so row 24 is exactly caption_bottom. The max keeps the divisor positive for very short
  // bars.
  return Mix(s.colours.caption_top, s.colours.caption_bottom, double(y - 2) / std::max(1, h - 4));
}

void FillGradient(Bitmap24& bmp, Rect r, Rgb top, Rgb bottom) {
  // t = y / (h - 1) makes the first row top and the last row bottom; a one-row rect gets top
  // alone, as the divisor is clamped to 1.
  for (int y = 0; y < r.h; ++y)
    bmp.FillRect(Rect{r.x, r.y + y, r.w, 1}, Mix(top, bottom, double(y) / std::max(1, r.h - 1)));
}

void Outline(Bitmap24& bmp, Rect r, Rgb c, bool rounded) {
  for (int x = r.x; x < r.Right(); ++x) {
    bmp.SetPixel(x, r.y, c);
    bmp.SetPixel(x, r.Bottom() - 1, c);
  }
  for (int y = r.y; y < r.Bottom(); ++y) {
    bmp.SetPixel(r.x, y, c);
    bmp.SetPixel(r.Right() - 1, y, c);
  }
  if (!rounded) return;
  // Cut the four corners and set the pixel inside each, which reads as a small radius.
  const Rgb bg = bmp.Pixel(r.x - 1, r.y);
  for (auto [cx, cy, ix, iy] : {std::array<int, 4>{r.x, r.y, r.x + 1, r.y + 1},
                                {r.Right() - 1, r.y, r.Right() - 2, r.y + 1},
                                {r.x, r.Bottom() - 1, r.x + 1, r.Bottom() - 2},
                                {r.Right() - 1, r.Bottom() - 1, r.Right() - 2, r.Bottom() - 2}}) {
    bmp.SetPixel(cx, cy, Mix(bg, c, 0.35));
    bmp.SetPixel(ix, iy, c);
  }
}

enum class Glyph { kMinimize, kMaximize, kRestore, kClose };

void BoxOutline(Bitmap24& bmp, Rect r, Rgb c) {
  bmp.FillRect(Rect{r.x, r.y, r.w, 2}, c);  // a thick top like a title bar
  bmp.FillRect(Rect{r.x, r.Bottom() - 1, r.w, 1}, c);
  bmp.FillRect(Rect{r.x, r.y, 1, r.h}, c);
  bmp.FillRect(Rect{r.Right() - 1, r.y, 1, r.h}, c);
}

void DrawGlyph(Bitmap24& bmp, Rect box, Glyph glyph, Rgb c, Rgb face) {
  switch (glyph) {
    case Glyph::kMinimize:
      // Minimize is a two-row bar along the box's bottom.
      bmp.FillRect(Rect{box.x, box.Bottom() - 2, box.w, 2}, c);
      break;
    case Glyph::kMaximize:
      BoxOutline(bmp, box, c);
      break;
    case Glyph::kRestore: {
      // Two overlapping boxes s = w - 2 wide: the back one, shifted right by 2, is drawn first;
      // the front one, shifted down by 2, is filled with the face colour to hide the back box's
      // lines under it, then outlined.
      const int s = box.w - 2;
      BoxOutline(bmp, Rect{box.x + 2, box.y, s, s}, c);
      const Rect front{box.x, box.y + 2, s, s};
      bmp.FillRect(front, face);
      BoxOutline(bmp, front, c);
      break;
    }
    case Glyph::kClose:
      // Each row t sets two pixels on each diagonal, one falling from the top left and one from
      // the top right, giving strokes two pixels wide. The checks keep the second pixel of each
      // pair inside the box in the last row.
      for (int t = 0; t < box.h; ++t) {
        for (int dx = 0; dx < 2; ++dx) {
          const int a = box.x + t + dx, b = box.Right() - 1 - t - dx;
          if (a < box.Right()) bmp.SetPixel(a, box.y + t, c);
          if (b >= box.x) bmp.SetPixel(b, box.y + t, c);
        }
      }
      break;
  }
}

// A small framed landscape: the program's picture icon at the left of the title bar.
void DrawIcon(Bitmap24& bmp, int x0, int y0, const Palette& p) {
  constexpr int kSize = 16;
  // The sky fills the 14 x 14 inside, leaving a one-pixel ring for the frame drawn last.
  FillGradient(bmp, Rect{x0 + 1, y0 + 1, kSize - 2, kSize - 2}, p.sky_top, p.sky_bottom);
  for (int y = 0; y < kSize - 2; ++y)
    for (int x = 0; x < kSize - 2; ++x) {
      // A sun disc centred at (9, 3) of the inside, with squared radius 5.
      const int dx = x - 9, dy = y - 3;
      if (dx * dx + dy * dy <= 5) bmp.SetPixel(x0 + 1 + x, y0 + 1 + y, p.sun);
      // A far hill on the right and a nearer, darker one on the left.
      const int near_top = 8 + std::abs(x - 3) * 2 / 3, far_top = 7 + std::abs(x - 11) / 2;
      // Hills are tested after the sun, so they paint over it where they overlap; the near hill is
      // p.hill mixed 25% toward black. Its top is row 8 at x = 3 and row 10 at x = 0 (8 + 3 * 2 /
      // 3).
      if (y >= near_top) bmp.SetPixel(x0 + 1 + x, y0 + 1 + y, Mix(p.hill, C(0, 0, 0), 0.25));
      else if (y >= far_top) bmp.SetPixel(x0 + 1 + x, y0 + 1 + y, p.hill);
    }
  Outline(bmp, Rect{x0, y0, kSize, kSize}, p.icon_frame, false);
}

Bitmap24 TitlePiece(const SkinDesign& s) {
  Bitmap24 bmp(s.title_width, s.title_height);
  for (int y = 0; y < s.title_height; ++y)
    for (int x = 0; x < s.title_width; ++x) {
      Rgb c = CaptionColour(s, y);
      // Below the top row, columns left of the inner edge take the left border's edge colours, so
      // the border continues up the title's left end; row 0 stays the outline across the whole
      // width.
      if (y > 0 && x < s.border - 1) c = EdgeColour(s, x);
      bmp.SetPixel(x, y, c);
    }
  // The 16-pixel icon sits 3 pixels inside the border and is centred vertically: (26 - 16) / 2 = 5
  // for the default skin.
  DrawIcon(bmp, s.border + 3, (s.title_height - 16) / 2, s.colours);
  return bmp;
}

Bitmap24 CaptionTile(const SkinDesign& s) {
  Bitmap24 bmp(s.caption_tile_width, s.title_height);
  // Every column is the same, so copies of the tile placed side by side show no seam.
  for (int y = 0; y < s.title_height; ++y) bmp.FillRect(Rect{0, y, bmp.Width(), 1}, CaptionColour(s, y));
  return bmp;
}

Bitmap24 ButtonStrip(const SkinDesign& s, bool maximized, bool hot) {
  const int bo = s.metrics.button_offset, bw = s.metrics.button_width;
  // Default skin: 15 + 3 * 19 + 6 = 78 pixels wide; Smartness: 6 + 3 * 14 + 6 = 54.
  const int width = bo + 3 * bw + s.strip_right_margin;
  Bitmap24 bmp(width, s.title_height);
  for (int y = 0; y < s.title_height; ++y)
    for (int x = 0; x < width; ++x) {
      const int from_right = width - 1 - x;
      Rgb c = CaptionColour(s, y);
      // Mirrors TitlePiece at the right end: columns counted from the right edge take the right
      // border's colours.
      if (y > 0 && from_right < s.border - 1) c = EdgeColour(s, from_right);
      bmp.SetPixel(x, y, c);
    }
  const Palette& p = s.colours;
  const int f = s.button_face;
  for (int k = 0; k < 3; ++k) {
    // Each face is centred in its slot. For the default skin, slot 0 starts at 15, so the face
    // starts at 15 + (19 - 17) / 2 = 16, at row (26 - 17) / 2 = 4.
    const Rect face{bo + k * bw + (bw - f) / 2, (s.title_height - f) / 2, f, f};
    const bool close = k == 2;
    // Hot strips use the close colours for the third button only; the first two share the hot
    // colours.
    const Rgb top = !hot ? p.face_top : close ? p.close_hot_top : p.hot_top;
    const Rgb bottom = !hot ? p.face_bottom : close ? p.close_hot_bottom : p.hot_bottom;
    const Rgb edge = !hot ? p.face_edge : close ? p.close_hot_edge : p.hot_edge;
    const Rgb glyph = !hot ? p.glyph : close ? p.close_hot_glyph : p.hot_glyph;
    FillGradient(bmp, face, top, bottom);
    Outline(bmp, face, edge, s.round_faces);
    const int g = s.glyph_inset;
    // The glyph box is the face less glyph_inset on each side: 17 - 8 = 9 square for the default
    // skin, 12 - 6 = 6 for Smartness.
    const Rect box{face.x + g, face.y + g, f - 2 * g, f - 2 * g};
    // The middle button shows the restore glyph on maximized strips and the maximize glyph
    // otherwise.
    const Glyph kind = k == 0 ? Glyph::kMinimize
                       : k == 2 ? Glyph::kClose
                       : maximized ? Glyph::kRestore : Glyph::kMaximize;
    // The face's middle colour fills the restore glyph's front box so that it blends with the face
    // behind it.
    DrawGlyph(bmp, box, kind, glyph, Mix(top, bottom, 0.5));
  }
  return bmp;
}

// Side, bottom and corner pieces: each pixel takes the edge colour of its distance from
// the window's outside, so the corners join both borders.
Bitmap24 EdgePiece(const SkinDesign& s, int width, int height, bool left, bool right, bool bottom) {
  Bitmap24 bmp(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // d is the distance to the nearest outer side the piece has, never more than border. E.g. in
      // a bottom-left corner piece, pixel (1, border - 1) gets min(border, 1, 0) = 0, the outline.
      int d = s.border;
      if (left) d = std::min(d, x);
      if (right) d = std::min(d, width - 1 - x);
      if (bottom) d = std::min(d, height - 1 - y);
      bmp.SetPixel(x, y, EdgeColour(s, d));
    }
  return bmp;
}

// The metrics go into the file header as set here; caption_tile_width and border_tile_length keep
// their defaults of 8 and 16.
SkinDesign MakeDefault() {
  SkinDesign s;
  s.resource_name = "Skin1";
  s.display_name = "Default";
  s.metrics.unused_60 = 3;
  s.metrics.button_offset = 15;
  s.metrics.button_width = 19;
  s.metrics.unused_72 = 11;
  s.metrics.corner_radius = 0;
  s.metrics.title_points = 9;
  s.metrics.title_colour = 0;
  s.metrics.title_top = 6;
  s.metrics.shape = SkinFileHeader::kShapeRounded;
  s.title_height = 26;
  s.title_width = 30;
  s.border = 5;
  s.strip_right_margin = 6;
  s.corner_width = 16;
  s.button_face = 17;
  s.glyph_inset = 4;
  s.round_faces = false;
  // The colours are listed in Palette member order, 23 values.
  s.colours = Palette{
      C(52, 66, 98), C(196, 210, 234), C(132, 154, 196), C(82, 100, 142),
      C(226, 235, 250), C(160, 184, 224),
      C(248, 250, 255), C(196, 210, 236), C(78, 96, 140), C(36, 48, 84),
      C(255, 250, 226), C(250, 210, 128), C(170, 120, 40), C(60, 40, 10),
      C(246, 140, 120), C(200, 50, 36), C(130, 24, 16), C(255, 255, 255),
      C(52, 66, 98), C(80, 140, 226), C(184, 218, 250), C(255, 208, 56), C(66, 146, 70)};
  return s;
}

SkinDesign MakeSmartness() {
  SkinDesign s;
  s.resource_name = "Skin2";
  s.display_name = "Smartness";
  s.metrics.unused_60 = 3;
  s.metrics.button_offset = 6;
  s.metrics.button_width = 14;
  s.metrics.unused_72 = 11;
  s.metrics.corner_radius = 2;
  s.metrics.title_points = 9;
  s.metrics.title_colour = 0;
  s.metrics.title_top = 6;
  s.metrics.shape = SkinFileHeader::kShapeRounded;
  s.title_height = 24;
  s.title_width = 26;
  s.border = 4;
  s.strip_right_margin = 6;
  s.corner_width = 14;
  s.button_face = 12;
  s.glyph_inset = 3;
  s.round_faces = true;
  s.colours = Palette{
      C(70, 66, 58), C(238, 234, 224), C(188, 180, 162), C(122, 114, 98),
      C(248, 246, 240), C(204, 196, 176),
      C(252, 252, 250), C(214, 210, 200), C(118, 110, 96), C(60, 56, 48),
      C(226, 248, 244), C(118, 200, 190), C(40, 120, 112), C(20, 60, 56),
      C(250, 172, 150), C(214, 80, 60), C(140, 40, 28), C(255, 255, 255),
      C(70, 66, 58), C(112, 164, 222), C(202, 226, 246), C(250, 200, 70), C(108, 160, 78)};
  return s;
}

}  // namespace

const SkinDesign& DefaultSkin() {
  // Built once on the first call and the same object returned after, so pointers to it stay valid.
  static const SkinDesign design = MakeDefault();
  return design;
}

const SkinDesign& SmartnessSkin() {
  static const SkinDesign design = MakeSmartness();
  return design;
}

std::array<Bitmap24, SkinFileHeader::kPieceCount> DrawPieces(const SkinDesign& s) {
  std::array<Bitmap24, SkinFileHeader::kPieceCount> pieces;
  // Each piece is stored at its table index, the order in which BuildSkinFile encodes and writes
  // them.
  pieces[kSkinTitle] = TitlePiece(s);
  pieces[kSkinCaptionTile] = CaptionTile(s);
  pieces[kSkinButtons] = ButtonStrip(s, false, false);
  pieces[kSkinButtonsMaximized] = ButtonStrip(s, true, false);
  pieces[kSkinButtonsHot] = ButtonStrip(s, false, true);
  pieces[kSkinButtonsMaximizedHot] = ButtonStrip(s, true, true);
  // Side borders are border wide and border_tile_length tall; the bottom border swaps these, and
  // the corners are corner_width wide.
  pieces[kSkinLeftBorder] = EdgePiece(s, s.border, s.border_tile_length, true, false, false);
  pieces[kSkinRightBorder] = EdgePiece(s, s.border, s.border_tile_length, false, true, false);
  pieces[kSkinBottomBorder] = EdgePiece(s, s.border_tile_length, s.border, false, false, true);
  pieces[kSkinBottomLeft] = EdgePiece(s, s.corner_width, s.border, true, false, true);
  pieces[kSkinBottomRight] = EdgePiece(s, s.corner_width, s.border, false, true, true);
  return pieces;
}

bool BuildSkinFile(const SkinDesign& design, std::vector<uint8_t>* file, std::string* error) {
  constexpr int kQuality = 95;
  const auto pieces = DrawPieces(design);
  SkinFileHeader header = design.metrics;
  std::vector<std::vector<uint8_t>> jpegs(pieces.size());
  // Pieces follow the header directly: piece k starts at the header size plus the JPEG lengths
  // before it. With pieces of 1000 and 800 bytes, the second starts at kSize + 1000.
  size_t offset = SkinFileHeader::kSize;
  for (size_t k = 0; k < pieces.size(); ++k) {
    std::string why;
    // A piece that fails to encode stops the build before file is written, with the piece's table
    // index in the message.
    if (!EncodeJpeg(pieces[k], kQuality, &jpegs[k], &why)) {
      *error = "piece " + std::to_string(k) + ": " + why;
      return false;
    }
    header.pieces[k] = SkinPiece{int32_t(offset), int32_t(jpegs[k].size())};
    offset += jpegs[k].size();
  }
  // The header area is zeroed to its full size before Serialize writes into it. The JPEGs are
  // appended in table order, so the offsets computed above match.
  file->assign(SkinFileHeader::kSize, 0);
  header.Serialize(file->data());
  for (const auto& jpeg : jpegs) file->insert(file->end(), jpeg.begin(), jpeg.end());
  return true;
}

}  // namespace px::skin_art
