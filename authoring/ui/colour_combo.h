// The colour lists of the authoring windows: an owner-drawn drop-down list of named
// colours with a swatch beside each name, and a last "Custom" entry that takes a colour
// from the colour dialog.
#pragma once

#include <windows.h>

namespace px::ui {

// Selects `start` when it is one of the named colours.
HWND CreateColourCombo(HWND parent, int x, int y, int w, UINT_PTR id, COLORREF start);
// Draws one entry (the owner's WM_DRAWITEM for the list).
void DrawColourComboEntry(const DRAWITEMSTRUCT& item);
// The colour of the selected entry; false when none is selected.
bool SelectedColour(HWND combo, COLORREF* colour);
// Lets the user pick a colour from the colour dialog, starting at `colour`; the list then
// shows it (in its "Custom" entry unless it is a named one). False when cancelled.
bool ChooseCustomColour(HWND owner, HWND combo, COLORREF* colour);
// The "Custom" entry is selected.
bool IsCustomEntrySelected(HWND combo);

}  // namespace px::ui
