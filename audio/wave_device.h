// The sound device under the wave output: a queue of PCM blocks that play in the order they
// were written. waveOut implements it on Windows; tests use a recording fake.
#pragma once

#include <cstdint>

namespace px {

// 16-bit PCM as the device is asked to play it.
struct WaveFormat {
  uint16_t channels = 2;
  uint32_t samples_per_second = 44100;
  uint16_t bits_per_sample = 16;

  uint16_t BlockAlign() const { return uint16_t(channels * bits_per_sample / 8); }
  uint32_t AverageBytesPerSecond() const { return samples_per_second * BlockAlign(); }
};

class WaveDevice {
 public:
  virtual ~WaveDevice() = default;
  // Queues block `block` (0, 1 or 2: one per buffer of the output) for playing. The bytes
  // stay untouched until Release has succeeded for that block.
  virtual void Write(int block, const uint8_t* data, uint32_t bytes) = 0;
  // Takes a written block back from the device; false while it still plays.
  virtual bool Release(int block) = 0;
  // Closes the device; false while it still plays. Called once every block is released.
  virtual bool Close() = 0;
};

}  // namespace px
