/*
 * Turns a window state into the texts of the EXE window's four boxes: the specified size for
 * kSpecifySize, kDefaultMargins for kSpecifyMargins, and four empty strings for any other state.
 */
#include "authoring/output/output_choices.h"

namespace px {

std::array<std::string, 4> BoxesForState(WindowStateChoice state, int screen_width, int screen_height) {
  std::array<int32_t, 4> values{};
  if (state == WindowStateChoice::kSpecifySize) values = DefaultSpecifiedSize(screen_width, screen_height);
  else if (state == WindowStateChoice::kSpecifyMargins) values = kDefaultMargins;
  else return {};
  std::array<std::string, 4> boxes;
  for (size_t i = 0; i < 4; ++i) boxes[i] = std::to_string(values[i]);
  return boxes;
}

}  // namespace px
