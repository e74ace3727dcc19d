// The run-time state of a running show and the routines that show its slides in the
// picture window. Shared by every player, the screensaver, the lanternslide and the viewer.
#pragma once

#include <windows.h>

#include <functional>
#include <random>
#include <string>

#include "imaging/bitmap24.h"
#include "player/core/slide_source.h"
#include "player/core/transitions/transition_scene.h"

namespace px {

inline uint32_t ClockSeed() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return uint32_t(now.QuadPart) ^ uint32_t(now.QuadPart >> 32) ^ GetTickCount();
}

struct SlideState {
  SlideSource source;          // the own program file and the package in it
  PictureEntry entry;          // the record most recently read
  Bitmap24 decoded;            // the last decoded picture exactly as decoded
  Bitmap24 picture;            // the current picture at its own size
  Bitmap24 fitted;             // the scaled copy shown when fitted_flag is set
  Bitmap24 tile;               // the background picture (entry 0)
  Bitmap24 backup;             // kept by the picture-adjustment dialogs
  Bitmap24 snapshot;           // the old frame of a running transition

  bool fitted_flag = true;
  bool fixed_size = false;
  bool scrollable = false;
  bool move_mode = false;
  bool show_commentary = false;
  bool rim = false;
  bool effects_on = true;
  bool started = false;
  bool painting_off = false;
  bool full_screen = false;
  bool busy = false;              // a picture change is running
  bool picture_tool_open = false;  // Filter, Adjust or Rotate previews on the current picture
  bool transition_abort = false;  // set by input that ends a full-screen show
  int effect_style = 1;
  int previous_picture_style = 1;
  int speed = 1;
  int index = 1;
  int x0 = 0, y0 = 0;
  int fitted_width = 0, fitted_height = 0;
  int overflow_x = 0, overflow_y = 0;
  HDC window_dc = nullptr;
  // The random effect choice, seeded from the fine clock (std::random_device would bring
  // the C++ library's device and string code into every player).
  std::mt19937 random{ClockSeed()};
  EffectVariant effect_variant;                  // how this program's transitions differ

  // Called at the start of every slide change (the thumbnail strip refills itself).
  std::function<void(bool first)> before_slide;

  const Bitmap24& Displayed() const { return fitted_flag ? fitted : picture; }
  Bitmap24& Displayed() { return fitted_flag ? fitted : picture; }
  int Count() const { return source.Count(); }
  const PackageOptions& Options() const { return source.Options(); }
};

// Reads entry 0 into the tile.
void LoadBackgroundEntry(SlideState& state);

// Shows entry `index` in the picture window and advances index.
void ShowNextSlide(HWND window, SlideState& state);

// Reads the entry at index, skipping pictures that cannot be read or decoded so that one
// damaged picture does not stop the show (index moves on to the picture read). False when
// no picture of the package decodes.
bool LoadCurrentPicture(SlideState& state);

// Decides the fit of the picture in the window's client area as fixed_size and
// fitted_flag say and prepares the displayed bitmap with its rim; draws it on the window
// DC when `draw` is set. The steps shared by FitAndRedraw, ShowNextSlide and the
// screensaver's preview.
void PlacePicture(HWND window, SlideState& state, bool draw);

// Makes the fit decision again for the current picture and redraws.
void FitAndRedraw(HWND window, SlideState& state);

void DrawRim(Bitmap24& bitmap);

// Invalidate (with erasing) the client area outside the displayed bitmap.
void InvalidateAroundPicture(HWND window, const SlideState& state);
void InvalidateAroundPictureAt(HWND window, const SlideState& state, int x, int y);
void InvalidateAroundRect(HWND window, int x, int y, int width, int height);

// Tiles the background over `area` of the DC, with the pattern shifted by (origin_x, origin_y).
void TileBackground(HDC dc, const SlideState& state, RECT area, int origin_x = 0, int origin_y = 0);

}  // namespace px
