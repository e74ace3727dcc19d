// The window-size picker: a plain resizable window that the user moves and sizes to the
// wanted player window; its place and size go into the EXE options window's boxes.
#pragma once

#include <windows.h>

#include <functional>

namespace px {

// Shows the picker modally over `owner` at 771 x 554, centred on the screen. `placed` gets
// the window's outer rectangle whenever it moves or changes size while shown, and once
// more as it closes.
void RunWindowSizeWindow(HINSTANCE instance, HWND owner, const std::function<void(const RECT&)>& placed);

}  // namespace px
