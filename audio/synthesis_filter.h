// The polyphase synthesis filterbank: 32 subband samples in, 32 PCM samples of one channel
// out, scaled to 16 bits, rounded and clipped.
#pragma once

#include <cstdint>

#include "audio/pcm_output.h"
#include "audio/signal_kernels.h"

namespace px {

class SynthesisFilter {
 public:
  SynthesisFilter(int channel, float scale_factor);

  void InputSample(int subband, float value) { inputs_[subband & 31] = value; }
  float* Inputs() { return inputs_; }
  // Filters the 32 inputs, appends 32 samples to the output and clears the inputs.
  void SynthesizeSubbands(PcmOutput& output);
  // Filters `slots` (up to 18) slots of 32 subband samples at once, subband k of slot s at
  // in[k * stride + s], and appends 32 samples per slot. The inputs are not used.
  static constexpr int kMaxSlots = 18;
  void SynthesizeSlots(const float* in, int stride, int slots, PcmOutput& output);
  void ResetSynthesisFilter();

 private:
  // Makes the V vector of a slot's DCT outputs the newest of the history.
  void PushV(const float* x);

  const SignalKernels* kernels_;
  float inputs_[32];
  // The last 16 V vectors of 64 values; newest at history_[newest_].
  alignas(16) float history_[16][64];
  int newest_ = 0;
  int channel_;
  float scale_factor_;
};

// Rounds to the nearest integer (halves to even) and clamps to the 16-bit range.
int16_t ClipSample(float value);

// The fast 32-point DCT-II used by the matrixing: out[k] = sum in[n] cos(pi (2n+1) k / 64).
void Dct32(const float in[32], float out[32]);

}  // namespace px
