// The full-screen show of the screensaver and the lanternslide: one topmost window that
// plays the appended package on a timer and ends on input.
#pragma once

#include <windows.h>

#include <string>

#include "player/core/saver_settings.h"
#include "player/show/slide_state.h"
#include "saver/shared/music_loader.h"

namespace px {

struct FullScreenShow {
  HINSTANCE instance = nullptr;
  HWND window = nullptr;
  SlideState slides;
  SaverSettings settings;
  std::string settings_path;
  bool first_move = true;
  POINT move_origin{};
  BOOL saver_was_active = FALSE;
  MusicLoader music;
};

FullScreenShow& Show();

// Opens the own program file and locates its package; shows a message and returns false
// when the package is missing or damaged.
bool OpenOwnPackage(FullScreenShow& show);

// Creates the show window and runs the message loop; returns the exit code.
int RunFullScreenShow(HINSTANCE instance);

}  // namespace px
