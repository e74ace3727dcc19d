// Small rules of the player dialogs, used by the Win32 dialog procedures.
// TODO(dialogs): the shared imaging/player core brings tested versions of the rules marked
// "interim" below; switch to those when they land.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace px {

// interim: the desktop values of a wallpaper mode (0 tile, 1 centre, 2 stretch, 3 location).
struct WallpaperValues {
  std::string tile, style, origin_x, origin_y;
};
inline WallpaperValues WallpaperValuesFor(int mode, int x, int y) {
  WallpaperValues v{"0", "0", "0", "0"};
  if (mode == 0) v.tile = "1";
  if (mode == 2) v.style = "2";
  if (mode == 3) {
    v.origin_x = std::to_string(x);
    v.origin_y = std::to_string(y);
  }
  return v;
}

// interim: at most six characters, an optional sign, then digits up to the first other
// character; no digits gives 0.
inline int LenientNumber(const std::string& text) {
  const std::string t = text.substr(0, 6);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int n = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) n = n * 10 + (t[i] - '0');
  return negative ? -n : n;
}

// interim: a typed Goto number shows a picture only inside 1 .. count - 1.
inline bool IsGotoTarget(long long n, int count) { return n > 0 && n < count; }

// interim: the name of export number k.
inline std::string ExportFileName(int k) { return "pic" + std::to_string(k) + ".jpg"; }

// interim: one axis of the magnifier's source square: the square under the lens's corner,
// held inside the picture (a picture smaller than the square starts at 0).
inline int MagnifierSourceStart(int lens_edge, int window_edge, int offset, int bitmap_size, int side) {
  int s = lens_edge <= window_edge + offset ? 0 : lens_edge - window_edge - offset;
  if (s > bitmap_size - side) s = bitmap_size - side;
  return std::max(s, 0);
}

// Joins a folder and a file name with one backslash between them; false when the result
// (with its terminating zero) would not fit `capacity` characters.
inline bool JoinFolderAndName(const std::string& folder, const std::string& name, size_t capacity,
                              std::string* path) {
  std::string joined = folder;
  if (!joined.empty() && joined.back() != '\\' && joined.back() != '/') joined += '\\';
  joined += name;
  if (joined.size() + 1 > capacity) return false;
  *path = joined;
  return true;
}

}  // namespace px
