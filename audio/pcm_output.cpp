/*
 * Interleaves each frame's per-channel samples into one buffer.
 */
#include "audio/pcm_output.h"

#include <algorithm>

namespace px {

// The longest channel sets the length: 1152 left and 1150 right give 1152 pairs.
void PcmBuffer::CommitFrame() {
  size_t length = 0;
  for (int c = 0; c < channels_; ++c) length = std::max(length, pending_[c].size());
  for (size_t i = 0; i < length; ++i) {
    for (int c = 0; c < channels_; ++c) samples_.push_back(i < pending_[c].size() ? pending_[c][i] : 0);
  }
  for (auto& p : pending_) p.clear();
  ++frames_;
}

}  // namespace px
