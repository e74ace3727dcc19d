#include "audio/layer12_decoder.h"

#include <cmath>

namespace px {
namespace {

// A quantisation class of Layer II (ISO 11172-3 Table 3-B.4).
struct QuantClass {
  int levels;        // 0: not allocated
  int code_length;   // bits of one code (one grouped code holds three samples)
  bool grouped;
  float c, d;        // requantisation: C x (s + D)
  float factor;      // 2^(1 - bits) for the ungrouped classes
  const float* group_values;  // three values per code for the grouped classes
};

struct ScaleFactorTable {
  float value[64];
  ScaleFactorTable() {
    // Index i scales by 2 × 2^(−i/3): index 0 is 2.0, index 3 is 1.0, and every further 3 steps
    // halve it; the 64 entries cover every 6-bit index.
    for (int i = 0; i < 63; ++i) value[i] = static_cast<float>(2.0 * std::pow(2.0, -i / 3.0));
    value[63] = 0.0f;  // not allowed by the standard; silent
  }
};
const ScaleFactorTable kScaleFactors;

// Grouped codes of 3, 5 and 9 levels: three already requantised values per code. Every code
// the code length can hold has an entry, so damaged codes stay inside the table.
struct GroupTable {
  // Sized for the largest, 10-bit codes.
  float values[1024 * 3];
  GroupTable(int levels, int code_length) {
    const int codes = 1 << code_length;
    for (int c = 0; c < codes; ++c) {
      // The code is split into base-levels digits, lowest first, and each digit v becomes (2v −
      // (levels − 1)) / levels. Example: code 5 with 3 levels has digits 2, 1, 0, giving 2/3, 0,
      // −2/3.
      const int v[3] = {c % levels, (c / levels) % levels, c / (levels * levels)};
      for (int k = 0; k < 3; ++k) values[3 * c + k] = static_cast<float>(2 * v[k] - (levels - 1)) / levels;
    }
  }
};
const GroupTable kGroup3(3, 5), kGroup5(5, 7), kGroup9(9, 10);

struct QuantClasses {
  QuantClass by_levels[17];  // index: bits per sample (grouped 3, 5, 9 at 0, 1, 2)
  QuantClass none{};
  QuantClasses() {
    // For grouped classes, ReadSampleData takes the values straight from the group table and does
    // not use c and d.
    by_levels[0] = {3, 5, true, 4.0f / 3, 0.5f, 0, kGroup3.values};
    by_levels[1] = {5, 7, true, 8.0f / 5, 0.5f, 0, kGroup5.values};
    by_levels[2] = {9, 10, true, 16.0f / 9, 0.5f, 0, kGroup9.values};
    for (int bits = 3; bits <= 16; ++bits) {
      const int levels = (1 << bits) - 1;
      // Example for 3 bits: levels 7, c 8/7, factor and d both 1/4, so codes 0, 3 and 6 become
      // −6/7, 0 and 6/7.
      by_levels[bits] = {levels, bits, false, static_cast<float>((1 << bits) / static_cast<double>(levels)),
                         static_cast<float>(1.0 / (1 << (bits - 1))), static_cast<float>(1.0 / (1 << (bits - 1))),
                         nullptr};
    }
  }
  // A count of 0, or one that is not 3, 5, 9 or 2^bits − 1 for 3 to 16 bits, gives the empty
  // class, which ReadAllocation treats as no allocation; 65535 maps to 16 bits.
  const QuantClass* ForLevels(int levels) const {
    switch (levels) {
      case 0: return &none;
      case 3: return &by_levels[0];
      case 5: return &by_levels[1];
      case 9: return &by_levels[2];
      default:
        for (int bits = 3; bits <= 16; ++bits)
          if ((1 << bits) - 1 == levels) return &by_levels[bits];
        return &none;
    }
  }
};
const QuantClasses kClasses;

// Numbers of levels by allocation value, for the allocation tables of the standards.
constexpr int kLevelsLowRateV1[16] = {0, 3, 5, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767};
constexpr int kLevelsV1Sb0to2[16] = {0, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383, 32767, 65535};
constexpr int kLevelsV1Sb3to10[16] = {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 65535};
constexpr int kLevelsV1Sb11to22[8] = {0, 3, 5, 7, 9, 15, 31, 65535};
constexpr int kLevelsV1Sb23up[4] = {0, 3, 5, 65535};
constexpr int kLevelsLsfSb0to3[16] = {0, 3, 5, 7, 9, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095, 8191, 16383};
constexpr int kLevelsLsfSb4to10[8] = {0, 3, 5, 9, 15, 31, 63, 127};
constexpr int kLevelsLsfSb11up[4] = {0, 3, 5, 9};

// Same per-channel rule as the header's subband count: stereo index 4 becomes 1, and other indices
// drop by 4.
int PerChannelBitrateIndex(const MpegFrameHeader& h) {
  unsigned b = static_cast<unsigned>(h.bitrate_index);
  if (h.mode != kModeSingleChannel) b = (b == 4) ? 1 : b - 4;
  return static_cast<int>(b);
}

int AllocationBitCount(const MpegFrameHeader& h, int sb) {
  // Width of the allocation field. Example: MPEG-1 stereo at index 10 gives per-channel 6, so
  // subband 15 gets 3 bits.
  if (h.version == 0) return sb < 4 ? 4 : (sb < 11 ? 3 : 2);
  const int b = PerChannelBitrateIndex(h);
  if (b == 1 || b == 2) return sb < 2 ? 4 : 3;
  return sb < 11 ? 4 : (sb < 23 ? 3 : 2);
}

const QuantClass* QuantisationClass(const MpegFrameHeader& h, int sb, int allocation) {
  int levels = 0;
  if (h.version == 0) {
    // The masks keep each allocation inside its table. Example: MPEG-1 at a per-channel index
    // other than 1 or 2, subband 5, allocation 4 gives 9 levels, the grouped 10-bit class.
    levels = sb < 4 ? kLevelsLsfSb0to3[allocation & 15] : (sb < 11 ? kLevelsLsfSb4to10[allocation & 7] : kLevelsLsfSb11up[allocation & 3]);
  } else {
    const int b = PerChannelBitrateIndex(h);
    if (b == 1 || b == 2) levels = kLevelsLowRateV1[allocation & 15];
    else if (sb < 3) levels = kLevelsV1Sb0to2[allocation & 15];
    else if (sb < 11) levels = kLevelsV1Sb3to10[allocation & 15];
    else if (sb < 23) levels = kLevelsV1Sb11to22[allocation & 7];
    else levels = kLevelsV1Sb23up[allocation & 3];
  }
  return kClasses.ForLevels(levels);
}

enum class SubbandKind { kSingle, kStereo, kIntensity };

// One subband of the frame. The intensity kind shares channel 0's allocation, class and
// samples between both channels and keeps a scale factor set for each.
struct Subband {
  SubbandKind kind = SubbandKind::kSingle;
  int number = 0;
  int allocation[2] = {0, 0};
  int scfsi[2] = {0, 0};
  float scale[2][3] = {};
  // Layer I
  int sample_length[2] = {0, 0};
  float factor[2] = {0, 0};
  float offset[2] = {0, 0};
  // Layer II
  const QuantClass* cls[2] = {nullptr, nullptr};
  float samples[2][3] = {};
  int coded_channels() const { return kind == SubbandKind::kStereo ? 2 : 1; }
  int scaled_channels() const { return kind == SubbandKind::kSingle ? 1 : 2; }
};

class LayerIorIIFrame {
 public:
  LayerIorIIFrame(MpegBitstream& bs, MpegFrameHeader& h, Crc16* crc) : bs_(bs), h_(h), crc_(crc) {
    // Capped at 32 to fit subbands_.
    count_ = h.subband_count > 32 ? 32 : h.subband_count;
    for (int sb = 0; sb < count_; ++sb) {
      Subband& s = subbands_[sb];
      s.number = sb;
      // In joint stereo, subbands from intensity_bound on are intensity; for example, mode
      // extension 1 gives a bound of 8, so subbands 8 and up. All subbands in other two-channel
      // modes are stereo.
      if (h.mode == kModeSingleChannel) s.kind = SubbandKind::kSingle;
      else if (h.mode == kModeJointStereo && sb >= h.intensity_bound) s.kind = SubbandKind::kIntensity;
      else s.kind = SubbandKind::kStereo;
    }
  }

