// The sound device of the music player on Windows: waveOut on the wave mapper, without a
// callback; the player polls its blocks.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <memory>

#include "audio/wave_device.h"

namespace px {

class WaveOutDevice : public WaveDevice {
 public:
  // None when there is no device or it refuses the format.
  static std::unique_ptr<WaveOutDevice> Open(const WaveFormat& format);
  // Normally closed through Close already; otherwise stops playback and closes.
  ~WaveOutDevice() override;
  WaveOutDevice(const WaveOutDevice&) = delete;
  WaveOutDevice& operator=(const WaveOutDevice&) = delete;

  void Write(int block, const uint8_t* data, uint32_t bytes) override;
  bool Release(int block) override;
  bool Close() override;

 private:
  explicit WaveOutDevice(HWAVEOUT handle) : handle_(handle) {}

  HWAVEOUT handle_;
  WAVEHDR headers_[3] = {};
  bool prepared_[3] = {};
};

}  // namespace px
