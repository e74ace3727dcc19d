// The lanternslide's floating "Player" dialog: Play, Pause, Previous, Next and Close over
// the running show, in the screen's bottom-right corner.
#pragma once

#include <windows.h>

namespace px {

// Runs the dialog modally, owned by the show window; the show runs in its message loop.
// Closing it in any way ends the program.
void RunPlayerToolbar(HINSTANCE instance, HWND show_window);

}  // namespace px
