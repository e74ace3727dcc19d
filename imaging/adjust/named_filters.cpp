/*
 * Runs one of the Filter dialog's filters by name. ApplyNamedFilter checks the name against its
 * set's list, gives the target pixels of its own and clamps the amount to 0..100. It then hands
 * them to ApplyFilter, whose chain of name comparisons calls the matching filter. A viewer-only
 * name such as RoundWave is therefore unknown to the player set.
 */
#include "imaging/adjust/named_filters.h"

#include <algorithm>

#include "imaging/adjust/light_and_waves.h"

namespace px {
namespace {

// Same weight on all four corners: Sharpen's 1 and -10 sum to -6, which SplitConvolve turns into
// weights -1, 10 and divisor 6.
void SplitFilter(Bitmap24& t, int a, int corner, int centre) {
  SplitConvolve(t, a, SplitWeights{corner, corner, corner, corner, centre});
}

// Runs on a target with pixels of its own: only the filters that keep a copy of the
// original still need a whole picture's memory.
FilterResult ApplyFilter(const std::string& name, int a, Bitmap24& t, RandomSource& random) {
  // Only SplitBlur and Shift can fail, for want of memory for their copy of the original; every
  // other filter leaves done true.
  bool done = true;
  if (name == "MonoNoise") AddMonoNoise(t, a, random);
  else if (name == "ColorNoise") AddColorNoise(t, a, random);
  else if (name == "Sharpen") SplitFilter(t, a, 1, -10);
  else if (name == "BleedEdges") SplitFilter(t, a, 2, -4);
  else if (name == "SharpenMore") SplitFilter(t, a, 5, -35);
  else if (name == "EmbossEdges") SplitConvolve(t, a, SplitWeights{4, 4, -4, -4, 10});
  else if (name == "BlurEdges") SplitFilter(t, a, 2, -3);
  else if (name == "SplitBlur") done = SplitBlur(t, a);
  else if (name == "Shift") done = ShiftWrapped(t, a);
  else if (name == "Mosaic") Mosaic(t, a);
  else if (name == "QuickEmboss") QuickEmboss(t);
  else if (name == "QuickSharp") QuickSharpen(t);
  else if (name == "QuickSoft") QuickSoften(t);
  else if (name == "SplitConvolve") SplitFilter(t, a, 10, 10);
  else if (name == "RenderLightmap") RenderLightmap(t, a);
  else if (name == "RoundWave") RoundWave(t, a);
  else if (name == "SquareWave") SquareWave(t, a);
  else return FilterResult::kUnknownName;
  return done ? FilterResult::kApplied : FilterResult::kNotEnoughMemory;
}

}  // namespace

const std::vector<std::string>& FilterNames(FilterSet set) {
  static const std::vector<std::string> player = {
      "MonoNoise", "ColorNoise", "Sharpen", "BleedEdges", "SharpenMore", "EmbossEdges", "BlurEdges",
      "SplitBlur", "Shift", "Mosaic", "QuickEmboss", "QuickSharp", "QuickSoft", "SplitConvolve"};
  static const std::vector<std::string> viewer = {
      "MonoNoise", "ColorNoise", "Sharpen", "BleedEdges", "SharpenMore", "EmbossEdges",
      "BlurEdges", "SplitBlur", "RenderLightmap", "Shift", "Mosaic", "QuickEmboss",
      "QuickSharp", "QuickSoft", "RoundWave", "SquareWave", "SplitConvolve"};
  return set == FilterSet::kViewer ? viewer : player;
}

FilterResult ApplyNamedFilter(FilterSet set, const std::string& name, int amount, Bitmap24& target,
                              RandomSource& random) {
  const auto& names = FilterNames(set);
  // Checked before TryMakeWritable, so a name outside the set leaves the target as it was.
  if (std::find(names.begin(), names.end(), name) == names.end()) return FilterResult::kUnknownName;
  if (!target.TryMakeWritable()) return FilterResult::kNotEnoughMemory;
  // An amount of 150 runs as 100, one of -5 as 0.
  return ApplyFilter(name, std::clamp(amount, 0, 100), target, random);
}

}  // namespace px
