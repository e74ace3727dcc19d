// The skin drawn around the players' small dialogs: no sizing borders and no minimize or
// maximize button, only the title bar with its text, the borders and a close button.
// The dialog procedures carry these results out on their windows.
#pragma once

#include <vector>

#include "player/core/skin/frame_geometry.h"

namespace px {

// One part of a skin piece copied to the dialog: `source` inside the piece, to (dest_x, dest_y).
struct PieceCopy {
  SkinPieceIndex piece = kSkinButtons;
  Rect source;
  int dest_x = 0, dest_y = 0;
};

struct DialogFramePlan {
  std::vector<SkinDraw> pieces;  // title piece, caption tile (with the text), borders, corners
  std::vector<PieceCopy> strip;  // the button strip shown with its close button only
};

// The skin of a dialog whose client area is width x height.
DialogFramePlan PlanDialogFrame(const FrameGeometry& g, int width, int height);

// Left edge of the dialog's close button.
int DialogCloseLeft(const FrameGeometry& g, int width);

// The close button drawn plain or lit (pointer over it).
PieceCopy DialogCloseButton(const FrameGeometry& g, int width, bool hot);

enum class DialogFrameZone { kNone, kClose, kTitle };

// What a point of the dialog's client area is for the frame: the close button, the painted
// title (dragging moves the dialog) or neither.
DialogFrameZone DialogFrameZoneAt(const FrameGeometry& g, int width, int x, int y);

}  // namespace px
