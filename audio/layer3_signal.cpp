/*
 * Turns one granule's Huffman values into time samples per subband. DequantizeGranule scales them
 * by gain and scale factors, and ProcessStereo applies mid/side and intensity stereo.
 * ReorderShortBlocks interleaves short windows, ReduceAliasing applies butterflies across subband
 * edges, and HybridSynthesis runs the IMDCT with overlap-add and frequency inversion. Windows,
 * intensity ratios and butterfly coefficients come from kTables, built once at static
 * initialisation. Inner loops go through ChosenSignalKernels.
 */
#include "audio/layer3_signal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/signal_kernels.h"

namespace px {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Rows 0 to 2 serve the low sampling frequencies and 3 to 5 MPEG-1 (see BandTableRow). Long rows
// end at 576, and short rows at 192, a third of it.
constexpr BandTable kBandTables[6] = {
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 24, 32, 42, 56, 74, 100, 132, 174, 192}},
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 114, 136, 162, 194, 232, 278, 332, 394, 464, 540, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 136, 180, 192}},
    {{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
     {0, 4, 8, 12, 18, 26, 36, 48, 62, 80, 104, 134, 174, 192}},
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 52, 62, 74, 90, 110, 134, 162, 196, 238, 288, 342, 418, 576},
     {0, 4, 8, 12, 16, 22, 30, 40, 52, 66, 84, 106, 136, 192}},
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 42, 50, 60, 72, 88, 106, 128, 156, 190, 230, 276, 330, 384, 576},
     {0, 4, 8, 12, 16, 22, 28, 38, 50, 64, 80, 100, 126, 192}},
    {{0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 54, 66, 82, 102, 126, 156, 194, 240, 296, 364, 448, 550, 576},
     {0, 4, 8, 12, 16, 22, 30, 42, 58, 78, 104, 138, 180, 192}},
};

// Added to long scale factors of bands with preflag set.
constexpr int kPretab[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 2, 0, 0};

struct SpectrumTables {
  float quarter[4];                  // 2^(k/4)
  float is_left[16], is_right[16];   // MPEG-1 intensity, by position (7 unused)
  float lsf_factor[2][32];           // 2^(-n/4), 2^(-n/2)
  float cs[8], ca[8];
  float window[4][36];
  float dct6[6][6];     // cos(pi (2j+1)(2k+1) / 24)

  SpectrumTables() {
    for (int k = 0; k < 4; ++k) quarter[k] = static_cast<float>(std::pow(2.0, k / 4.0));
    for (int i = 0; i < 16; ++i) {
      // Position 6 would need tan(pi/2); 1e11 makes is_left about 1 and is_right about 0. Example:
      // position 3 has ratio 1, so both factors are 0.5.
      const double ratio = i == 6 ? 1.0e11 : std::tan(i * kPi / 12);
      is_left[i] = static_cast<float>(ratio / (1 + ratio));
      is_right[i] = static_cast<float>(1 / (1 + ratio));
    }
    for (int n = 0; n < 32; ++n) {
      lsf_factor[0][n] = static_cast<float>(std::pow(2.0, -n / 4.0));
      lsf_factor[1][n] = static_cast<float>(std::pow(2.0, -n / 2.0));
    }
    const double c[8] = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
    // Normalised so that cs^2 + ca^2 = 1 for each butterfly.
    for (int i = 0; i < 8; ++i) {
      cs[i] = static_cast<float>(1 / std::sqrt(1 + c[i] * c[i]));
      ca[i] = static_cast<float>(c[i] / std::sqrt(1 + c[i] * c[i]));
    }
    // Indexed by block type: 0 is the long sine window and 2 the 12-point short sine. Type 1
    // follows the long window to 17, stays 1 to 23, falls as a short sine to 29, then 0. Type 3
    // mirrors it.
    for (int i = 0; i < 36; ++i) {
      const double long_sine = std::sin(kPi / 36 * (i + 0.5));
      window[0][i] = static_cast<float>(long_sine);
      window[1][i] = static_cast<float>(i < 18 ? long_sine : i < 24 ? 1.0 : i < 30 ? std::sin(kPi / 12 * (i - 18 + 0.5)) : 0.0);
      window[3][i] = static_cast<float>(i < 6 ? 0.0 : i < 12 ? std::sin(kPi / 12 * (i - 6 + 0.5)) : i < 18 ? 1.0 : long_sine);
      window[2][i] = i < 12 ? static_cast<float>(std::sin(kPi / 12 * (i + 0.5))) : 0.0f;
    }
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) dct6[j][k] = static_cast<float>(std::cos(kPi / 24 * (2 * j + 1) * (2 * k + 1)));
  }
};
const SpectrumTables kTables;

