// The player's sound sink: decoded frames are gathered into three rotating buffers of 32
// frames each. The first full buffer waits until the second is full; then both are queued and
// from there on each full buffer is queued and the decoder waits (polling every 20 ms) until
// the oldest one has played, so decoding is paced by the sound card with two buffers queued.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/audio_platform.h"
#include "audio/pcm_output.h"
#include "audio/wave_device.h"

namespace px {

class WaveOutput : public PcmOutput {
 public:
  static constexpr int kFramesPerBuffer = 32;
  static constexpr uint32_t kPollMilliseconds = 20;

  // Each buffer holds exactly 32 frames of samples_per_frame samples per channel.
  WaveOutput(int channels, int samples_per_frame, std::unique_ptr<WaveDevice> device, AudioPlatform& platform);
  // Queues what is still waiting (the full buffer held back, the partly filled one), lets
  // every queued buffer play to its end and closes the device.
  ~WaveOutput() override;
  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  void AppendSample(int channel, int16_t sample) override;
  void AppendSamples(int channel, const int16_t* samples, int count) override;
  void CommitFrame() override;

  int Channels() const { return channels_; }
  uint32_t BufferBytes() const { return buffer_bytes_; }

 private:
  struct Buffer {
    int block = 0;  // the device's name for this buffer
    std::vector<uint8_t> data;
    uint32_t filled = 0;
    bool queued = false;
  };

  // Brings every channel of the frame just committed level with the longest one (silence),
  // so a channel that got fewer samples never leaves stale bytes between frames.
  uint32_t LevelChannels();
  void Queue(Buffer& buffer);
  void WaitUntilPlayed(Buffer& buffer);
  // Slot 0 takes slot 2, slot 1 takes slot 0, slot 2 takes slot 1.
  void RotateBuffers();
  void StartNextBuffer();

  int channels_;
  uint32_t buffer_bytes_;
  std::unique_ptr<WaveDevice> device_;
  AudioPlatform& platform_;
  Buffer buffers_[3];
  Buffer* slots_[3];  // slot 2 is the buffer being filled
  uint32_t write_position_[2] = {0, 2};
  int frame_count_ = 0;
  int queue_state_ = 0;  // 0 nothing full yet, 1 one full buffer waits, 2 playing
};

}  // namespace px
