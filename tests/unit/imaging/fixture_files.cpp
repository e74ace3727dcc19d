/*
 * Builds fixture paths under the folder given by PX_IMAGING_FIXTURES, reads fixtures whole, and
 * compares two 24-bit bitmaps channel by channel.
 */
#include "fixture_files.h"

#include <cstdlib>

#include "common/byte_source.h"

namespace px::test {

std::string FixturePath(const std::string& name) { return std::string(PX_IMAGING_FIXTURES) + "/" + name; }

std::vector<uint8_t> ReadFixture(const std::string& name) {
  std::vector<uint8_t> bytes;
  ReadWholeFile(FixturePath(name), &bytes);
  return bytes;
}

int MaxChannelDifference(const Bitmap24& a, const Bitmap24& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) worst = std::max(worst, std::abs(a.Row(y)[x] - b.Row(y)[x]));
  return worst;
}

}  // namespace px::test
