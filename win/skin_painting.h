// Painting a window skin on a device context: the title-bar painter shared by the
// skinned players, their dialogs and the authoring program, and the whole skinned frame.
#pragma once

#include <windows.h>

#include <string>

#include "imaging/bitmap24.h"
#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"

namespace px {

// Tiles `image` over a w x h area from its top-left corner, writes the caption centred
// horizontally from text_top down (an ampersand marks a mnemonic) and puts the result on
// the DC at (x, y).
void TileDrawCaption(const Bitmap24& image, HDC dc, int x, int y, int w, int h,
                     const std::string& caption, const std::string& face, int font_height,
                     COLORREF colour, int text_top);

// The title face of the players' skinned frames and of every skinned dialog.
inline constexpr char kSkinTitleFace[] = "MS Sans Serif";

// What differs between the players' frame and the authoring program's: the title face
// ("" leaves the choice to the font mapper) and where the bottom-right corner stands.
struct SkinFrameLook {
  std::string title_face = kSkinTitleFace;
  CornerTops corners = CornerTops::kOwn;
};

// Paints every piece of the skin around a client area of client_width x client_height,
// with the caption on the title bar. Computes the title font height for the DC first.
void PaintSkinnedFrame(HDC dc, LoadedSkin& skin, int client_width, int client_height,
                       bool maximized, const std::string& caption, const SkinFrameLook& look = SkinFrameLook());

// Redraws the button strip and lights the button under the pointer (a hit code).
void PaintCaptionButtons(HDC dc, const LoadedSkin& skin, int client_width, bool maximized, int hit_code);

}  // namespace px

namespace px {

// The skinned frame of a dialog whose client area is width x height: title piece, title
// bar with `title` centred, borders, corners and the close button.
void PaintDialogFrame(HDC dc, const LoadedSkin& skin, int width, int height, const std::string& title);

// Redraws the dialog's close button, lit while the pointer is over it.
void PaintDialogCloseButton(HDC dc, const LoadedSkin& skin, int width, bool hot);

}  // namespace px
