#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/layer3_signal.h"

namespace px {
namespace {

const double kPi = 3.14159265358979323846;

struct Granule {
  std::vector<int> quantised = std::vector<int>(580, 0);
  std::vector<float> out = std::vector<float>(576, 0.0f);
  GranuleInfo gi;
  LayerIIIScaleFactors sf;
};

TEST(Requantisation, HandWorkedValues) {
  Granule g;
  g.gi.global_gain = 210;  // gain 1
  g.quantised[0] = 8;      // 8^(4/3) = 16
  g.quantised[1] = -1;
  g.quantised[5] = 27;     // 81
  g.quantised[4] = 8206;   // largest escape value: 15 + 8191
  DequantizeGranule(g.quantised.data(), 6, g.gi, g.sf, BandTableRow(3), g.out.data());
  EXPECT_FLOAT_EQ(g.out[0], 16.0f);
  EXPECT_FLOAT_EQ(g.out[1], -1.0f);
  EXPECT_FLOAT_EQ(g.out[2], 0.0f);
  EXPECT_NEAR(g.out[4], std::pow(8206.0, 4.0 / 3.0), 1.0);
  EXPECT_FLOAT_EQ(g.out[5], 81.0f);

  // global_gain 214 doubles; scale factor 1 in band 1 (lines 4 to 7 at 44.1 kHz) halves
  // by sqrt(2), with scalefac_scale by 2; preflag adds pretab (1 in band 11).
  g.gi.global_gain = 214;
  g.sf.long_[1] = 1;
  g.quantised[11 * 0 + 44] = 1;  // band 11 starts at line 62 at 44.1 kHz: line 44 is band 9
  g.quantised[62] = 1;
  DequantizeGranule(g.quantised.data(), 576, g.gi, g.sf, BandTableRow(3), g.out.data());
  EXPECT_FLOAT_EQ(g.out[0], 32.0f);
  EXPECT_NEAR(g.out[5], 162.0 / std::sqrt(2.0), 1e-3);
  EXPECT_FLOAT_EQ(g.out[62], 2.0f);
  g.gi.scalefac_scale = 1;
  g.gi.preflag = 1;
  DequantizeGranule(g.quantised.data(), 576, g.gi, g.sf, BandTableRow(3), g.out.data());
  EXPECT_NEAR(g.out[5], 162.0 / 2.0, 1e-3);
  EXPECT_NEAR(g.out[62], 2.0 / 2.0, 1e-6);  // pretab 1, doubled by scalefac_scale
  EXPECT_FLOAT_EQ(g.out[44], 2.0f);
}

TEST(Requantisation, ShortBlocksUseSubblockGainAndWindowScaleFactors) {
  Granule g;
  g.gi.global_gain = 210;
  g.gi.window_switching_flag = 1;
  g.gi.block_type = 2;
  g.gi.subblock_gain[1] = 1;  // x 2^-2
  g.sf.short_[2][0] = 2;      // x 2^-1
  // Short band 0 at 44.1 kHz is 4 lines per window: window 0 lines 0-3, 1 lines 4-7, 2 lines 8-11.
  for (int i = 0; i < 12; ++i) g.quantised[i] = 1;
  DequantizeGranule(g.quantised.data(), 12, g.gi, g.sf, BandTableRow(3), g.out.data());
  EXPECT_FLOAT_EQ(g.out[0], 1.0f);
  EXPECT_FLOAT_EQ(g.out[4], 0.25f);
  EXPECT_FLOAT_EQ(g.out[8], 0.5f);
  EXPECT_FLOAT_EQ(g.out[12], 0.0f);
}

TEST(Requantisation, MixedBlocksSwitchToShortBandsAtLine36) {
  for (int row : {3, 0}) {  // MPEG-1 44.1 kHz: long bands 0-7; 22.05 kHz: long bands 0-5
    Granule g;
    g.gi.global_gain = 210;
    g.gi.window_switching_flag = 1;
    g.gi.block_type = 2;
    g.gi.mixed_block_flag = 1;
    for (int b = 0; b < 8; ++b) g.sf.long_[b] = 2;  // x 2^-1 on the long part
    g.sf.short_[0][3] = 4;                           // x 2^-2 on window 0 of short band 3
    for (int i = 0; i < 40; ++i) g.quantised[i] = 1;
    DequantizeGranule(g.quantised.data(), 40, g.gi, g.sf, BandTableRow(row), g.out.data());
    EXPECT_FLOAT_EQ(g.out[35], 0.5f) << row;
    EXPECT_FLOAT_EQ(g.out[36], 0.25f) << row;
  }
}

struct StereoCase {
  std::vector<float> left = std::vector<float>(576, 0.0f);
  std::vector<float> right = std::vector<float>(576, 0.0f);
  std::vector<int> quantised_right = std::vector<int>(580, 0);
  GranuleInfo gi0, gi1;
  LayerIIIScaleFactors sf1;
  StereoParams params;
};

TEST(Stereo, MidSide) {
  StereoCase s;
  s.params.mid_side = true;
  s.left[10] = 1.0f;
  s.right[10] = 0.5f;
  s.quantised_right[10] = 1;
  ProcessStereo(s.left.data(), s.right.data(), s.quantised_right.data(), s.params, s.gi0, s.gi1, s.sf1, BandTableRow(3));
  EXPECT_NEAR(s.left[10], 1.5 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(s.right[10], 0.5 / std::sqrt(2.0), 1e-6);
}

TEST(Stereo, Mpeg1IntensityPositions) {
  // Channel 1 is all zero: the intensity region starts at long band 0.
  StereoCase s;
  s.params.intensity = true;
  for (int i = 0; i < 576; ++i) s.left[i] = 1.0f;
  s.sf1.long_[0] = 0;   // all to the right
  s.sf1.long_[1] = 6;   // all to the left
  s.sf1.long_[2] = 3;   // tan(pi/4) = 1: half each
  s.sf1.long_[3] = 7;   // no intensity: plain stereo
  s.sf1.long_[20] = 2;  // band 21 takes band 20's position
  ProcessStereo(s.left.data(), s.right.data(), s.quantised_right.data(), s.params, s.gi0, s.gi1, s.sf1, BandTableRow(3));
  EXPECT_NEAR(s.left[0], 0.0, 1e-6);
  EXPECT_NEAR(s.right[0], 1.0, 1e-6);
  EXPECT_NEAR(s.left[4], 1.0, 1e-6);
  EXPECT_NEAR(s.right[4], 0.0, 1e-6);
  EXPECT_NEAR(s.left[8], 0.5, 1e-6);
  EXPECT_NEAR(s.right[8], 0.5, 1e-6);
  EXPECT_FLOAT_EQ(s.left[12], 1.0f);
  EXPECT_FLOAT_EQ(s.right[12], 0.0f);
  const double r = std::tan(2 * kPi / 12);
  EXPECT_NEAR(s.left[500], r / (1 + r), 1e-6);
  EXPECT_NEAR(s.right[500], 1 / (1 + r), 1e-6);
}

TEST(Stereo, IntensityStartsAboveTheLastNonzeroLineOfChannel1) {
  StereoCase s;
  s.params.intensity = true;
  s.params.mid_side = true;
  for (int i = 0; i < 576; ++i) s.left[i] = 1.0f;
  s.quantised_right[9] = 1;  // band 2 (lines 8-11)
  s.right[9] = 1.0f;
  for (int b = 0; b < 21; ++b) s.sf1.long_[b] = 0;
  ProcessStereo(s.left.data(), s.right.data(), s.quantised_right.data(), s.params, s.gi0, s.gi1, s.sf1, BandTableRow(3));
  EXPECT_NEAR(s.left[9], 2.0 / std::sqrt(2.0), 1e-6);  // mid/side below the region
  EXPECT_NEAR(s.left[11], 1.0 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(s.left[12], 0.0, 1e-6);                  // band 3 is intensity, position 0
  EXPECT_NEAR(s.right[12], 1.0, 1e-6);
}

TEST(Stereo, LowSamplingFrequencyIntensity) {
  float k0, k1;
  LsfIntensityFactors(0, 0, &k0, &k1);
  EXPECT_FLOAT_EQ(k0, 1.0f);
  EXPECT_FLOAT_EQ(k1, 1.0f);
  LsfIntensityFactors(1, 0, &k0, &k1);
  EXPECT_NEAR(k0, std::pow(2.0, -0.25), 1e-6);
  EXPECT_FLOAT_EQ(k1, 1.0f);
  LsfIntensityFactors(4, 1, &k0, &k1);
  EXPECT_FLOAT_EQ(k0, 1.0f);
  EXPECT_NEAR(k1, 0.5, 1e-6);  // position 4: 2^-(2 / 2)

  // The scale comes from channel 1's scalefac_compress; 2^slen - 1 means "no intensity",
  // and 7 is an ordinary position when the band's length allows more.
  StereoCase s;
  s.params.lsf = true;
  s.params.intensity = true;
  for (int i = 0; i < 576; ++i) s.left[i] = 1.0f;
  s.gi0.scalefac_compress = 0;
  s.gi1.scalefac_compress = 1;
  for (int b = 0; b < 21; ++b) s.sf1.illegal_long[b] = 15;
  s.sf1.long_[0] = 7;   // 2^-(4/2) on the left
  s.sf1.long_[1] = 15;  // illegal: plain stereo
  s.sf1.illegal_long[2] = 3;
  s.sf1.long_[2] = 3;
  ProcessStereo(s.left.data(), s.right.data(), s.quantised_right.data(), s.params, s.gi0, s.gi1, s.sf1, BandTableRow(0));
  EXPECT_NEAR(s.left[0], 0.25, 1e-6);
  EXPECT_NEAR(s.right[0], 1.0, 1e-6);
  EXPECT_FLOAT_EQ(s.left[6], 1.0f);
  EXPECT_FLOAT_EQ(s.right[6], 0.0f);
  EXPECT_FLOAT_EQ(s.left[12], 1.0f);
  EXPECT_FLOAT_EQ(s.right[12], 0.0f);
}

TEST(Stereo, ShortBlockIntensityPerWindow) {
  StereoCase s;
  s.params.intensity = true;
  s.gi0.window_switching_flag = s.gi1.window_switching_flag = 1;
  s.gi0.block_type = s.gi1.block_type = 2;
  for (int i = 0; i < 576; ++i) s.left[i] = 1.0f;
  // Window 1 of short band 5 (44.1 kHz: lines 66 to 89, 8 per window) has data in channel 1.
  s.quantised_right[66 + 8 + 3] = 1;
  s.right[66 + 8 + 3] = 0.5f;
  for (int w = 0; w < 3; ++w)
    for (int b = 0; b < 12; ++b) s.sf1.short_[w][b] = 0;
  ProcessStereo(s.left.data(), s.right.data(), s.quantised_right.data(), s.params, s.gi0, s.gi1, s.sf1, BandTableRow(3));
  EXPECT_NEAR(s.left[66], 0.0, 1e-6);            // window 0: intensity from band 0
  EXPECT_FLOAT_EQ(s.right[66 + 8 + 3], 0.5f);     // window 1 up to band 5: plain
  EXPECT_FLOAT_EQ(s.left[66 + 8], 1.0f);
  EXPECT_NEAR(s.left[90 + 10 + 1], 0.0, 1e-6);   // window 1, band 6: intensity
}

TEST(Imdct, MatchesTheDirectTransform) {
  // x_i = sum_k X_k cos(pi / 72 (2i + 19)(2k + 1)) times the window of the block type.
  std::vector<float> in(18);
  for (int k = 0; k < 18; ++k) in[k] = static_cast<float>(std::sin(k * 0.7) + 0.1 * k);
  for (int type : {0, 1, 3}) {
    float out[36];
    InverseMdct(in.data(), out, type);
    for (int i = 0; i < 36; ++i) {
      double x = 0;
      for (int k = 0; k < 18; ++k) x += in[k] * std::cos(kPi / 72 * (2 * i + 19) * (2 * k + 1));
      double w = std::sin(kPi / 36 * (i + 0.5));
      if (type == 1) w = i < 18 ? w : i < 24 ? 1 : i < 30 ? std::sin(kPi / 12 * (i - 18 + 0.5)) : 0;
      if (type == 3) w = i < 6 ? 0 : i < 12 ? std::sin(kPi / 12 * (i - 6 + 0.5)) : i < 18 ? 1 : w;
      EXPECT_NEAR(out[i], x * w, 1e-4) << type << " " << i;
    }
  }
  // Short blocks: three 12-point transforms of the interleaved values at offsets 6, 12, 18.
  float out[36];
  InverseMdct(in.data(), out, 2);
  for (int i = 0; i < 36; ++i) {
    double y = 0;
    for (int w = 0; w < 3; ++w) {
      const int p = i - 6 - 6 * w;
      if (p < 0 || p >= 12) continue;
      double x = 0;
      for (int k = 0; k < 6; ++k) x += in[w + 3 * k] * std::cos(kPi / 24 * (2 * p + 7) * (2 * k + 1));
      y += x * std::sin(kPi / 12 * (p + 0.5));
    }
    EXPECT_NEAR(out[i], y, 1e-4) << i;
  }
}

TEST(HybridSynthesis, OverlapAddAndFrequencyInversion) {
  GranuleInfo gi;
  std::vector<float> working(576, 0.0f), overlap(576, 0.0f);
  working[18 * 1 + 0] = 1.0f;  // subband 1
  HybridSynthesis(working.data(), overlap.data(), gi, 32);
  float out[36];
  float in[18] = {1.0f};
  InverseMdct(in, out, 0);
  for (int t = 0; t < 18; ++t) {
    EXPECT_NEAR(working[18 + t], (t & 1) ? -out[t] : out[t], 1e-6);
    EXPECT_NEAR(overlap[18 + t], out[18 + t], 1e-6);
  }
  // Next granule silent: the overlap comes out, inverted likewise, and is used up.
  std::fill(working.begin(), working.end(), 0.0f);
  HybridSynthesis(working.data(), overlap.data(), gi, 0);
  for (int t = 0; t < 18; ++t) EXPECT_NEAR(working[18 + t], (t & 1) ? -out[18 + t] : out[18 + t], 1e-6);
  EXPECT_FLOAT_EQ(overlap[18], 0.0f);
}

TEST(AliasReduction, ButterfliesAtSubbandBoundaries) {
  const double c0 = -0.6;
  const double cs = 1 / std::sqrt(1 + c0 * c0), ca = c0 / std::sqrt(1 + c0 * c0);
  GranuleInfo gi;
  std::vector<float> x(576, 0.0f);
  x[17] = 1.0f;  // the last line of subband 0 pairs with the first of subband 1
  ReduceAliasing(x.data(), gi, 32);
  EXPECT_NEAR(x[17], cs, 1e-6);
  EXPECT_NEAR(x[18], ca, 1e-6);
  // Short blocks without mixing: none; mixed: only between subbands 0 and 1.
  gi.window_switching_flag = 1;
  gi.block_type = 2;
  std::vector<float> y(576, 0.0f);
  y[17] = y[35] = 1.0f;
  ReduceAliasing(y.data(), gi, 32);
  EXPECT_FLOAT_EQ(y[17], 1.0f);
  gi.mixed_block_flag = 1;
  ReduceAliasing(y.data(), gi, 32);
  EXPECT_NEAR(y[17], cs, 1e-6);
  EXPECT_FLOAT_EQ(y[35], 1.0f);
}

TEST(Reorder, ShortBandsInterleaveWindows) {
  GranuleInfo gi;
  gi.window_switching_flag = 1;
  gi.block_type = 2;
  std::vector<float> in(576), out(576);
  for (int i = 0; i < 576; ++i) in[i] = static_cast<float>(i);
  ReorderShortBlocks(in.data(), gi, BandTableRow(3), out.data());
  // Band 0 (4 lines per window): output 3j + w takes input 4w + j.
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[1], 4.0f);
  EXPECT_FLOAT_EQ(out[2], 8.0f);
  EXPECT_FLOAT_EQ(out[3], 1.0f);
  // Band 12 (56 lines per window from line 408) reaches the output too.
  EXPECT_FLOAT_EQ(out[408 + 3 * 55 + 2], 408.0f + 2 * 56 + 55);
  gi.mixed_block_flag = 1;
  ReorderShortBlocks(in.data(), gi, BandTableRow(3), out.data());
  EXPECT_FLOAT_EQ(out[35], 35.0f);
  EXPECT_FLOAT_EQ(out[36 + 1], 36.0f + 4);
}

}  // namespace
}  // namespace px
