// Registering the programs' window classes: all use the arrow cursor and differ only in
// procedure, icon, background brush and menu.
#pragma once

#include <windows.h>

namespace px {

// False when the class cannot be registered (an existing class of that name counts as
// registered).
bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, HICON icon = nullptr,
                         HBRUSH background = nullptr, const char* menu = nullptr);

}  // namespace px
