// Access to the committed picture fixtures and a pixel comparison for the imaging tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bitmap24.h"

namespace px::test {

std::string FixturePath(const std::string& name);
std::vector<uint8_t> ReadFixture(const std::string& name);

// Largest difference of any channel of any pixel; -1 when the sizes differ.
int MaxChannelDifference(const Bitmap24& a, const Bitmap24& b);

}  // namespace px::test
