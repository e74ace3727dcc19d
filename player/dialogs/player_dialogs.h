// The players' dialogs. Every program that shows them (the skinned and captioned players,
// the screensaver, the viewer) runs these same procedures and passes what differs in the host.
#pragma once

#include <windows.h>

#include <string>

#include "imaging/adjust/named_filters.h"
#include "player/core/commands/print_layout.h"
#include "player/core/skin/loaded_skin.h"
#include "player/show/slide_state.h"

namespace px {

struct DialogHost {
  HINSTANCE instance = nullptr;
  HWND picture = nullptr;            // owner of the dialogs; its click shows the next picture
  SlideState* slides = nullptr;
  const LoadedSkin* skin = nullptr;  // the skinned builds; null gives captioned dialogs
  FilterSet filters = FilterSet::kPlayer;  // what the Filter dialog offers
  const char* about_text = nullptr;  // shown by About in place of the package's text
  Rgb rotation_fill{255, 255, 255};  // the corners a free rotation leaves uncovered
  const char* goto_title = nullptr;  // a fixed title for the skinned Goto dialog; else the count
};

// About (400): the package's About text.
void ShowAboutDialog(const DialogHost& host);
// Help (500): the keys and mouse actions.
void ShowHelpDialog(const DialogHost& host);
// Goto (700): shows the typed picture.
void ShowGotoDialog(const DialogHost& host);

// Print options (101). True when the user chose "Print"; *mode is then the choice.
bool AskPrintOptions(const DialogHost& host, PrintMode* mode);

// Set Wallpaper (900): the decoded picture becomes the desktop wallpaper.
void ShowWallpaperDialog(const DialogHost& host);

// Password (800), shown before any window exists (or over `owner`, the screensaver's
// options). True when the typed text matched; false from "Exit" or closing.
bool AskPackagePassword(HINSTANCE instance, const LoadedSkin* skin, const std::string& password,
                        HWND owner = nullptr);

// Release All (600): every stored picture of the package into a folder.
void ShowReleaseAllDialog(const DialogHost& host);

// The magnifier lens: opened when closed; fed from the picture window's mouse moves;
// closed by Esc on the picture window.
void OpenMagnifier(const DialogHost& host);
bool MagnifierOpen();
void FeedMagnifier(const DialogHost& host, int pointer_x, int pointer_y);
void CloseMagnifier();

// Picture tools: Filter (104), Adjust (134), Rotate (103). Each previews on the current
// picture from a backup made when it opens.
void ShowFilterDialog(const DialogHost& host);
void ShowAdjustDialog(const DialogHost& host);
void ShowRotateDialog(const DialogHost& host);

// Tells the user that a picture tool found no memory for its work (the picture stays as
// it was).
void SayNotEnoughMemory(HWND owner);

}  // namespace px
