#include "audio/synthesis_filter.h"

#include <cmath>
#include <cstring>

namespace px {
namespace {

// The synthesis window D[0..256] of the MPEG audio standard in units of 2^-16; the rest of
// the 512 coefficients mirror these (see WindowTable).
constexpr int32_t kWindowHalf[257] = {
    0, -1, -1, -1, -1, -1, -1, -2, -2, -2, -2, -3,
    -3, -4, -4, -5, -5, -6, -7, -7, -8, -9, -10, -11,
    -13, -14, -16, -17, -19, -21, -24, -26, -29, -31, -35, -38,
    -41, -45, -49, -53, -58, -63, -68, -73, -79, -85, -91, -97,
    -104, -111, -117, -125, -132, -139, -147, -154, -161, -169, -176, -183,
    -190, -196, -202, -208, 213, 218, 222, 225, 227, 228, 228, 227,
    224, 221, 215, 208, 200, 189, 177, 163, 146, 127, 106, 83,
    57, 29, -2, -36, -72, -111, -153, -197, -244, -294, -347, -401,
    -459, -519, -581, -645, -711, -779, -848, -919, -991, -1064, -1137, -1210,
    -1283, -1356, -1428, -1498, -1567, -1634, -1698, -1759, -1817, -1870, -1919, -1962,
    -2001, -2032, -2057, -2075, -2085, -2087, -2080, -2063, 2037, 2000, 1952, 1893,
    1822, 1739, 1644, 1535, 1414, 1280, 1131, 970, 794, 605, 402, 185,
    -45, -288, -545, -814, -1095, -1388, -1692, -2006, -2330, -2663, -3004, -3351,
    -3705, -4063, -4425, -4788, -5153, -5517, -5879, -6237, -6589, -6935, -7271, -7597,
    -7910, -8209, -8491, -8755, -8998, -9219, -9416, -9585, -9727, -9838, -9916, -9959,
    -9966, -9935, -9863, -9750, -9592, -9389, -9139, -8840, -8492, -8092, -7640, -7134,
    6574, 5959, 5288, 4561, 3776, 2935, 2037, 1082, 70, -998, -2122, -3300,
    -4533, -5818, -7154, -8540, -9975, -11455, -12980, -14548, -16155, -17799, -19478, -21189,
    -22929, -24694, -26482, -28289, -30112, -31947, -33791, -35640, -37489, -39336, -41176, -43006,
    -44821, -46617, -48390, -50137, -51853, -53534, -55178, -56778, -58333, -59838, -61289, -62684,
    -64019, -65290, -66494, -67629, -68692, -69679, -70590, -71420, -72169, -72835, -73415, -73908,
    -74313, -74630, -74856, -74992, 75038,
};

struct WindowTable {
  float d[512];
  WindowTable() {
    for (int i = 0; i <= 256; ++i) d[i] = kWindowHalf[i] / 65536.0f;
    // D[512 - i] = -D[i], except at the block starts (multiples of 64) where the sign
    // pattern of the window keeps the sign.
    for (int i = 1; i < 256; ++i) d[512 - i] = (i % 64 == 0) ? d[i] : -d[i];
  }
};
const WindowTable kWindow;

// 1 / (2 cos(pi (2n+1) / (2N))) for the butterfly stages of the DCT, N = 32, 16, 8, 4, 2.
struct DctFactors {
  float f32[16], f16[8], f8[4], f4[2], f2[1];
  DctFactors() {
    Fill(f32, 32);
    Fill(f16, 16);
    Fill(f8, 8);
    Fill(f4, 4);
    Fill(f2, 2);
  }
  static void Fill(float* f, int n) {
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < n / 2; ++i) f[i] = static_cast<float>(1.0 / (2.0 * std::cos(pi * (2 * i + 1) / (2.0 * n))));
  }
  const float* For(int n) const {
    switch (n) {
      case 32: return f32;
      case 16: return f16;
      case 8: return f8;
      case 4: return f4;
      default: return f2;
    }
  }
};
const DctFactors kDctFactors;

// DCT-II by even/odd splitting: the even outputs are the half-size DCT of the folded sums,
// the odd ones adjacent sums of the half-size DCT of the scaled differences.
void DctN(const float* in, float* out, int n) {
  if (n < 2) {
    if (n == 1) out[0] = in[0];
    return;
  }
  const int half = n / 2;
  const float* f = kDctFactors.For(n);
  float sums[16], diffs[16], even[16], odd[16];
  for (int i = 0; i < half; ++i) {
    sums[i] = in[i] + in[n - 1 - i];
    diffs[i] = (in[i] - in[n - 1 - i]) * f[i];
  }
  DctN(sums, even, half);
  DctN(diffs, odd, half);
  for (int k = 0; k < half; ++k) {
    out[2 * k] = even[k];
    out[2 * k + 1] = odd[k] + (k + 1 < half ? odd[k + 1] : 0.0f);
  }
}

}  // namespace

void Dct32(const float in[32], float out[32]) { DctN(in, out, 32); }

int16_t ClipSample(float value) {
  if (value >= 32767.0f) return 32767;
  if (value <= -32768.0f) return -32768;
  if (!(value == value)) return 0;  // NaN from damaged input stays silent
  return static_cast<int16_t>(std::nearbyint(value));
}

SynthesisFilter::SynthesisFilter(int channel, float scale_factor) : channel_(channel), scale_factor_(scale_factor) {
  ResetSynthesisFilter();
}

void SynthesisFilter::ResetSynthesisFilter() {
  std::memset(inputs_, 0, sizeof inputs_);
  std::memset(history_, 0, sizeof history_);
  newest_ = 0;
}

// V[i] = sum S[k] cos((16 + i)(2k + 1) pi / 64) for i = 0..63, from the 32-point DCT X:
// V[0..15] = X[16..31], V[16] = 0, V[17..47] = -X[31..1], V[48..63] = -X[0..15].
void SynthesisFilter::ComputeNewV() {
  float x[32];
  Dct32(inputs_, x);
  newest_ = (newest_ + 15) & 15;
  float* v = history_[newest_];
  for (int i = 0; i < 16; ++i) v[i] = x[16 + i];
  v[16] = 0.0f;
  for (int i = 17; i < 48; ++i) v[i] = -x[48 - i];
  for (int i = 48; i < 64; ++i) v[i] = -x[i - 48];
}

// Sample j sums D[32t + j] times element j of the V vector t steps old, taking the first
// half of even-aged vectors and the second half of odd-aged ones (t = 0..15).
void SynthesisFilter::ComputePcmSamples(int16_t* pcm) const {
  float sum[32] = {};
  for (int t = 0; t < 16; ++t) {
    const float* v = history_[(newest_ + t) & 15] + (t & 1) * 32;
    const float* d = kWindow.d + 32 * t;
    for (int j = 0; j < 32; ++j) sum[j] += d[j] * v[j];
  }
  for (int j = 0; j < 32; ++j) pcm[j] = ClipSample(sum[j] * scale_factor_);
}

void SynthesisFilter::SynthesizeSubbands(PcmOutput& output) {
  ComputeNewV();
  int16_t pcm[32];
  ComputePcmSamples(pcm);
  output.AppendSamples(channel_, pcm, 32);
  std::memset(inputs_, 0, sizeof inputs_);
}

}  // namespace px
