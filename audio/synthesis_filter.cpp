/*
 * Runs one channel's synthesis filterbank. Each slot's 32 subband samples go through the kernel
 * set's 32-point DCT, PushV turns the result into a 64-value V vector at the front of a 16-deep
 * ring, and window_samples turns that ring into 32 clipped PCM samples for the output. Both
 * synthesize methods share history_ and newest_, so slots must arrive in playing order.
 */
#include "audio/synthesis_filter.h"

#include <cmath>
#include <cstring>

#include "audio/polyphase_dct.h"

namespace px {
void Dct32(const float in[32], float out[32]) { DctStage<32, float>::Run(in, out); }

int16_t ClipSample(float value) {
  if (value >= 32767.0f) return 32767;
  if (value <= -32768.0f) return -32768;
  if (!(value == value)) return 0;  // NaN from damaged input stays silent
  return static_cast<int16_t>(std::nearbyint(value));
}

SynthesisFilter::SynthesisFilter(int channel, float scale_factor)
    : kernels_(&ChosenSignalKernels()), channel_(channel), scale_factor_(scale_factor) {
  ResetSynthesisFilter();
}

void SynthesisFilter::ResetSynthesisFilter() {
  std::memset(inputs_, 0, sizeof inputs_);
  std::memset(history_, 0, sizeof history_);
  newest_ = 0;
}

// V[i] = sum S[k] cos((16 + i)(2k + 1) pi / 64) for i = 0..63, from the 32-point DCT X:
// V[0..15] = X[16..31], V[16] = 0, V[17..47] = -X[31..1], V[48..63] = -X[0..15].
void SynthesisFilter::PushV(const float* x) {
  // Adding 15 modulo 16 steps the ring back by one, so from newest_ 0 the next vector goes to 15.
  newest_ = (newest_ + 15) & 15;
  float* v = history_[newest_];
  for (int i = 0; i < 16; ++i) v[i] = x[16 + i];
  v[16] = 0.0f;
  for (int i = 17; i < 48; ++i) v[i] = -x[48 - i];
  for (int i = 48; i < 64; ++i) v[i] = -x[i - 48];
}

void SynthesisFilter::SynthesizeSubbands(PcmOutput& output) {
  float x[1][32];
  kernels_->dct32_slots(inputs_, 1, 1, x);
  PushV(x[0]);
  int16_t pcm[32];
  kernels_->window_samples(history_, newest_, scale_factor_, pcm);
  output.AppendSamples(channel_, pcm, 32);
  std::memset(inputs_, 0, sizeof inputs_);
}

void SynthesisFilter::SynthesizeSlots(const float* in, int stride, int slots, PcmOutput& output) {
  float x[kMaxSlots][32];
  int16_t pcm[kMaxSlots * 32];
  // Extra slots are dropped because x and pcm hold only kMaxSlots slots.
  if (slots > kMaxSlots) slots = kMaxSlots;
  kernels_->dct32_slots(in, stride, slots, x);
  for (int s = 0; s < slots; ++s) {
    PushV(x[s]);
    kernels_->window_samples(history_, newest_, scale_factor_, pcm + 32 * s);
  }
  output.AppendSamples(channel_, pcm, 32 * slots);
}

}  // namespace px
