// JPEG files written by libjpeg itself, for the kinds our encoder does not write (grey, CMYK,
// progressive).
#pragma once

#include <cstdint>
#include <vector>

namespace px {

// A picture of one flat level in every component: 1 (grey) or 4 (CMYK) components, baseline
// or progressive.
std::vector<uint8_t> FlatLibjpegFile(int width, int height, int components, bool progressive, uint8_t level);

}  // namespace px
