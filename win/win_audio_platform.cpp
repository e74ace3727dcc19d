/*
 * Implements the music player's platform calls directly with GetTickCount, Sleep, SetPriorityClass
 * and WaveOutDevice; SystemAudioPlatform hands out one shared, stateless instance.
 */
#include "win/win_audio_platform.h"

#include <windows.h>

#include "win/wave_out_device.h"

namespace px {

// Milliseconds since system start in 32 bits, so the count wraps after about 49.7 days.
uint32_t WinAudioPlatform::TickCount() { return GetTickCount(); }

void WinAudioPlatform::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

void WinAudioPlatform::RaiseProcessPriority() { SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS); }

std::unique_ptr<WaveDevice> WinAudioPlatform::OpenWaveDevice(const WaveFormat& format) {
  return WaveOutDevice::Open(format);
}

AudioPlatform& SystemAudioPlatform() {
  // A function-local static, created on first use and the same object for every caller.
  static WinAudioPlatform platform;
  return platform;
}

}  // namespace px
