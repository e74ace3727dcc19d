// The SSE2 set of the signal kernels. In 32-bit builds only this file is compiled for SSE2,
// and the decoder calls into it only once cpuid has reported SSE2. Windows gives 32-bit
// threads a stack aligned to 4 bytes only, so there the entry points realign it for the
// vectors they keep on the stack.
#include "audio/signal_kernels.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include "audio/polyphase_dct.h"

#if defined(__i386__)
#define PX_SSE2_ENTRY __attribute__((force_align_arg_pointer))
#else
#define PX_SSE2_ENTRY
#endif

namespace px {
namespace {

// Four floats, one per transform computed side by side.
struct Lanes {
  __m128 v;
};
inline Lanes operator+(Lanes a, Lanes b) { return {_mm_add_ps(a.v, b.v)}; }
inline Lanes operator-(Lanes a, Lanes b) { return {_mm_sub_ps(a.v, b.v)}; }
inline Lanes operator*(Lanes a, float f) { return {_mm_mul_ps(a.v, _mm_set1_ps(f))}; }

// Four slots at once: lane i of input k is subband k of slot s + i.
PX_SSE2_ENTRY void Sse2Dct32Slots(const float* in, int stride, int slots, float (*x)[32]) {
  if (slots < 4) {
    PlainSignalKernels().dct32_slots(in, stride, slots, x);
    return;
  }
  int s = 0;
  for (;;) {
    Lanes column[32], out[32];
    for (int k = 0; k < 32; ++k) column[k].v = _mm_loadu_ps(in + k * stride + s);
    DctStage<32, Lanes>::Run(column, out);
    for (int k = 0; k < 32; k += 4) {
      __m128 r0 = out[k].v, r1 = out[k + 1].v, r2 = out[k + 2].v, r3 = out[k + 3].v;
      _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
      _mm_storeu_ps(&x[s][k], r0);
      _mm_storeu_ps(&x[s + 1][k], r1);
      _mm_storeu_ps(&x[s + 2][k], r2);
      _mm_storeu_ps(&x[s + 3][k], r3);
    }
    if (s + 4 >= slots) break;
    // The last group may overlap the one before; the overlapping slots come out the same.
    s = s + 8 <= slots ? s + 4 : slots - 4;
  }
}

PX_SSE2_ENTRY void Sse2WindowSamples(const float (*history)[64], int newest, float scale, int16_t* pcm) {
  const float* d = SharedSignalTables().window;
  __m128 sum[8];
  for (int j = 0; j < 8; ++j) sum[j] = _mm_setzero_ps();
  for (int t = 0; t < 16; ++t) {
    const float* v = history[(newest + t) & 15] + (t & 1) * 32;
    const float* dt = d + 32 * t;
    for (int j = 0; j < 8; ++j) sum[j] = _mm_add_ps(sum[j], _mm_mul_ps(_mm_load_ps(dt + 4 * j), _mm_load_ps(v + 4 * j)));
  }
  const __m128 factor = _mm_set1_ps(scale);
  const __m128 highest = _mm_set1_ps(32767.0f), lowest = _mm_set1_ps(-32768.0f);
  __m128i rounded[8];
  for (int j = 0; j < 8; ++j) {
    __m128 x = _mm_mul_ps(sum[j], factor);
    x = _mm_and_ps(x, _mm_cmpord_ps(x, x));  // NaN from damaged input stays silent
    x = _mm_min_ps(_mm_max_ps(x, lowest), highest);
    rounded[j] = _mm_cvtps_epi32(x);  // to nearest, halves to even
  }
  for (int j = 0; j < 4; ++j)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pcm + 8 * j), _mm_packs_epi32(rounded[2 * j], rounded[2 * j + 1]));
}

inline __m128 Reversed(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3)); }