  bool Decode(SynthesisFilter& f0, SynthesisFilter& f1, PcmOutput& output) {
    for (int sb = 0; sb < count_; ++sb) ReadAllocation(subbands_[sb]);
    if (h_.layer == 2)
      for (int sb = 0; sb < count_; ++sb) ReadScfsi(subbands_[sb]);
    // The check comes after the allocations and scfsi because only those bits pass through
    // ReadProtected; on a mismatch the frame is dropped before any sample reaches the filters.
    if (crc_ && !h_.FrameCrcMatches()) return false;
    for (int sb = 0; sb < count_; ++sb) ReadScaleFactor(subbands_[sb]);
    SynthesisFilter* filters[2] = {&f0, &f1};
    const bool stereo = h_.mode != kModeSingleChannel;
    // 12 rounds × 1 sample is 384 / 32 for Layer I; 12 × 3 is 1152 / 32 for Layer II.
    for (int read = 0; read < 12; ++read) {
      for (int sb = 0; sb < count_; ++sb) ReadSampleData(subbands_[sb]);
      const int puts = h_.layer == 1 ? 1 : 3;
      for (int k = 0; k < puts; ++k) {
        for (int sb = 0; sb < count_; ++sb) PutNextSample(subbands_[sb], read, k, filters);
        // Each synthesis step follows a full set of subband inputs; filter 1 runs only in
        // two-channel modes.
        f0.SynthesizeSubbands(output);
        if (stereo) f1.SynthesizeSubbands(output);
      }
    }
    output.CommitFrame();
    return true;
  }

