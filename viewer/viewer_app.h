// The viewer: its state beside the players' slide state, and the routines its windows share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/old_package.h"
#include "player/core/viewer/open_decision.h"
#include "player/styles/shared/player_app.h"

namespace px {

// What the viewer adds to the slide state of the players (App().slides).
struct ViewerState {
  bool package_open = false;
  bool older = false;           // the open package has the older layout
  bool picture_mode = false;    // a picture file is shown
  OldPackageOptions older_options;
  std::vector<std::string> folder_list;  // the browsable pictures of the folder
  int folder_index = 0;
  COLORREF background = 0;
  std::string caption = "Viewer";
  std::string picture_argument;  // the start-up argument when it is no package
  bool ending = false;           // the frame's destroy handling has begun
};

ViewerState& Viewer();

LRESULT CALLBACK ViewerFrameWndProc(HWND, UINT, WPARAM, LPARAM);

// Opens a package for one of its three callers; false when nothing new was opened.
bool OpenPackageFile(const std::string& path, OpenCaller caller);

// The caption of the package read last.
std::string PackageCaption(bool at_start_up);

// The viewer's differences in the players' picture window, keys and commands.
void InstallViewerHooks();

// Picture files: the folder's browsable pictures (and the chosen one, when the viewer
// reads it), and one file into the picture bitmap.
void ScanPictureFolder(const std::string& folder, const std::string& chosen);
void LoadPictureFile(HWND picture, const std::string& path);
// Scans the folder of path and shows path (or, when it is not listed, nothing until the
// next step, which shows the first).
void ShowPictureAndItsFolder(HWND picture, const std::string& path, bool unlisted_shows_first);

// Where the frame's placement is kept.
std::string ViewerIniPath();
// Places the frame, not yet shown, as viewer.ini says (maximised included) and shows it so;
// nothing happens without a valid stored placement.
void ApplyStoredPlacement(HWND frame);

}  // namespace px
