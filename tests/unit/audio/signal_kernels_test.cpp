// The SSE2 kernels against the plain ones on the same inputs: lanes, transposes and tails
// must land where the plain code puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "audio/signal_kernels.h"

namespace px {
namespace {

std::vector<float> RandomFloats(size_t n, float range, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> d(-range, range);
  std::vector<float> v(n);
  for (float& x : v) x = d(rng);
  return v;
}

class SignalKernelsTest : public testing::Test {
 protected:
  void SetUp() override {
    sse2_ = Sse2SignalKernels();
    if (!sse2_ || !ProcessorHasSse2()) GTEST_SKIP() << "no SSE2 here";
  }
  const SignalKernels& plain_ = PlainSignalKernels();
  const SignalKernels* sse2_ = nullptr;
};

TEST(SignalKernels, TheProcessorDecidesTheSetAndThePlainOneCanBeForced) {
  const bool sse2 = ProcessorHasSse2() && Sse2SignalKernels() != nullptr;
  EXPECT_STREQ(ChosenSignalKernels().name, sse2 ? "sse2" : "plain");
  ForcePlainSignalKernels(true);
  EXPECT_STREQ(ChosenSignalKernels().name, "plain");
  ForcePlainSignalKernels(false);
}

TEST_F(SignalKernelsTest, MatrixingOfAnyNumberOfSlotsMatches) {
  const std::vector<float> in = RandomFloats(32 * 18, 1.0f, 1);
  for (int slots : {1, 3, 4, 7, 18}) {
    float plain[18][32], sse2[18][32];
    plain_.dct32_slots(in.data(), 18, slots, plain);
    sse2_->dct32_slots(in.data(), 18, slots, sse2);
    for (int s = 0; s < slots; ++s)
      for (int k = 0; k < 32; ++k) ASSERT_NEAR(sse2[s][k], plain[s][k], 1e-5) << slots << " " << s << " " << k;
  }
}

TEST_F(SignalKernelsTest, WindowingRoundsAndClipsAlike) {
  alignas(16) float history[16][64];
  const std::vector<float> v = RandomFloats(16 * 64, 1.5f, 2);
  for (int i = 0; i < 16 * 64; ++i) history[i / 64][i % 64] = v[i];
  history[3][5] = std::nanf("");  // damaged input: sample 5 is silent on both
  for (int newest : {0, 9}) {
    for (float scale : {32768.0f, 1.0e6f}) {  // in range, and clipped
      int16_t plain[32], sse2[32];
      plain_.window_samples(history, newest, scale, plain);
      sse2_->window_samples(history, newest, scale, sse2);
      for (int j = 0; j < 32; ++j) EXPECT_NEAR(sse2[j], plain[j], 1) << newest << " " << scale << " " << j;
    }
  }
}

TEST_F(SignalKernelsTest, ImdctMidSideAndRequantisationMatch) {
  // Every one of the 36 outputs lands where the plain code puts it.
  std::vector<float> plain_x = RandomFloats(18, 1.0f, 3), plain_o = RandomFloats(18, 1.0f, 6);
  const std::vector<float> window = RandomFloats(36, 1.0f, 7);
  std::vector<float> sse2_x = plain_x, sse2_o = plain_o;
  plain_.imdct_long(plain_x.data(), plain_o.data(), window.data());
  sse2_->imdct_long(sse2_x.data(), sse2_o.data(), window.data());
  for (int t = 0; t < 18; ++t) {
    EXPECT_NEAR(sse2_x[t], plain_x[t], 1e-5) << t;
    EXPECT_NEAR(sse2_o[t], plain_o[t], 1e-5) << t;
  }

  std::vector<float> m0 = RandomFloats(23, 1.0f, 4), s0 = RandomFloats(23, 1.0f, 5);
  std::vector<float> m1 = m0, s1 = s0;
  plain_.mid_side(m0.data(), s0.data(), 2, 21);  // a tail of three after the vectors
  sse2_->mid_side(m1.data(), s1.data(), 2, 21);
  // 32-bit plain code computes in x87 registers, so the last bit may differ.
  for (size_t i = 0; i < m0.size(); ++i) {
    EXPECT_NEAR(m1[i], m0[i], 1e-6) << i;
    EXPECT_NEAR(s1[i], s0[i], 1e-6) << i;
  }

  // Signs, zero, the largest escape value and damaged values beyond the table.
  const std::vector<int> q = {0, 1, -1, 15, -16, 8206, -8206, 9000, -2147483647 - 1, 3, -7};
  std::vector<float> plain_q(q.size()), sse2_q(q.size());
  plain_.requantize(q.data(), 0.5f, plain_q.data(), static_cast<int>(q.size()));
  sse2_->requantize(q.data(), 0.5f, sse2_q.data(), static_cast<int>(q.size()));
  for (size_t i = 0; i < q.size(); ++i) EXPECT_FLOAT_EQ(sse2_q[i], plain_q[i]) << i;
  EXPECT_FLOAT_EQ(plain_q[5], 0.5f * static_cast<float>(std::pow(8206.0, 4.0 / 3.0)));
  EXPECT_FLOAT_EQ(plain_q[4], -0.5f * static_cast<float>(std::pow(16.0, 4.0 / 3.0)));
}

}  // namespace
}  // namespace px