 private:
  // Feeds the CRC exactly the bits read, in the same order.
  uint32_t ReadProtected(int n) {
    const uint32_t v = bs_.BitstreamReadBits(n);
    if (crc_) crc_->CrcAddBits(v, n);
    return v;
  }

  void ReadAllocation(Subband& s) {
    const int bits = h_.layer == 1 ? 4 : AllocationBitCount(h_, s.number);
    for (int c = 0; c < s.coded_channels(); ++c) {
      s.allocation[c] = static_cast<int>(ReadProtected(bits));
      if (h_.layer == 1) {
        const int a = s.allocation[c];
        if (a == 15) s.allocation[c] = 0;  // forbidden value: silent
        if (s.allocation[c] > 0) {
          // Allocation a means a + 1 bits per sample, and code c becomes (2c − 2^nb + 2) / (2^nb −
          // 1). Example: a = 1 gives 2 bits, factor 2/3 and offset −2/3, so codes 0, 1, 2 become
          // −2/3, 0, 2/3.
          const int nb = a + 1;
          const double steps = (1 << nb) - 1.0;
          s.sample_length[c] = nb;
          s.factor[c] = static_cast<float>(2.0 / steps);
          s.offset[c] = static_cast<float>(-((1 << nb) - 2.0) / steps);
        }
      } else {
        s.cls[c] = QuantisationClass(h_, s.number, s.allocation[c]);
        // An allocation whose level count has no class counts as unallocated.
        if (s.cls[c]->levels == 0) s.allocation[c] = 0;
      }
    }
    // Copying channel 0's allocation makes scfsi and scale factors be read for both channels,
    // while sample data is read once.
    if (s.kind == SubbandKind::kIntensity) {
      s.allocation[1] = s.allocation[0];
      s.cls[1] = s.cls[0];
    }
  }

