// The common-control toolbar of the framed programs, built from the shared button table.
#pragma once

#include <windows.h>

namespace px {

// Creates the toolbar (control id 2008, images from bitmap resource 103) on the frame.
HWND CreatePictureToolbar(HWND frame, HINSTANCE instance);

}  // namespace px