// 2^(q/4) for any integer q.
float PowerOfQuarter(int q) {
  // Floor division keeps the table index in 0 to 3. Example: q = -5 gives whole = -2 and index 3,
  // so 2^(3/4) * 2^-2 = 2^(-5/4).
  const int whole = q >= 0 ? q / 4 : -((-q + 3) / 4);
  return std::ldexp(kTables.quarter[q - 4 * whole], whole);
}

}  // namespace

const BandTable& BandTableRow(int row) { return kBandTables[row < 0 || row > 5 ? 3 : row]; }

int MixedLongBands(const BandTable& bands) {
  int b = 0;
  while (b < 22 && bands.long_start[b] < 36) ++b;
  return b;
}

void DequantizeGranule(const int* quantised, int nonzero, const GranuleInfo& gi, const LayerIIIScaleFactors& sf,
                       const BandTable& bands, float* out) {
  if (nonzero > 576) nonzero = 576;
  if (nonzero < 0) nonzero = 0;
  const SignalKernels& kernels = ChosenSignalKernels();
  // Scale is 2^((global_gain - 210 - 2 * ((sf + pretab) << scalefac_scale)) / 4). Example:
  // global_gain 210 and scale factor 3 give 2^(-6/4); with scalefac_scale 1 the term doubles to
  // 2^(-3).
  const int gain = static_cast<int>(gi.global_gain) - 210;
  const int shift = gi.scalefac_scale ? 1 : 0;
  auto long_band = [&](int b, int end) {
    const int pre = gi.preflag ? kPretab[b] : 0;
    const float scale = PowerOfQuarter(gain - 2 * ((sf.long_[b] + pre) << shift));
    const int stop = std::min(end, bands.long_start[b + 1]);
    const int begin = bands.long_start[b];
    if (stop > begin) kernels.requantize(quantised + begin, scale, out + begin, stop - begin);
  };
  auto short_band = [&](int b) {
    const int width = bands.short_start[b + 1] - bands.short_start[b];
    // Before reordering, each short band holds its three windows one after another, width lines
    // each, starting at 3 * short_start[b].
    int line = 3 * bands.short_start[b];
    for (int w = 0; w < 3; ++w) {
      // Each subblock_gain step lowers that window's scale by 2^(-8/4) = 1/4.
      const float scale = PowerOfQuarter(gain - 8 * static_cast<int>(gi.subblock_gain[w]) - 2 * (sf.short_[w][b] << shift));
      const int stop = std::min(line + width, nonzero);
      if (stop > line) kernels.requantize(quantised + line, scale, out + line, stop - line);
      line += width;
    }
  };
  if (!gi.IsShort()) {
    for (int b = 0; b < 22 && bands.long_start[b] < nonzero; ++b) long_band(b, nonzero);
  } else {
    int first_short = 0;
    if (gi.IsMixed()) {
      const int long_bands = MixedLongBands(bands);
      for (int b = 0; b < long_bands && bands.long_start[b] < nonzero; ++b) long_band(b, nonzero);
      first_short = 3;
    }
    for (int b = first_short; b < 13 && 3 * bands.short_start[b] < nonzero; ++b) short_band(b);
  }
  // nonzero was clamped to 0..576, so the cleared length is never negative.
  std::memset(out + nonzero, 0, sizeof(float) * (576 - nonzero));
}

// Odd p scales channel 0, even p channel 1. Example, scale_bit 0: p 3 gives k0 = 2^(-2/4), k1 = 1;
// p 4 gives k0 = 1, k1 = 2^(-2/4).
void LsfIntensityFactors(int position, int scale_bit, float* k0, float* k1) {
  const float* f = kTables.lsf_factor[scale_bit ? 1 : 0];
  const int p = position & 31;
  if (p == 0) {
    *k0 = *k1 = 1.0f;
  } else if (p & 1) {
    *k0 = f[(p + 1) / 2];
    *k1 = 1.0f;
  } else {
    *k0 = 1.0f;
    *k1 = f[p / 2];
  }
}

namespace {

// Intensity stereo of the lines [begin, end) at one position; false when the position
// means "no intensity" so the lines keep the plain or mid/side processing.
struct IntensityRun {
  float* xr0;
  float* xr1;
  const StereoParams& params;
  int scale_bit;