  // Only allocated channels carry the two selection bits, and those bits go into the CRC.
  void ReadScfsi(Subband& s) {
    for (int c = 0; c < s.scaled_channels(); ++c)
      if (s.allocation[c]) s.scfsi[c] = static_cast<int>(ReadProtected(2));
  }

  // Six bits index the 64-entry table, so every code stays inside it; 63 gives silence.
  float NextScale() { return kScaleFactors.value[bs_.BitstreamReadBits(6)]; }

  void ReadScaleFactor(Subband& s) {
    for (int c = 0; c < s.scaled_channels(); ++c) {
      if (!s.allocation[c]) continue;
      float* sf = s.scale[c];
      if (h_.layer == 1) {
        sf[0] = NextScale();
        continue;
      }
      // scfsi sets how many factors follow: 0 reads three, 1 shares one across parts 0 and 1, 2
      // uses one for all parts, and 3 reads one for part 0 and one shared by parts 1 and 2.
      switch (s.scfsi[c]) {
        case 0: sf[0] = NextScale(); sf[1] = NextScale(); sf[2] = NextScale(); break;
        case 1: sf[0] = sf[1] = NextScale(); sf[2] = NextScale(); break;
        case 2: sf[0] = sf[1] = sf[2] = NextScale(); break;
        default: sf[0] = NextScale(); sf[1] = sf[2] = NextScale(); break;
      }
    }
  }

  void ReadSampleData(Subband& s) {
    for (int c = 0; c < s.coded_channels(); ++c) {
      if (!s.allocation[c]) continue;
      if (h_.layer == 1) {
        // One nb-bit code per allocated channel per round.
        const uint32_t code = bs_.BitstreamReadBits(s.sample_length[c]);
        s.samples[c][0] = code * s.factor[c] + s.offset[c];
        continue;
      }
      const QuantClass* q = s.cls[c];
      if (q->grouped) {
        // One code holds three samples, which the table gives already requantised.
        const float* v = q->group_values + 3 * bs_.BitstreamReadBits(q->code_length);
        for (int k = 0; k < 3; ++k) s.samples[c][k] = v[k];
      } else {
        for (int k = 0; k < 3; ++k) {
          // Three separate codes, each scaled into [−1, 1), then offset by d and stretched by c.
          const float fraction = bs_.BitstreamReadBits(q->code_length) * q->factor - 1.0f;
          s.samples[c][k] = (fraction + q->d) * q->c;
        }
      }
    }
  }

  void PutNextSample(const Subband& s, int read, int k, SynthesisFilter* filters[2]) {
    const int part = h_.layer == 1 ? 0 : read / 4;
    if (s.kind == SubbandKind::kIntensity) {
      // One sample serves both channels, scaled by each channel's own factor.
      if (!s.allocation[0]) return;
      const float v = s.samples[0][k];
      filters[0]->InputSample(s.number, v * s.scale[0][part]);
      filters[1]->InputSample(s.number, v * s.scale[1][part]);
      return;
    }
    for (int c = 0; c < s.coded_channels(); ++c)
      if (s.allocation[c]) filters[c]->InputSample(s.number, s.samples[c][k] * s.scale[c][part]);
  }

  MpegBitstream& bs_;
  MpegFrameHeader& h_;
  Crc16* crc_;
  int count_ = 0;
  Subband subbands_[32];
};

}  // namespace

bool DecodeLayerIorIIFrame(MpegBitstream& bitstream, MpegFrameHeader& header, Crc16* crc,
                           SynthesisFilter& filter0, SynthesisFilter& filter1, PcmOutput& output) {
  // A fresh frame object for each call; the header must already have been read, with crc fed its
  // header bits when the frame is protected.
  LayerIorIIFrame frame(bitstream, header, crc);
  return frame.Decode(filter0, filter1, output);
}

}  // namespace px
