// The owner-drawn popup menus of the skinned players and the viewer: light-blue
// selection with an outline, a small check image, shortcuts right-aligned in navy and the
// default item in blue.
#pragma once

#include <windows.h>

namespace px {

// Turns the items of a popup menu (and of its submenus, one level further for popups)
// into owner-drawn items that keep their texts.
void MakeMenuOwnerDrawn(HMENU menu);

// Answers WM_MEASUREITEM for an item of a converted menu.
void MeasureMenuItem(HMENU menu, MEASUREITEMSTRUCT* item);

// Fills a rectangle with a colour (the DC's background colour is left at it).
void FillMenuRect(HDC dc, const RECT& rect, COLORREF colour);

// Answers WM_DRAWITEM for an item of a converted menu. `check_image` is the 16 x 16
// check bitmap resource of the program.
void DrawMenuItem(HMENU menu, const DRAWITEMSTRUCT* item, HINSTANCE instance, int check_image);

}  // namespace px
