// The inner loops of the synthesis filterbank and of the Layer III spectrum, once in plain
// C++ and, where the processor has SSE2, once with SSE2 vectors. The decoder takes the set
// chosen at run time; the plain set stays for processors without SSE2 and can be forced
// (the tests decode with both).
#pragma once

#include <cstdint>

namespace px {

struct SignalKernels {
  const char* name;
  // The matrixing DCT of `slots` subband-sample slots: input k of slot s is in[k * stride + s]
  // (stride >= slots); x[s] receives the slot's 32 outputs.
  void (*dct32_slots)(const float* in, int stride, int slots, float (*x)[32]);
  // The 32 samples of the windowing step: sample j sums D[32t + j] times element j of the
  // V vector t steps old, taking the first half of even-aged vectors and the second half
  // of odd-aged ones; V vector t is history[(newest + t) & 15]. Scaled, rounded half to
  // even and clipped to 16 bits.
  void (*window_samples)(const float (*history)[64], int newest, float scale, int16_t* pcm);
  // The long-block IMDCT of one subband in place, through the 18-point DCT-IV
  // c[j] = sum x[k] cos(pi (2j+1)(2k+1) / 72) whose 36 outputs are c[9..17], -c[17..0],
  // -c[0..8]; windowed with the block type's 36-value window, the first half added to the
  // overlap (the result goes to x) and the second half kept as the next overlap.
  void (*imdct_long)(float* x, float* overlap, const float* window);
  // Mid/side to left/right of lines [begin, end): (m + s) / sqrt 2, (m - s) / sqrt 2.
  void (*mid_side)(float* xr0, float* xr1, int begin, int end);
  // out[i] = scale * sign(q[i]) |q[i]|^(4/3) for i < count.
  void (*requantize)(const int* quantised, float scale, float* out, int count);
};

// The tables the kernels share.
struct SignalTables {
  alignas(16) float window[512];    // the synthesis window D
  alignas(16) float dct18[18][20];  // [k][j]: cos(pi (2j+1)(2k+1) / 72), padded with zeros
  static constexpr int kPowSize = 8207;  // 15 + 2^13 - 1: the largest escape value
  float pow43[kPowSize];            // i^(4/3)
  SignalTables();
};
const SignalTables& SharedSignalTables();

const SignalKernels& PlainSignalKernels();
// Null when this build has no SSE2 set.
const SignalKernels* Sse2SignalKernels();
bool ProcessorHasSse2();

// The set the decoder uses: SSE2 where the processor has it, unless the plain set is forced.
const SignalKernels& ChosenSignalKernels();
void ForcePlainSignalKernels(bool force);

}  // namespace px
