// Layer III decoding of one frame: side information, main data through the bit reservoir,
// scale factors and Huffman codes per granule and channel, then the spectral processing and
// the synthesis filters.
#pragma once

#include "audio/bit_reservoir.h"
#include "audio/frame_header.h"
#include "audio/huffman.h"
#include "audio/layer3_signal.h"
#include "audio/mpeg_bitstream.h"
#include "audio/pcm_output.h"
#include "audio/synthesis_filter.h"

namespace px {

struct LayerIIISideInfo {
  uint32_t main_data_begin = 0;
  uint32_t private_bits = 0;
  uint32_t scfsi[2][4] = {};
  GranuleInfo granule[2][2];  // granule, channel
};

class LayerIIIDecoder {
 public:
  // Fixes granules, channels and band table from the header current at creation.
  explicit LayerIIIDecoder(const MpegFrameHeader& header);

  // Decodes the frame that ReadFrameHeader has just loaded. A frame whose main data reaches
  // back before the data received gives no samples and no CommitFrame (result false).
  bool DecodeLayerIIIFrame(MpegBitstream& bitstream, const MpegFrameHeader& header, SynthesisFilter& filter0,
                           SynthesisFilter& filter1, PcmOutput& output);

  BitReservoir& Reservoir() { return reservoir_; }

 private:
  void ReadSideInfo(MpegBitstream& bitstream, const MpegFrameHeader& header);
  void ReadLayerIIIScaleFactors(int granule, int channel);
  void ReadLsfScaleData(int channel, const MpegFrameHeader& header);
  void HuffmanDecodeGranule(int granule, int channel, int32_t part2_start);
  void SeekTo(int32_t bit_position);

  const HuffmanTables& huffman_;
  int granules_;
  int channels_;
  int band_row_;
  bool lsf_;
  BitReservoir reservoir_;
  LayerIIISideInfo side_info_;
  int32_t frame_start_ = 0;
  LayerIIIScaleFactors scale_factors_[2];
  int quantised_[2][576 + 4] = {};
  int nonzero_[2] = {576, 576};
  float requantised_[2][576] = {};
  float working_[576] = {};
  float overlap_[2][576] = {};
};

}  // namespace px
