// The drawing of the built-in window skins: every piece is drawn from a small set of
// colours and sizes so that the pieces meet without seams.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/package_records.h"
#include "imaging/bitmap24.h"

namespace px::skin_art {

struct Palette {
  Rgb outline, light, mid, inner;          // frame edge, from outside to inside
  Rgb caption_top, caption_bottom;         // title bar gradient
  Rgb face_top, face_bottom, face_edge, glyph;
  Rgb hot_top, hot_bottom, hot_edge, hot_glyph;
  Rgb close_hot_top, close_hot_bottom, close_hot_edge, close_hot_glyph;
  Rgb icon_frame, sky_top, sky_bottom, sun, hill;
};

struct SkinDesign {
  std::string resource_name;  // "Skin1", "Skin2"
  std::string display_name;   // as the authoring program lists it
  SkinFileHeader metrics;     // everything but the piece table
  int title_height = 26;
  int title_width = 30;
  int border = 5;             // width of the side borders and height of the bottom border
  int strip_right_margin = 6; // strip width = button offset + 3 buttons + this
  int corner_width = 16;
  int caption_tile_width = 8;
  int border_tile_length = 16;
  int button_face = 17;       // the button face is square, centred in its slot
  int glyph_inset = 4;
  bool round_faces = false;   // cut the face corners
  Palette colours;
};

const SkinDesign& DefaultSkin();
const SkinDesign& SmartnessSkin();

// Draws the 11 pieces of a skin in table order.
std::array<Bitmap24, SkinFileHeader::kPieceCount> DrawPieces(const SkinDesign& design);

// The whole ".skin" file: the header and the drawn pieces as JPEG pictures in table order.
// False when a piece cannot be encoded, with `error` naming it.
bool BuildSkinFile(const SkinDesign& design, std::vector<uint8_t>* file, std::string* error);

}  // namespace px::skin_art
