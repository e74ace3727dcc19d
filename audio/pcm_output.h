// Where decoded 16-bit PCM goes: the player's wave output, or a buffer in the tools and tests.
#pragma once

#include <cstdint>
#include <vector>

namespace px {

class PcmOutput {
 public:
  virtual ~PcmOutput() = default;
  virtual void AppendSample(int channel, int16_t sample) = 0;
  // A run of samples of one channel; outputs that can take them at once override it.
  virtual void AppendSamples(int channel, const int16_t* samples, int count) {
    for (int i = 0; i < count; ++i) AppendSample(channel, samples[i]);
  }
  // Called once per decoded frame, after all of its samples.
  virtual void CommitFrame() = 0;
};

// Collects the PCM of whole frames, interleaved (left, right for two channels).
class PcmBuffer : public PcmOutput {
 public:
  explicit PcmBuffer(int channels) : channels_(channels < 1 ? 1 : (channels > 2 ? 2 : channels)) {}
  void AppendSample(int channel, int16_t sample) override {
    if (channel >= 0 && channel < channels_) pending_[channel].push_back(sample);
  }
  void AppendSamples(int channel, const int16_t* samples, int count) override {
    if (channel >= 0 && channel < channels_) pending_[channel].insert(pending_[channel].end(), samples, samples + count);
  }
  // Interleaves the frame; a channel that got fewer samples is padded with silence.
  void CommitFrame() override;

  int Channels() const { return channels_; }
  int Frames() const { return frames_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  int channels_;
  int frames_ = 0;
  std::vector<int16_t> pending_[2];
  std::vector<int16_t> samples_;
};

}  // namespace px
