// Packages for the player tests: a few solid-colour pictures and sample options.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "builder/package_builder.h"
#include "common/package_writer.h"
#include "imaging/bitmap24.h"
#include "player/core/builds/player_builds.h"
#include "tests/e2e/harness.h"

namespace e2e {

inline const px::Rgb kBackground{200, 60, 20};  // b, g, r: a blue background
inline const px::Rgb kRed{30, 30, 220};
inline const px::Rgb kGreen{40, 200, 40};

std::vector<px::PackagePicture> SamplePictures();
px::PackageOptions SampleOptions();
// Appends a package to GazletQ3 (with a thumbnail for each picture) in the work folder.
std::string WriteGazletQ3(const std::string& name, const px::PackageOptions& options,
                          const std::vector<px::PackagePicture>& pictures);

// Appends a package to the window-style player `build` in the layout that program reads
// (the built-in skin for the skinned ones, a thumbnail per picture for GazletQ3).
std::string WritePlayerPackage(px::PlayerBuild build, const std::string& name, const px::PackageOptions& options,
                               const std::vector<px::PackagePicture>& pictures);

// The sample pictures as files in the work folder, for the package builder: a JPEG
// background, picture 1 as a BMP file, picture 2 as a JPEG file (names start with prefix).
std::vector<px::BuildPicture> WriteSamplePictureFiles(const std::string& prefix);
// The players' own icon file (a 48 x 48 icon of 256 colours).
std::vector<uint8_t> PlayerIconFile();

// A started player with its frame and its laid-out picture window.
struct RunningPlayer {
  Process process;
  HWND frame = nullptr;
  HWND draw = nullptr;
  RECT area{};  // the picture window's client area on the screen
};

// Starts the program and finds its windows; a test failure when they do not appear.
void StartPlayer(const std::string& path, RunningPlayer* player);
// The same under a Linux locale (see locale_start.h): the program runs with its code pages.
void StartPlayerUnderLocale(const std::string& locale, const std::string& path, RunningPlayer* player);

// The desktop values a wallpaper dialog writes ("TileWallpaper", "WallpaperStyle",
// "WallpaperOriginX", "WallpaperOriginY").
struct WallpaperValues {
  const char* tile;
  const char* style;
  const char* x;
  const char* y;
};
// The path of the wallpaper file the dialogs write (Wallpaper.bmp in the Windows folder).
std::string WallpaperPath();
// Checks the desktop values and that the file holds sample picture 1 as decoded (120 x 80).
void ExpectWallpaperWritten(const WallpaperValues& want);

// The window classes of a window's direct children.
std::set<std::string> ChildClasses(HWND parent);

}  // namespace e2e
