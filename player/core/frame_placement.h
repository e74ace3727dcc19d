// Where a player puts its frame window, from the package's window mode and its four
// placement values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/package_records.h"
#include "imaging/bitmap24.h"

namespace px {

struct ScreenMetrics {
  int width = 0;        // the whole screen
  int height = 0;
  bool has_work_area = false;  // a taskbar is present: work_area is the screen less the taskbar
  Rect work_area;
};

// Placement values beyond this (either sign) are taken as this.
constexpr int32_t kPlacementLimit = 1 << 20;

// The frame rectangle for `mode`. Modes 0 and 3 use the work area when a taskbar is
// present, wherever the taskbar is docked; unknown modes fall back to mode 0. The width
// and height are at least 1.
Rect ComputeFrameRect(int32_t mode, const std::array<int32_t, 4>& placement, const ScreenMetrics& screen);

// The frame title: caption, four blanks, author, cut to 255 characters.
std::string BuildFrameTitle(const PackageOptions& options);

}  // namespace px
