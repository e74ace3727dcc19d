// The picture sizes of the Resize menu (20% to 200% of the decoded picture).
#pragma once

namespace px {

struct ResizeTarget {
  bool scaled = false;  // false for 100%: the decoded picture as it is
  int width = 0, height = 0;
};

// The size that a resize command gives a decoded picture of width x height; false for a
// command that is not a resize command.
bool ResizePreset(int command, int width, int height, ResizeTarget* target);

}  // namespace px
