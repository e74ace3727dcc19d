// The test streams that the build generates for the audio tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"

namespace px {

inline std::vector<uint8_t> TestStream(const std::string& name) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(std::string(PX_AUDIO_TEST_STREAMS) + "/" + name, &bytes)) << name;
  return bytes;
}

}  // namespace px
