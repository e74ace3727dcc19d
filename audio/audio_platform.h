// What the music player needs from the operating system: a millisecond tick, sleeping, the
// process priority and the sound device. Windows provides waveOut and GetTickCount; tests
// provide a simulated clock and a recording device.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/wave_device.h"

namespace px {

class AudioPlatform {
 public:
  virtual ~AudioPlatform() = default;
  // Milliseconds since some start; wraps around at 2^32.
  virtual uint32_t TickCount() = 0;
  // Sleep(0) only yields the processor.
  virtual void Sleep(uint32_t milliseconds) = 0;
  // Raised once playback starts, so that music keeps up while the show draws.
  virtual void RaiseProcessPriority() = 0;
  // None when there is no device or it refuses the format.
  virtual std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat& format) = 0;
};

}  // namespace px
