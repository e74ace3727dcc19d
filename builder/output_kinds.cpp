/*
 * Maps an output kind and window style to the player resource, the record layout and the stored
 * options. It uses one table of the six EXE styles, indexed by style number. An EXE style out of
 * range gives no resource and the options-last layout.
 */
#include "builder/output_kinds.h"

namespace px {
namespace {

// Indexed by WindowStyle number, not by screen order; the last field marks the skinned styles.
const WindowStyleInfo kStyles[kWindowStyleCount] = {
    {"Art (Skin)", "gazletQ", PackageLayout::kSkinned, true},
    {"Quick(Toolbar)", "gazletM", PackageLayout::kOptionsLast, false},
    {"Full(Menu and Toolbar)", "gazletA", PackageLayout::kOptionsLast, false},
    {"General", "gazletG", PackageLayout::kOptionsLast, false},
    {"Art (Skin,Toolbar)", "gazletQ2", PackageLayout::kSkinned, true},
    {"Art (Skin,Toolbar,thumbs)", "gazletQ3", PackageLayout::kSkinnedWithThumbnails, true},
};

}  // namespace

bool IsWindowStyle(int style) { return style >= 0 && style < kWindowStyleCount; }

// Indexes without a range check, so callers keep style in 0..5, as IsWindowStyle tests.
const WindowStyleInfo& DescribeWindowStyle(int style) { return kStyles[style]; }

const char* PlayerResourceFor(OutputKind kind, int style) {
  switch (kind) {
    case OutputKind::kQpk: return nullptr;
    case OutputKind::kExe: return IsWindowStyle(style) ? kStyles[style].resource : nullptr;
    case OutputKind::kScreensaver: return "gazletS";
    case OutputKind::kLanternslide: return "gazletC";
  }
  return nullptr;
}

PackageLayout LayoutFor(OutputKind kind, int style) {
  switch (kind) {
    case OutputKind::kQpk: return PackageLayout::kQpk;
    case OutputKind::kExe: return IsWindowStyle(style) ? kStyles[style].layout : PackageLayout::kOptionsLast;
    case OutputKind::kScreensaver:
    case OutputKind::kLanternslide: return PackageLayout::kWithMusic;
  }
  return PackageLayout::kQpk;
}

PackageOptions OptionsForOutput(PackageOptions options, OutputKind kind) {
  if (kind == OutputKind::kExe) return options;
  options.window_mode = kModeWorkArea;
  // A .qpk file stores 0, 0, 640, 480, and the screensaver and lanternslide players store all
  // zeros.
  options.placement = kind == OutputKind::kQpk ? std::array<int32_t, 4>{0, 0, 640, 480}
                                               : std::array<int32_t, 4>{0, 0, 0, 0};
  options.toolbar_colour = 0x00FFFFFF;
  options.font_face.clear();
  return options;
}

}  // namespace px