  // Each line's channel 0 value m is split into m times the left factor and m times the right
  // factor; channel 1's own value is overwritten.
  void Apply(int begin, int end, int position, int illegal) const {
    if (params.lsf) {
      if (position == illegal) return;
      float k0, k1;
      LsfIntensityFactors(position, scale_bit, &k0, &k1);
      for (int i = begin; i < end; ++i) {
        const float m = xr0[i];
        xr0[i] = m * k0;
        xr1[i] = m * k1;
      }
    } else {
      if (position == 7 || position < 0 || position > 15) return;
      const float l = kTables.is_left[position], r = kTables.is_right[position];
      for (int i = begin; i < end; ++i) {
        const float m = xr0[i];
        xr0[i] = m * l;
        xr1[i] = m * r;
      }
    }
  }
};

// Highest line of `quantised` in [begin, end) that is not zero, or -1.
int LastNonzero(const int* quantised, int begin, int end) {
  for (int i = end - 1; i >= begin; --i)
    if (quantised[i] != 0) return i;
  return -1;
}

}  // namespace

void ProcessStereo(float* xr0, float* xr1, const int* quantised1, const StereoParams& params, const GranuleInfo& gi0,
                   const GranuleInfo& gi1, const LayerIIIScaleFactors& sf1, const BandTable& bands) {
  // Which lines are intensity coded is decided first; mid/side then skips them, so they
  // keep channel 0's value as it came for the intensity step.
  bool in_intensity[576];
  std::memset(in_intensity, 0, sizeof in_intensity);
  struct Run {
    int begin, end, position, illegal;
  };
  Run runs[3 * 13 + 23];
  int run_count = 0;
  auto add = [&](int begin, int end, int position, int illegal) {
    runs[run_count++] = Run{begin, end, position, illegal};
    // Only lines whose position is not the no-intensity value are marked, so mid/side still
    // handles bands carrying that value.
    for (int i = begin; i < end; ++i) in_intensity[i] = params.lsf ? position != illegal : (position != 7);
  };

  if (params.intensity) {
    const GranuleInfo& gi = gi0;
    if (!gi.IsShort()) {
      // Intensity starts at the first long band beyond channel 1's last nonzero line. Example, row
      // 3 with last = 100: starts 90 and 110 give b = 14. With no nonzero line, b = 0.
      const int last = LastNonzero(quantised1, 0, 576);
      int b = 0;
      while (b < 22 && bands.long_start[b] <= last) ++b;
      for (; b < 22; ++b) {
        // Band 21 has no scale factor of its own and takes band 20's position.
        const int src = b < 21 ? b : 20;
        add(bands.long_start[b], bands.long_start[b + 1], sf1.long_[src], sf1.illegal_long[src]);
      }
    } else {
      const int first_short = gi.IsMixed() ? 3 : 0;
      int highest_start = first_short;
      for (int w = 0; w < 3; ++w) {
        int start = first_short;
        // Each window scans down from band 12 for channel 1's highest band with a nonzero value;
        // intensity starts one band above it.
        for (int b = 12; b >= first_short; --b) {
          const int width = bands.short_start[b + 1] - bands.short_start[b];
          const int begin = 3 * bands.short_start[b] + w * width;
          if (LastNonzero(quantised1, begin, begin + width) >= 0) {
            start = b + 1;
            break;
          }
        }
        if (start > highest_start) highest_start = start;
        for (int b = start; b < 13; ++b) {
          const int src = b < 12 ? b : 11;
          const int width = bands.short_start[b + 1] - bands.short_start[b];
          const int begin = 3 * bands.short_start[b] + w * width;
          add(begin, begin + width, sf1.short_[w][src], sf1.illegal_short[src]);
        }
      }
      // The long part of a mixed block joins only when no window has nonzero short values from
      // band 3 up.
      if (gi.IsMixed() && highest_start <= 3) {
        const int long_bands = MixedLongBands(bands);
        const int last = LastNonzero(quantised1, 0, bands.long_start[long_bands]);
        int b = 0;
        while (b < long_bands && bands.long_start[b] <= last) ++b;
        for (; b < long_bands; ++b) add(bands.long_start[b], bands.long_start[b + 1], sf1.long_[b], sf1.illegal_long[b]);
      }
    }
  }

  if (params.mid_side) {
    const SignalKernels& kernels = ChosenSignalKernels();
    // Mid/side runs over each maximal stretch of unmarked lines.
    for (int i = 0; i < 576;) {
      if (in_intensity[i]) {
        ++i;
        continue;
      }
      const int begin = i;
      while (i < 576 && !in_intensity[i]) ++i;
      kernels.mid_side(xr0, xr1, begin, i);
    }
  }
  // The low sampling frequency intensity scale belongs to the channel that carries the
  // positions (channel 1).
  const IntensityRun apply{xr0, xr1, params, static_cast<int>(gi1.scalefac_compress & 1)};
  for (int r = 0; r < run_count; ++r) {
    const Run& run = runs[r];
    apply.Apply(run.begin, run.end, run.position, run.illegal);
  }
}

