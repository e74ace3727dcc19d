// The common-control toolbar of the framed programs, built from the shared button table.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace px {

// Child, visible, transparent, flat, tool tips, adjustable, top-aligned, and bit 0x10: the
// toolbar along the top of a frame.
inline constexpr DWORD kFrameToolbarStyle = 0x50008931;
// Child, visible, transparent, flat, no divider, not aligned to its parent: the toolbar that
// keeps the place it is given (in the quick player's panel), without tool tips.
inline constexpr DWORD kPanelToolbarStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_TRANSPARENT | TBSTYLE_FLAT |
                                            CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;

// Creates the toolbar (control id 2008, images from bitmap resource 103) on `parent`.
HWND CreatePictureToolbar(HWND parent, HINSTANCE instance, DWORD style = kFrameToolbarStyle);

}  // namespace px
