// The authoring program's settings file "Pixolune.ini": every key it reads at start and
// writes at exit, with the defaults and the ranges the controls allow.
#pragma once

#include <string>

#include "common/ini_file.h"

namespace px {

struct WindowBounds {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const WindowBounds& a, const WindowBounds& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  }
};

struct AuthoringSettings {
  static constexpr int kMinStep = 1, kMaxStep = 10, kDefaultStep = 5;
  static constexpr int kMaxEffectIndex = 29;  // 0 "Random", 1..29 the effects
  static constexpr int kNoToolbarScheme = -1;

  bool effects_on = true;          // USE Tx
  bool rim = true;                 // USE bk
  int effect_step = kDefaultStep;  // USE TxStep
  int effect_index = 0;            // USE TxIndex
  bool per_file_effects = false;   // USE TxMode
  bool show_commentary = false;    // USE ShowInfo
  bool report_view = false;        // USE lv
  std::string author;              // USE author
  bool skin_on = false;            // USE Skin
  std::string skin_file;           // USE File
  bool workspace_hidden = false;   // USE fc
  int background_index = 0;        // USE bg (checked against the list by ChooseBackground)
  int toolbar_scheme = kNoToolbarScheme;  // USE tb, written only when one is chosen
  bool single_border = false;      // USE Mode1
  WindowBounds window;             // WINDOWS Left, Top, Width, Height
  // The EXE options window's choices (read as they stand; the window checks their range).
  int exe_window_state = 1;        // USE st
  int exe_window_style = 0;        // USE Exe
  int icon_position = 0;           // USE icon
};

// Without a settings file: the screen less 18 by the screen less 40, at top 3, centred.
AuthoringSettings DefaultAuthoringSettings(int screen_width, int screen_height);

// Values outside what the controls allow fall back to their defaults; a missing file or
// key gives the default.
AuthoringSettings LoadAuthoringSettings(const IniFile& ini, int screen_width, int screen_height);

// Writes the keys written at exit; other keys of the file stay.
void StoreAuthoringSettings(const AuthoringSettings& settings, IniFile* ini);

// A saved window place whose caption the user cannot reach on `screen` (the work area of
// the screen nearest to it: a screen that is gone, a place far outside) is moved, and
// shrunk when larger, to lie inside it. A place whose caption can be grabbed stays.
WindowBounds BringOntoScreen(const WindowBounds& window, const WindowBounds& screen);

// The background-list position to select: bg when it lies inside the list, else 0.
int ChooseBackground(int background_index, int list_size);

}  // namespace px
