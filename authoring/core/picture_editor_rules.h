// The picture editor's arithmetic: which mode a showing takes, the window's size and
// place, stepping through the picture list, the size fields and the name "Replace" saves
// under.
#pragma once

#include <functional>
#include <string>

#include "common/text_limits.h"  // LeadByteTable
#include "imaging/resample.h"  // Size

namespace px {

// The size fields' range.
constexpr int kEditorMinSide = 1, kEditorMaxSide = 5000;

enum class EditorMode {
  kBackgroundColour,  // the program folder's background picture: choose a plain colour
  kEditor,            // a picture of the list (or the browser's view, without tools)
  kPlainView,         // another background picture, from row 0
};

// The caption's file name (after its last separator, by whole characters) decides colour
// mode, compared without regard to the case of its letters; else row 0 selected gives the
// plain view.
EditorMode EditorModeFor(const std::string& path, int selected_row, const LeadByteTable& lead);

// The window for a picture: 15 wider (at least 528, at most the screen) and 80 higher (at
// most the screen above the taskbar).
Size EditorWindowSize(int picture_w, int picture_h, int screen_w, int screen_h, int taskbar_h);

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};
// Centred on the screen above the taskbar (divisions toward zero).
Point EditorWindowPlace(int window_w, int window_h, int screen_w, int screen_h, int taskbar_h);

// Stepping through rows 1..n-1 of the picture list; row 0 is never reached. With no
// picture row the selection stays.
int NextEditorRow(int selected, int rows);
int PreviousEditorRow(int selected, int rows);

// value * num / den rounded to nearest (halves to even), kept in the fields' range.
int ProportionalSide(int value, int num, int den);

// The presets "640*480", "800*600", "1024*768" (0..2) for a w x h picture: with the
// proportions kept the preset's width and the height that follows, else the preset itself.
Size PresetSize(int preset, bool keep_proportions, int picture_w, int picture_h);

// folder (with its final separator) + "pic<k>.jpg" for the smallest k from `first` on
// for which `exists` says no.
std::string FreePictureName(const std::string& folder, const std::function<bool(const std::string&)>& exists,
                            int first = 0);

}  // namespace px
