// Speed of the picture tools on a 4000 x 3000 photo, each figure beside the time of copying
// the photo's pixels once (every preview starts from such a copy of the backup, into the
// buffer of the last one).
// Run it from the build without sanitizers: scripts/bench.sh bench_picture_tools
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "bench/shared/bench_support.h"
#include "imaging/adjust/colour_adjust.h"
#include "imaging/adjust/free_rotation.h"
#include "imaging/adjust/named_filters.h"

namespace {

using px::bench::BestMs;
using px::bench::CopyYardstickMs;
using px::bench::MakePhoto;

}  // namespace

int main() {
  const px::Bitmap24 photo = MakePhoto(4000, 3000);
  px::Bitmap24 work;
  const double copy_ms = CopyYardstickMs(photo, &work);
  std::printf("%-28s %8.1f ms\n", "copy 4000x3000 (yardstick)", copy_ms);
  auto report = [&](const char* label, const std::function<void()>& tool) {
    const double ms = BestMs(3, [&] {
      work.CopyPixelsFrom(photo);
      tool();
    }) - copy_ms;
    std::printf("%-28s %8.1f ms  %5.1f copies\n", label, ms, ms / copy_ms);
  };

  report("adjust (all six sliders)", [&] { px::ApplyPictureAdjustment(work, {20, 40, 300, -10, 5, 30}); });
  px::SeededRandom random(1);
  for (const std::string& name : px::FilterNames(px::FilterSet::kViewer)) {
    const std::string label = "filter " + name + " 5";
    report(label.c_str(), [&] { px::ApplyNamedFilter(px::FilterSet::kViewer, name, 5, work, random); });
  }
  report("rotate 30 degrees", [&] { work = px::RotateFree(work, 30, false); });
  report("rotate 30 degrees smooth", [&] { work = px::RotateFree(work, 30, true); });
  return 0;
}
