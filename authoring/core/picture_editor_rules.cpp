/*
 * Pure arithmetic for the picture editor; none of it keeps state. EditorModeFor picks a mode from
 * the file name and the selected row. The window is sized, then placed, from the picture and
 * screen sizes. The row steppers cycle through rows 1..n-1, the preset and proportion helpers fill
 * the size fields, and FreePictureName probes for an unused file name through its callback.
 */
#include "authoring/core/picture_editor_rules.h"

#include <algorithm>
#include <cmath>

#include "common/path_names.h"

namespace px {

EditorMode EditorModeFor(const std::string& path, int selected_row, const LeadByteTable& lead) {
  const std::string name = path.substr(LastSeparator(path, lead) + 1);  // npos + 1: the whole path
  // This is tested before the row, so a file named background.jpg in any folder gives colour mode.
  if (SamePath(name, "background.jpg", lead)) return EditorMode::kBackgroundColour;
  return selected_row == 0 ? EditorMode::kPlainView : EditorMode::kEditor;
}

Size EditorWindowSize(int picture_w, int picture_h, int screen_w, int screen_h, int taskbar_h) {
  Size s{picture_w + 15, picture_h + 80};
  if (s.width < 528) s.width = 528;
  else if (s.width >= screen_w) s.width = screen_w;
  if (s.height > screen_h - taskbar_h) s.height = screen_h - taskbar_h;
  return s;
}

Point EditorWindowPlace(int window_w, int window_h, int screen_w, int screen_h, int taskbar_h) {
  // A 600 x 400 window on a 1024 x 768 screen with a 40 taskbar goes to (212, 164).
  return Point{(screen_w - window_w) / 2, (screen_h - taskbar_h - window_h) / 2};
}

int NextEditorRow(int selected, int rows) {
  if (rows < 2) return selected;
  // With 5 rows: from 4 the selection wraps to 1, from 2 it goes to 3, and from 0 or -1 it goes to
  // 1.
  return selected < rows - 1 ? std::max(selected + 1, 1) : 1;
}

int PreviousEditorRow(int selected, int rows) {
  if (rows < 2) return selected;
  // With 5 rows: from 3 it goes to 2, while from 1, 0 or an out-of-range value it goes to the last
  // row, 4.
  return selected >= 2 && selected < rows ? selected - 1 : rows - 1;
}

int ProportionalSide(int value, int num, int den) {
  if (den <= 0 || num <= 0) return std::clamp(value, kEditorMinSide, kEditorMaxSide);
  const double exact = double(value) * double(num) / double(den);
  // The value is capped before rounding so the conversion to int stays in range. For example, 480
  // * 800 / 640 gives 600.
  const double rounded = std::nearbyint(std::min(exact, double(kEditorMaxSide)));  // halves to even
  return std::clamp(int(rounded), kEditorMinSide, kEditorMaxSide);
}

Size PresetSize(int preset, bool keep_proportions, int picture_w, int picture_h) {
  static const Size kPresets[] = {{640, 480}, {800, 600}, {1024, 768}};
  const Size p = kPresets[std::clamp(preset, 0, 2)];
  if (!keep_proportions) return p;
  // A 1000 x 500 picture with preset 1 gives 800 x 400.
  return Size{p.width, ProportionalSide(picture_h, p.width, picture_w)};
}

std::string FreePictureName(const std::string& folder, const std::function<bool(const std::string&)>& exists,
                            int first) {
  // A negative first starts at 0. The loop ends only when exists says no.
  for (int k = std::max(first, 0);; ++k) {
    const std::string name = folder + "pic" + std::to_string(k) + ".jpg";
    if (!exists(name)) return name;
  }
}

}  // namespace px
