/*
 * Holds the plain C++ signal kernels, the tables they share and the run-time choice of kernel set.
 * SharedSignalTables builds the window, DCT-IV and power tables once on first use, and
 * kDctButterflies holds the factors of the recursive DCT. ChosenSignalKernels settles on the SSE2
 * set once per process when both the processor and the build have it. The force flag is read on
 * every call, so ForcePlainSignalKernels switches later calls to the plain set.
 */
#include "audio/signal_kernels.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "audio/polyphase_dct.h"
#include "audio/synthesis_filter.h"

#if (defined(__i386__) || defined(_M_IX86)) && defined(__GNUC__)
#include <cpuid.h>
#endif

namespace px {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The synthesis window D[0..256] of the MPEG audio standard in units of 2^-16; the rest of
// the 512 coefficients mirror these (see SignalTables).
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

// Each slot's 32 inputs are gathered from the strided layout into a column first: with stride 18,
// input k of slot s is in[18k + s].
void PlainDct32Slots(const float* in, int stride, int slots, float (*x)[32]) {
  for (int s = 0; s < slots; ++s) {
    float column[32];
    for (int k = 0; k < 32; ++k) column[k] = in[k * stride + s];
    DctStage<32, float>::Run(column, x[s]);
  }
}

void PlainWindowSamples(const float (*history)[64], int newest, float scale, int16_t* pcm) {
  const float* d = SharedSignalTables().window;
  float sum[32] = {};
  for (int t = 0; t < 16; ++t) {
    // The 16 V vectors form a ring, so & 15 wraps the age; t & 1 takes the first half of even-aged
    // vectors and the second half of odd-aged ones. 32t + j covers all 512 window values.
    const float* v = history[(newest + t) & 15] + (t & 1) * 32;
    for (int j = 0; j < 32; ++j) sum[j] += d[32 * t + j] * v[j];
  }
  for (int j = 0; j < 32; ++j) pcm[j] = ClipSample(sum[j] * scale);
}

void PlainImdctLong(float* x, float* overlap, const float* window) {
  const SignalTables& tables = SharedSignalTables();
  float c[18] = {};
  for (int k = 0; k < 18; ++k)
    for (int j = 0; j < 18; ++j) c[j] += x[k] * tables.dct18[k][j];
  float out[36];
  // Unfolds the 18 DCT-IV outputs into 36: i = 0 takes c[9], i = 9 takes -c[17], i = 26 and i = 27
  // both take -c[0], and i = 35 takes -c[8].
  for (int i = 0; i < 9; ++i) out[i] = c[i + 9] * window[i];
  for (int i = 9; i < 27; ++i) out[i] = -c[26 - i] * window[i];
  for (int i = 27; i < 36; ++i) out[i] = -c[i - 27] * window[i];
  for (int t = 0; t < 18; ++t) {
    x[t] = out[t] + overlap[t];
    overlap[t] = out[18 + t];
  }
}

void PlainMidSide(float* xr0, float* xr1, int begin, int end) {
  // 1 / sqrt 2.
  const float k = 0.70710678118654752f;
  for (int i = begin; i < end; ++i) {
    const float m = xr0[i], s = xr1[i];
    xr0[i] = (m + s) * k;
    xr1[i] = (m - s) * k;
  }
}

void PlainRequantize(const int* quantised, float scale, float* out, int count) {
  const float* pow43 = SharedSignalTables().pow43;
  for (int i = 0; i < count; ++i) {
    // Without branches: the signs of noise are random.
    const int value = quantised[i];
    // The sign bit is ORed into the non-negative table value, giving the signed power; -3 gives
    // -pow43[3], about -4.327, times scale.
    const uint32_t sign = static_cast<uint32_t>(value) & 0x80000000u;
    // Negating in 64 bits keeps INT_MIN from overflowing.
    const uint32_t magnitude = static_cast<uint32_t>(value < 0 ? -int64_t{value} : int64_t{value});
    // Magnitudes past the table read its last entry, 8206^(4/3).
    const uint32_t index = magnitude < SignalTables::kPowSize ? magnitude : SignalTables::kPowSize - 1;
    uint32_t bits;
    std::memcpy(&bits, &pow43[index], 4);
    bits |= sign;
    float p;
    std::memcpy(&p, &bits, 4);
    out[i] = scale * p;
  }
}

constexpr SignalKernels kPlainKernels = {"plain", PlainDct32Slots, PlainWindowSamples, PlainImdctLong, PlainMidSide,
                                         PlainRequantize};

// A lone flag with no data tied to it, so relaxed ordering is enough.
std::atomic<bool> g_force_plain{false};

}  // namespace

SignalTables::SignalTables() {
  // Entries 0 to 256 come straight from the table in units of 2^-16.
  for (int i = 0; i <= 256; ++i) window[i] = kWindowHalf[i] / 65536.0f;
  // D[512 - i] = -D[i], except at the block starts (multiples of 64) where the sign
  // pattern of the window keeps the sign.
  for (int i = 1; i < 256; ++i) window[512 - i] = (i % 64 == 0) ? window[i] : -window[i];
  for (int k = 0; k < 18; ++k) {
    for (int j = 0; j < 20; ++j)
      dct18[k][j] = j < 18 ? static_cast<float>(std::cos(kPi / 72 * (2 * j + 1) * (2 * k + 1))) : 0.0f;
  }
  // pow(0, 4/3) is 0, so a zero quantised value stays zero.
  for (int i = 0; i < kPowSize; ++i) pow43[i] = static_cast<float>(std::pow(static_cast<double>(i), 4.0 / 3.0));
}

const SignalTables& SharedSignalTables() {
  // Built once on first call; C++11 makes that initialisation thread-safe.
  static const SignalTables tables;
  return tables;
}

DctButterflyTable::DctButterflyTable() {
  // The stages lie end to end: n = 32 fills values[0..15], 16 fills [16..23], 8 fills [24..27], 4
  // fills [28..29] and 2 fills [30], which is the 32 - n offset DctButterflyFactors uses.
  for (int n = 32; n >= 2; n /= 2) {
    float* f = values + (32 - n);
    for (int i = 0; i < n / 2; ++i) f[i] = static_cast<float>(1.0 / (2.0 * std::cos(kPi * (2 * i + 1) / (2.0 * n))));
  }
}
const DctButterflyTable kDctButterflies;

const SignalKernels& PlainSignalKernels() { return kPlainKernels; }

bool ProcessorHasSse2() {
#if defined(__x86_64__) || defined(_M_X64)
  // Every x86-64 processor has SSE2.
  return true;
#elif (defined(__i386__) || defined(_M_IX86)) && defined(__GNUC__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  // CPUID leaf 1 reports SSE2 in bit 26 of EDX.
  return (edx & (1u << 26)) != 0;
#else
  return false;
#endif
}

const SignalKernels& ChosenSignalKernels() {
  // Evaluated once; Sse2SignalKernels is null when this build has no SSE2 set, and the plain set
  // is taken then.
  static const SignalKernels* const fastest =
      (ProcessorHasSse2() && Sse2SignalKernels()) ? Sse2SignalKernels() : &kPlainKernels;
  return g_force_plain.load(std::memory_order_relaxed) ? kPlainKernels : *fastest;
}

void ForcePlainSignalKernels(bool force) { g_force_plain.store(force, std::memory_order_relaxed); }

}  // namespace px
