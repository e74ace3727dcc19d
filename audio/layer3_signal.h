// The spectral half of Layer III decoding for one granule: requantisation, mid/side and
// intensity stereo, reordering of short blocks, alias reduction, IMDCT with overlap-add and
// frequency inversion. Arrays hold 576 spectral lines (18 per subband).
#pragma once

#include <cstdint>

namespace px {

// Side information of one channel in one granule (ISO 11172-3 names).
struct GranuleInfo {
  uint32_t part2_3_length = 0;
  uint32_t big_values = 0;
  uint32_t global_gain = 0;
  uint32_t scalefac_compress = 0;
  uint32_t window_switching_flag = 0;
  uint32_t block_type = 0;
  uint32_t mixed_block_flag = 0;
  uint32_t table_select[3] = {0, 0, 0};
  uint32_t subblock_gain[3] = {0, 0, 0};
  uint32_t region0_count = 0;
  uint32_t region1_count = 0;
  uint32_t preflag = 0;
  uint32_t scalefac_scale = 0;
  uint32_t count1table_select = 0;

  bool IsShort() const { return window_switching_flag && block_type == 2; }
  bool IsMixed() const { return IsShort() && mixed_block_flag; }
};

struct LayerIIIScaleFactors {
  int long_[23] = {};      // bands 0 to 22; 21 and 22 stay 0
  int short_[3][13] = {};  // window, band; band 12 stays 0
  // Low sampling frequency intensity channel: the position that means "no intensity" in
  // each band, 2^slen - 1 of the band's scale factor length.
  int illegal_long[23] = {};
  int illegal_short[13] = {};
};

// Scale factor band boundaries of one sampling rate.
struct BandTable {
  int long_start[23];   // long band b spans long_start[b] .. long_start[b + 1]; [22] = 576
  int short_start[14];  // short band b of one window spans short_start[b] .. short_start[b + 1]
};
// Row: the sampling rate index for the low sampling frequencies, index + 3 for MPEG-1.
const BandTable& BandTableRow(int row);

// The last line of the long part of mixed blocks is 35: long bands 0 to 7 for MPEG-1,
// 0 to 5 for the low sampling frequencies; the short part starts at short band 3.
int MixedLongBands(const BandTable& bands);

// Requantises `nonzero` quantised values of a channel; the rest of the 576 lines become 0.
void DequantizeGranule(const int* quantised, int nonzero, const GranuleInfo& gi, const LayerIIIScaleFactors& sf,
                       const BandTable& bands, float* out);

struct StereoParams {
  bool lsf = false;
  bool mid_side = false;
  bool intensity = false;
};

// Stereo processing of a two-channel granule in place: xr[0] and xr[1] hold the requantised
// values and become left and right. quantised1 (channel 1's quantised values) decides where
// the intensity region starts; gi0/gi1 are the granule infos of channels 0 and 1.
void ProcessStereo(float* xr0, float* xr1, const int* quantised1, const StereoParams& params, const GranuleInfo& gi0,
                   const GranuleInfo& gi1, const LayerIIIScaleFactors& sf1, const BandTable& bands);

// The two intensity factors of a low sampling frequency line for position p.
void LsfIntensityFactors(int position, int scale_bit, float* k0, float* k1);

void ReorderShortBlocks(const float* in, const GranuleInfo& gi, const BandTable& bands, float* out);
void ReduceAliasing(float* working, const GranuleInfo& gi, int subbands);
// IMDCT of each subband below `subbands` (the rest holds only zeros), overlap-add with the
// channel's overlap buffer, then frequency inversion.
void HybridSynthesis(float* working, float* overlap, const GranuleInfo& gi, int subbands);
void InverseMdct(const float* in, float* out, int block_type);

}  // namespace px
