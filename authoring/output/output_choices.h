// What the user chose in the output option windows. The main window owns these, so the
// choices stay from one build to the next within a run; the EXE window's are saved at exit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "builder/option_fields.h"
#include "builder/skin_choices.h"

namespace px {

struct ExeChoices {
  int window_style = 0;
  WindowStateChoice state = WindowStateChoice::kDefaultSize;
  bool fix_size = false;
  std::array<std::string, 4> boxes;  // in placement order (see ReadExePlacement)
  int icon = 0;                      // position in the icon list
};

struct SkinChooserChoices {
  int position = 0;  // in the skin list
  bool self_background = true;
};

struct SlideshowChoices {
  bool screensaver = true;  // else a lanternslide
  std::string music;        // empty: none
  int icon = 0;
};

// Everything the option windows offer and hold, read once at start-up.
struct OutputChoices {
  std::vector<std::string> icons;  // the icon files offered, sorted
  std::vector<SkinChoice> skins;
  ExeChoices exe;
  SkinChooserChoices skin;
  SlideshowChoices slideshow;
};

// The four boxes as a window state fills them when it is chosen: empty, a 720 x 500 window
// centred on the screen, or the default margins.
std::array<std::string, 4> BoxesForState(WindowStateChoice state, int screen_width, int screen_height);

}  // namespace px
