/*
 * Wraps one waveOut handle on the wave mapper with three block slots. Write prepares a slot's
 * header around the caller's buffer and queues it; Release unprepares it once played, answering
 * false while it still plays; Close shuts the device when nothing is queued. The destructor resets
 * the device first, so it can unprepare and close regardless of what is still playing.
 */
#include "win/wave_out_device.h"

namespace px {

std::unique_ptr<WaveOutDevice> WaveOutDevice::Open(const WaveFormat& format) {
  WAVEFORMATEX wave{};
  wave.wFormatTag = WAVE_FORMAT_PCM;
  wave.nChannels = format.channels;
  wave.nSamplesPerSec = format.samples_per_second;
  wave.nAvgBytesPerSec = format.AverageBytesPerSecond();
  wave.nBlockAlign = format.BlockAlign();
  wave.wBitsPerSample = format.bits_per_sample;
  wave.cbSize = 0;
  HWAVEOUT handle = nullptr;
  // No callback is asked for, so progress is only learned by polling Release.
  if (waveOutOpen(&handle, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL | WAVE_ALLOWSYNC) != MMSYSERR_NOERROR ||
      !handle) {
    return nullptr;
  }
  return std::unique_ptr<WaveOutDevice>(new WaveOutDevice(handle));
}

WaveOutDevice::~WaveOutDevice() {
  if (!handle_) return;
  // Reset returns every queued block, which lets the unprepare calls below succeed.
  waveOutReset(handle_);
  for (int i = 0; i < 3; ++i) {
    if (prepared_[i]) waveOutUnprepareHeader(handle_, &headers_[i], sizeof(WAVEHDR));
  }
  waveOutClose(handle_);
}

void WaveOutDevice::Write(int block, const uint8_t* data, uint32_t bytes) {
  // A slot still prepared is left alone until Release has freed it; block numbers outside 0 to 2
  // are ignored.
  if (!handle_ || block < 0 || block > 2 || prepared_[block]) return;
  WAVEHDR& header = headers_[block];
  header = WAVEHDR{};
  // Only the pointer is stored, so the caller's buffer must stay unchanged until Release for this
  // block returns true.
  header.lpData = reinterpret_cast<LPSTR>(const_cast<uint8_t*>(data));
  header.dwBufferLength = bytes;
  // When preparing fails the slot stays free and nothing is queued.
  if (waveOutPrepareHeader(handle_, &header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return;
  prepared_[block] = true;
  waveOutWrite(handle_, &header, sizeof(WAVEHDR));
}

bool WaveOutDevice::Release(int block) {
  if (!handle_ || block < 0 || block > 2 || !prepared_[block]) return true;
  // A block still playing stays prepared; the caller polls again later.
  if (waveOutUnprepareHeader(handle_, &headers_[block], sizeof(WAVEHDR)) == WAVERR_STILLPLAYING) return false;
  prepared_[block] = false;
  return true;
}

bool WaveOutDevice::Close() {
  if (!handle_) return true;
  // With blocks still queued the handle is kept, and the destructor resets and closes it later.
  if (waveOutClose(handle_) == WAVERR_STILLPLAYING) return false;
  handle_ = nullptr;
  return true;
}

}  // namespace px
