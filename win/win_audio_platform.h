// The music player's view of Windows: GetTickCount, Sleep, the high priority class while
// music plays, and waveOut.
#pragma once

#include "audio/audio_platform.h"

namespace px {

class WinAudioPlatform : public AudioPlatform {
 public:
  uint32_t TickCount() override;
  void Sleep(uint32_t milliseconds) override;
  void RaiseProcessPriority() override;
  std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat& format) override;
};

// The one instance the programs share (it holds no state).
AudioPlatform& SystemAudioPlatform();

}  // namespace px