PX_SSE2_ENTRY void Sse2ImdctLong(float* x, float* overlap, const float* window) {
  const SignalTables& tables = SharedSignalTables();
  __m128 sum[5] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
  for (int k = 0; k < 18; ++k) {
    const __m128 in = _mm_set1_ps(x[k]);
    const float* row = tables.dct18[k];
    for (int j = 0; j < 5; ++j) sum[j] = _mm_add_ps(sum[j], _mm_mul_ps(in, _mm_load_ps(row + 4 * j)));
  }
  alignas(16) float c[20];
  for (int j = 0; j < 5; ++j) _mm_store_ps(c + 4 * j, sum[j]);
  const __m128 sign = _mm_set1_ps(-0.0f);
  const float* w = window;
  // Outputs 0 to 17 plus the overlap: c[9..17], then -c[17..9].
  const __m128 x0 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(c + 9), _mm_loadu_ps(w)), _mm_loadu_ps(overlap));
  const __m128 x4 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(c + 13), _mm_loadu_ps(w + 4)), _mm_loadu_ps(overlap + 4));
  const float x8 = c[17] * w[8] + overlap[8];
  const __m128 x9 = _mm_add_ps(_mm_mul_ps(_mm_xor_ps(Reversed(_mm_loadu_ps(c + 14)), sign), _mm_loadu_ps(w + 9)),
                               _mm_loadu_ps(overlap + 9));
  const __m128 x13 = _mm_add_ps(_mm_mul_ps(_mm_xor_ps(Reversed(_mm_loadu_ps(c + 10)), sign), _mm_loadu_ps(w + 13)),
                                _mm_loadu_ps(overlap + 13));
  const float x17 = -c[9] * w[17] + overlap[17];
  _mm_storeu_ps(x, x0);
  _mm_storeu_ps(x + 4, x4);
  x[8] = x8;
  _mm_storeu_ps(x + 9, x9);
  _mm_storeu_ps(x + 13, x13);
  x[17] = x17;
  // Outputs 18 to 35, the next overlap: -c[8..0], then -c[0..8].
  _mm_storeu_ps(overlap, _mm_mul_ps(_mm_xor_ps(Reversed(_mm_loadu_ps(c + 5)), sign), _mm_loadu_ps(w + 18)));
  _mm_storeu_ps(overlap + 4, _mm_mul_ps(_mm_xor_ps(Reversed(_mm_loadu_ps(c + 1)), sign), _mm_loadu_ps(w + 22)));
  overlap[8] = -c[0] * w[26];
  _mm_storeu_ps(overlap + 9, _mm_mul_ps(_mm_xor_ps(_mm_load_ps(c), sign), _mm_loadu_ps(w + 27)));
  _mm_storeu_ps(overlap + 13, _mm_mul_ps(_mm_xor_ps(_mm_load_ps(c + 4), sign), _mm_loadu_ps(w + 31)));
  overlap[17] = -c[8] * w[35];
}

PX_SSE2_ENTRY void Sse2MidSide(float* xr0, float* xr1, int begin, int end) {
  const __m128 k = _mm_set1_ps(0.70710678118654752f);
  int i = begin;
  for (; i + 4 <= end; i += 4) {
    const __m128 m = _mm_loadu_ps(xr0 + i), s = _mm_loadu_ps(xr1 + i);
    _mm_storeu_ps(xr0 + i, _mm_mul_ps(_mm_add_ps(m, s), k));
    _mm_storeu_ps(xr1 + i, _mm_mul_ps(_mm_sub_ps(m, s), k));
  }
  if (i < end) PlainSignalKernels().mid_side(xr0, xr1, i, end);
}

PX_SSE2_ENTRY void Sse2Requantize(const int* quantised, float scale, float* out, int count) {
  const float* pow43 = SharedSignalTables().pow43;
  const __m128 factor = _mm_set1_ps(scale);
  const __m128i sign_bit = _mm_set1_epi32(static_cast<int>(0x80000000u));
  const __m128i largest = _mm_set1_epi32(SignalTables::kPowSize - 1);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quantised + i));
    const __m128i negative = _mm_srai_epi32(q, 31);
    __m128i magnitude = _mm_sub_epi32(_mm_xor_si128(q, negative), negative);
    // Beyond the table (only damaged data gets there): the largest entry.
    const __m128i beyond = _mm_or_si128(_mm_cmpgt_epi32(magnitude, largest), _mm_srai_epi32(magnitude, 31));
    magnitude = _mm_or_si128(_mm_andnot_si128(beyond, magnitude), _mm_and_si128(beyond, largest));
    alignas(16) int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index), magnitude);
    const __m128 p = _mm_setr_ps(pow43[index[0]], pow43[index[1]], pow43[index[2]], pow43[index[3]]);
    const __m128 signed_p = _mm_or_ps(p, _mm_castsi128_ps(_mm_and_si128(q, sign_bit)));
    _mm_storeu_ps(out + i, _mm_mul_ps(factor, signed_p));
  }
  if (i < count) PlainSignalKernels().requantize(quantised + i, scale, out + i, count - i);
}

constexpr SignalKernels kSse2Kernels = {"sse2", Sse2Dct32Slots, Sse2WindowSamples, Sse2ImdctLong, Sse2MidSide,
                                        Sse2Requantize};

}  // namespace

const SignalKernels* Sse2SignalKernels() { return &kSse2Kernels; }

}  // namespace px

#else

namespace px {
const SignalKernels* Sse2SignalKernels() { return nullptr; }
}  // namespace px

#endif
