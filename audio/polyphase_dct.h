// The 32-point DCT-II of the synthesis matrixing, out[k] = sum in[n] cos(pi (2n+1) k / 64),
// by even/odd splitting: the even outputs are the half-size DCT of the folded sums, the odd
// ones adjacent sums of the half-size DCT of the scaled differences. Written once for any
// value type with +, - and scaling by a float: plain floats, or vectors that carry several
// independent transforms side by side and so give the same figures lane by lane.
#pragma once

namespace px {

// 1 / (2 cos(pi (2i+1) / (2n))) for i < n / 2, n = 32, 16, 8, 4, 2 one after the other.
struct DctButterflyTable {
  float values[31];
  DctButterflyTable();
};
extern const DctButterflyTable kDctButterflies;
inline const float* DctButterflyFactors(int n) { return kDctButterflies.values + (32 - n); }

template <int N, class Value>
struct DctStage {
  static void Run(const Value* in, Value* out) {
    constexpr int kHalf = N / 2;
    const float* f = DctButterflyFactors(N);
    Value sums[kHalf], diffs[kHalf], even[kHalf], odd[kHalf];
    for (int i = 0; i < kHalf; ++i) {
      sums[i] = in[i] + in[N - 1 - i];
      diffs[i] = (in[i] - in[N - 1 - i]) * f[i];
    }
    DctStage<kHalf, Value>::Run(sums, even);
    DctStage<kHalf, Value>::Run(diffs, odd);
    for (int k = 0; k < kHalf - 1; ++k) {
      out[2 * k] = even[k];
      out[2 * k + 1] = odd[k] + odd[k + 1];
    }
    out[N - 2] = even[kHalf - 1];
    out[N - 1] = odd[kHalf - 1];
  }
};

template <class Value>
struct DctStage<1, Value> {
  static void Run(const Value* in, Value* out) { out[0] = in[0]; }
};

}  // namespace px