void ReorderShortBlocks(const float* in, const GranuleInfo& gi, const BandTable& bands, float* out) {
  if (!gi.IsShort()) {
    std::memcpy(out, in, sizeof(float) * 576);
    return;
  }
  int first = 0;
  if (gi.IsMixed()) {
    std::memcpy(out, in, sizeof(float) * 36);
    first = 3;
  }
  for (int b = first; b < 13; ++b) {
    const int start = 3 * bands.short_start[b];
    const int width = bands.short_start[b + 1] - bands.short_start[b];
    for (int w = 0; w < 3; ++w)
      for (int j = 0; j < width; ++j) out[start + 3 * j + w] = in[start + w * width + j];
  }
}

void ReduceAliasing(float* working, const GranuleInfo& gi, int subbands) {
  if (gi.IsShort() && !gi.IsMixed()) return;
  int boundaries = gi.IsMixed() ? 1 : 31;
  if (boundaries > subbands) boundaries = subbands;
  for (int sb = 0; sb < boundaries; ++sb) {
    float* lower = working + 18 * sb + 17;
    float* upper = working + 18 * sb + 18;
    for (int i = 0; i < 8; ++i) {
      const float lo = lower[-i], up = upper[i];
      lower[-i] = lo * kTables.cs[i] - up * kTables.ca[i];
      upper[i] = up * kTables.cs[i] + lo * kTables.ca[i];
    }
  }
}

// IMDCT through an 18-point (6-point for short windows) DCT-IV c: the 36 outputs are
// c[9..17], -c[17..0], -c[0..8] (12 outputs c[3..5], -c[5..0], -c[0..2] for short windows),
// then windowed.
void InverseMdct(const float* in, float* out, int block_type) {
  if (block_type == 2) {
    std::memset(out, 0, sizeof(float) * 36);
    const float* win = kTables.window[2];
    for (int w = 0; w < 3; ++w) {
      float c[6];
      for (int j = 0; j < 6; ++j) {
        float s = 0;
        for (int k = 0; k < 6; ++k) s += in[w + 3 * k] * kTables.dct6[j][k];
        c[j] = s;
      }
      float y[12];
      for (int i = 0; i < 3; ++i) y[i] = c[i + 3];
      for (int i = 3; i < 9; ++i) y[i] = -c[8 - i];
      for (int i = 9; i < 12; ++i) y[i] = -c[i - 9];
      for (int i = 0; i < 12; ++i) out[6 + 6 * w + i] += y[i] * win[i];
    }
    return;
  }
  // The long transform adds its first half to an overlap of zeros.
  float overlap[18] = {};
  std::memcpy(out, in, sizeof(float) * 18);
  ChosenSignalKernels().imdct_long(out, overlap, kTables.window[block_type & 3]);
  std::memcpy(out + 18, overlap, sizeof(float) * 18);
}

void HybridSynthesis(float* working, float* overlap, const GranuleInfo& gi, int subbands) {
  const SignalKernels& kernels = ChosenSignalKernels();
  // Without window switching every subband uses the normal long window.
  const int block_type = gi.window_switching_flag ? static_cast<int>(gi.block_type & 3) : 0;
  for (int sb = 0; sb < 32; ++sb) {
    float* x = working + 18 * sb;
    float* o = overlap + 18 * sb;
    if (sb >= subbands) {
      // Silent subband: only the overlap of the previous granule comes out.
      for (int t = 0; t < 18; ++t) {
        x[t] = o[t];
        o[t] = 0.0f;
      }
    } else {
      const int type = (gi.window_switching_flag && gi.mixed_block_flag && sb < 2) ? 0 : block_type;
      if (type != 2) {
        kernels.imdct_long(x, o, kTables.window[type]);
      } else {
        float out[36];
        InverseMdct(x, out, type);
        for (int t = 0; t < 18; ++t) {
          // The first half is added to the stored overlap; the second half becomes the overlap for
          // the next granule.
          x[t] = out[t] + o[t];
          o[t] = out[18 + t];
        }
      }
    }
    // Frequency inversion: odd time samples of odd subbands change sign.
    if (sb & 1)
      for (int t = 1; t < 18; t += 2) x[t] = -x[t];
  }
}

}  // namespace px
