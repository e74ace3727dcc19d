// The full-screen show of the screensaver and the lanternslide: one topmost window that
// plays the appended package on a timer, with the package's music in a loop. The screensaver
// ends it on input; the lanternslide's toolbar dialog steers it.
#pragma once

#include <windows.h>

#include <string>

#include "player/core/saver_settings.h"
#include "player/show/slide_state.h"
#include "saver/shared/music_loader.h"

namespace px {

struct FullScreenShow {
  HINSTANCE instance = nullptr;
  ShowProgram program = ShowProgram::kScreensaver;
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

// Creates the show window of an opened package (its first picture comes 50 ms later);
// nullptr when the window cannot be made.
HWND CreateShowWindow(HINSTANCE instance, ShowProgram program);

// Runs the message loop until the quit message; the show normally ends the process first.
int RunShowMessageLoop();

// The screensaver's show: opens the package, creates the window and runs the message
// loop; returns the exit code.
int RunFullScreenShow(HINSTANCE instance);

// Steering the show (the lanternslide's toolbar). The slide timer brings a picture every
// interval of the settings; a picture change asked for while one runs is dropped.
void StartSlideTimer();
void StopSlideTimer();
void ShowNextPicture();
void ShowPreviousPicture();
// Gives back the screen and the sound and ends the process.
void EndShowProgram();

}  // namespace px
