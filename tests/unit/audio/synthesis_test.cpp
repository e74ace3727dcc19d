/*
 * Checks the synthesis pieces below the frame decoder: ClipSample's rounding and clamping of a
 * float to 16 bits, the fast Dct32 against its cosine-sum definition, and a SynthesisFilter
 * writing into a PcmBuffer, where zero input must stay silent and a constant in subband 0 must
 * settle to a steady level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/synthesis_filter.h"

namespace px {
namespace {

TEST(SynthesisFilter, ClipSampleRoundsHalfToEvenAndClamps) {
  EXPECT_EQ(ClipSample(32767.5f), 32767);
  EXPECT_EQ(ClipSample(40000.0f), 32767);
  EXPECT_EQ(ClipSample(-32768.7f), -32768);
  // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, so rounding half away from zero would
  // fail this line.
  EXPECT_EQ(ClipSample(2.5f), 2);
  EXPECT_EQ(ClipSample(3.5f), 4);
  EXPECT_EQ(ClipSample(-2.5f), -2);
  EXPECT_EQ(ClipSample(-0.4f), 0);
  // NaN lands on neither clamp; it comes out as silence.
  EXPECT_EQ(ClipSample(std::nanf("")), 0);
}

TEST(SynthesisFilter, FastDctMatchesTheDefinition) {
  float in[32], out[32];
  for (int n = 0; n < 32; ++n) in[n] = static_cast<float>(std::cos(n * 1.3) + 0.05 * n);
  Dct32(in, out);
  for (int k = 0; k < 32; ++k) {
    double x = 0;
    // The reference is the unscaled sum of in[n]·cos(π(2n+1)k/64), computed in double.
    for (int n = 0; n < 32; ++n) x += in[n] * std::cos(3.14159265358979323846 * (2 * n + 1) * k / 64);
    EXPECT_NEAR(out[k], x, 1e-4) << k;
  }
}

TEST(SynthesisFilter, SilenceGivesSilenceAndDcGivesASteadyLevel) {
  PcmBuffer pcm(1);
  SynthesisFilter filter(0, 32768.0f);
  filter.SynthesizeSubbands(pcm);
  pcm.CommitFrame();
  ASSERT_EQ(pcm.Samples().size(), 32u);
  for (int16_t s : pcm.Samples()) EXPECT_EQ(s, 0);
  // A constant in subband 0 settles, after the 512-tap window has filled, to a constant
  // output (the filterbank's gain at DC is 1 up to the window's rounding).
  PcmBuffer steady(1);
  for (int block = 0; block < 40; ++block) {
    filter.InputSample(0, 0.25f);
    filter.SynthesizeSubbands(steady);
  }
  steady.CommitFrame();
  const std::vector<int16_t>& s = steady.Samples();
  // Only the last 64 samples are checked; the early blocks are still filling the window.
  for (size_t i = s.size() - 64; i < s.size(); ++i) EXPECT_NEAR(s[i], 0.25 * 32768, 8) << i;
}

}  // namespace
}  // namespace px
