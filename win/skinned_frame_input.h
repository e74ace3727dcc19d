// The mouse side of a skinned frame, shared by the players' frame and the authoring
// program's main window: the non-client hit test from the skin's geometry and the three
// caption buttons.
#pragma once

#include <windows.h>

#include "player/core/skin/loaded_skin.h"

namespace px {

// WM_NCHITTEST of a skinned frame: the skin's answer, else the system's.
LRESULT SkinnedFrameHitTest(HWND frame, const LoadedSkin& skin, bool maximized, WPARAM wparam, LPARAM lparam);

// WM_NCLBUTTONDOWN on a caption button: minimizes, maximizes or restores (toggling
// *maximized), or closes. False for every other hit code, which the caller handles.
bool PressSkinnedCaptionButton(HWND frame, WPARAM hit, bool* maximized);

}  // namespace px
