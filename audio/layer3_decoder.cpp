/*
 * Decodes one Layer III frame into PCM. ReadSideInfo parses the side information. The frame's main
 * data bytes are then appended to the bit reservoir, and the read position moves to where
 * main_data_begin places this frame's data, which may lie inside earlier frames. For each granule
 * and channel, scale factors and Huffman values come from the reservoir and are requantised. The
 * result is stereo processed, reordered, alias reduced and passed through hybrid synthesis and the
 * channel's synthesis filter. The reservoir, frame_start_, scale factors and overlap buffers carry
 * over between calls, so frames must be decoded in stream order.
 */
#include "audio/layer3_decoder.h"

#include <algorithm>
#include <cstring>

namespace px {
namespace {

// MPEG-1 scale factor bit lengths: row 0 is slen1 and row 1 is slen2, both indexed by the low four
// bits of scalefac_compress.
constexpr int kSlen[2][16] = {{0, 0, 0, 0, 3, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4},
                              {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 2, 3}};

// Scale factors per partition of the low sampling frequencies: [table][block kind][partition],
// block kind 0 long, 1 short, 2 mixed (ISO 13818-3).
constexpr int kLsfPartitions[6][3][4] = {
    {{6, 5, 5, 5}, {9, 9, 9, 9}, {6, 9, 9, 9}},
    {{6, 5, 7, 3}, {9, 9, 12, 6}, {6, 9, 12, 6}},
    {{11, 10, 0, 0}, {18, 18, 0, 0}, {15, 18, 0, 0}},
    {{7, 7, 7, 0}, {12, 12, 12, 0}, {6, 15, 12, 0}},
    {{6, 6, 6, 3}, {12, 9, 9, 6}, {6, 12, 9, 6}},
    {{8, 8, 5, 0}, {15, 12, 9, 0}, {6, 18, 9, 0}},
};

}  // namespace

// Version 1 gets two granules and band row index + 3. Other versions get one granule and the plain
// sampling rate index. lsf_ is set only for version 0.
LayerIIIDecoder::LayerIIIDecoder(const MpegFrameHeader& header)
    : huffman_(BuildHuffmanTables()),
      granules_(header.version == 1 ? 2 : 1),
      channels_(header.mode == kModeSingleChannel ? 1 : 2),
      band_row_(header.version == 1 ? header.sampling_rate_index + 3 : header.sampling_rate_index),
      lsf_(header.version == 0) {}

void LayerIIIDecoder::ReadSideInfo(MpegBitstream& bs, const MpegFrameHeader& header) {
  LayerIIISideInfo& si = side_info_;
  // MPEG-1 carries a 9-bit main_data_begin, 5 (mono) or 3 private bits and one scfsi bit per
  // channel and group. The low sampling frequency layout has 8 bits, 1 or 2 private bits and no
  // scfsi.
  if (!lsf_) {
    si.main_data_begin = bs.BitstreamReadBits(9);
    si.private_bits = bs.BitstreamReadBits(channels_ == 1 ? 5 : 3);
    for (int ch = 0; ch < channels_; ++ch)
      for (int band = 0; band < 4; ++band) si.scfsi[ch][band] = bs.BitstreamReadBits(1);
  } else {
    si.main_data_begin = bs.BitstreamReadBits(8);
    si.private_bits = bs.BitstreamReadBits(channels_ == 1 ? 1 : 2);
  }
  for (int gr = 0; gr < granules_; ++gr) {
    for (int ch = 0; ch < channels_; ++ch) {
      GranuleInfo& gi = si.granule[gr][ch];
      gi.part2_3_length = bs.BitstreamReadBits(12);
      gi.big_values = std::min<uint32_t>(bs.BitstreamReadBits(9), 288);
      gi.global_gain = bs.BitstreamReadBits(8);
      gi.scalefac_compress = bs.BitstreamReadBits(lsf_ ? 9 : 4);
      gi.window_switching_flag = bs.BitstreamReadBits(1);
      if (gi.window_switching_flag) {
        gi.block_type = bs.BitstreamReadBits(2);
        gi.mixed_block_flag = bs.BitstreamReadBits(1);
        for (int r = 0; r < 2; ++r) gi.table_select[r] = bs.BitstreamReadBits(5);
        gi.table_select[2] = 0;
        for (int w = 0; w < 3; ++w) gi.subblock_gain[w] = bs.BitstreamReadBits(3);
        // With implied counts, 7 + 13 + 2 and 8 + 12 + 2 both index long_start[22] = 576, so
        // region 1 runs to the end and region 2 stays empty.
        gi.region0_count = (gi.block_type == 2 && !gi.mixed_block_flag) ? 8 : 7;
        gi.region1_count = 20 - gi.region0_count;
        // Block type 0 with window switching is not allowed; the fields are all read so
        // the rest of the side information stays in place, and the granule decodes as long
        // blocks.
        if (gi.block_type == 0) {
          gi.window_switching_flag = 0;
          gi.mixed_block_flag = 0;
        }
      } else {
        for (int r = 0; r < 3; ++r) gi.table_select[r] = bs.BitstreamReadBits(5);
        gi.region0_count = bs.BitstreamReadBits(4);
        gi.region1_count = bs.BitstreamReadBits(3);
        gi.block_type = 0;
        gi.mixed_block_flag = 0;
        gi.subblock_gain[0] = gi.subblock_gain[1] = gi.subblock_gain[2] = 0;
      }
      // The low sampling frequency layout has no preflag bit; ReadLsfScaleData sets preflag before
      // DequantizeGranule reads it.
      gi.preflag = lsf_ ? 0 : bs.BitstreamReadBits(1);
      gi.scalefac_scale = bs.BitstreamReadBits(1);
      gi.count1table_select = bs.BitstreamReadBits(1);
    }
  }
  (void)header;
}

// Short blocks read bands 0 to 5 with slen1 bits and bands 6 to 11 with slen2, three windows each.
// Mixed blocks first read long bands 0 to 7 with slen1. Long blocks read groups 0-5 and 6-10 with
// slen1, and 11-15 and 16-20 with slen2.
void LayerIIIDecoder::ReadLayerIIIScaleFactors(int gr, int ch) {
  const GranuleInfo& gi = side_info_.granule[gr][ch];
  LayerIIIScaleFactors& sf = scale_factors_[ch];
  const int slen1 = kSlen[0][gi.scalefac_compress & 15];
  const int slen2 = kSlen[1][gi.scalefac_compress & 15];
  if (gi.IsShort()) {
    int first = 0;
    if (gi.IsMixed()) {
      for (int b = 0; b < 8; ++b) sf.long_[b] = static_cast<int>(reservoir_.ReservoirReadBits(slen1));
      first = 3;
    }
    for (int b = first; b < 12; ++b) {
      const int len = b < 6 ? slen1 : slen2;
      for (int w = 0; w < 3; ++w) sf.short_[w][b] = static_cast<int>(reservoir_.ReservoirReadBits(len));
    }
    for (int w = 0; w < 3; ++w) sf.short_[w][12] = 0;
    return;
  }
  static constexpr int kGroupStart[5] = {0, 6, 11, 16, 21};
  for (int group = 0; group < 4; ++group) {
    // The skipped group reads no bits; reuse works only because nothing clears scale_factors_[ch]
    // between the two granules.
    if (gr == 1 && side_info_.scfsi[ch][group]) continue;  // granule 0's values stay
    const int len = group < 2 ? slen1 : slen2;
    for (int b = kGroupStart[group]; b < kGroupStart[group + 1]; ++b)
      sf.long_[b] = static_cast<int>(reservoir_.ReservoirReadBits(len));
  }
  sf.long_[21] = sf.long_[22] = 0;
}

// scalefac_compress yields up to four slen values and a table; kLsfPartitions gives how many
// values each slen covers. Example, not the intensity channel, sfc 230: 230 >> 4 = 14 gives slen 2
// and 4, (230 & 15) >> 2 = 1, 230 & 3 = 2, table 0. Long blocks then read 6, 5, 5 and 5 values of
// those lengths.
void LayerIIIDecoder::ReadLsfScaleData(int ch, const MpegFrameHeader& header) {
  GranuleInfo& gi = side_info_.granule[0][ch];
  LayerIIIScaleFactors& sf = scale_factors_[ch];
  const int kind = gi.IsShort() ? (gi.IsMixed() ? 2 : 1) : 0;
  int slen[4] = {0, 0, 0, 0};
  int table = 0;
  // Here the low bit of scalefac_compress is the intensity scale read by ProcessStereo, so only
  // the upper bits select the slens.
  const bool intensity_channel =
      header.mode == kModeJointStereo && (header.mode_extension & 1) && ch == 1;
  const int sfc = static_cast<int>(gi.scalefac_compress);
  if (intensity_channel) {
    const int isc = sfc >> 1;
    if (isc < 180) {
      slen[0] = isc / 36; slen[1] = (isc % 36) / 6; slen[2] = (isc % 36) % 6; table = 3;
    } else if (isc < 244) {
      const int s = isc - 180;
      slen[0] = (s % 64) >> 4; slen[1] = (s % 16) >> 2; slen[2] = s % 4; table = 4;
    } else {
      // 244 to 254; 255 has no rule and reads no scale factors.
      const int s = isc - 244;
      if (isc < 255) { slen[0] = s / 3; slen[1] = s % 3; }
      table = 5;
    }
    gi.preflag = 0;
  } else if (sfc < 400) {
    slen[0] = (sfc >> 4) / 5; slen[1] = (sfc >> 4) % 5; slen[2] = (sfc & 15) >> 2; slen[3] = sfc & 3;
    gi.preflag = 0;
  } else if (sfc < 500) {
    const int s = (sfc - 400) >> 2;
    slen[0] = s / 5; slen[1] = s % 5; slen[2] = (sfc - 400) & 3; table = 1;
    gi.preflag = 0;
  } else {
    const int s = sfc - 500;
    slen[0] = s / 3; slen[1] = s % 3; table = 2;
    // Only this range sets preflag, which DequantizeGranule applies through kPretab.
    gi.preflag = 1;
  }
  int values[45] = {};
  int illegal[45] = {};
  int n = 0;
  for (int part = 0; part < 4; ++part) {
    for (int i = 0; i < kLsfPartitions[table][kind][part] && n < 45; ++i, ++n) {
      values[n] = slen[part] ? static_cast<int>(reservoir_.ReservoirReadBits(slen[part])) : 0;
      // The largest slen-bit value marks "no intensity". With slen 0 it is 0, matching the 0
      // stored for an unread value, so such bands are never intensity coded.
      illegal[n] = (1 << slen[part]) - 1;
    }
  }
  // ReadLsfScaleFactors: spread the read values over the bands.
  std::fill(sf.illegal_long, sf.illegal_long + 23, -1);
  std::fill(sf.illegal_short, sf.illegal_short + 13, -1);
  n = 0;
  if (kind == 0) {
    for (int b = 0; b < 21; ++b, ++n) {
      sf.long_[b] = values[n];
      sf.illegal_long[b] = illegal[n];
    }
    sf.long_[21] = sf.long_[22] = 0;
    return;
  }
  int first = 0;
  if (kind == 2) {
    // The long part of a mixed block covers lines 0 to 35: six long bands here.
    for (int b = 0; b < 6; ++b, ++n) {
      sf.long_[b] = values[n];
      sf.illegal_long[b] = illegal[n];
    }
    first = 3;
  }
  for (int b = first; b < 12; ++b) {
    for (int w = 0; w < 3; ++w, ++n) sf.short_[w][b] = values[n];
    // Short partition counts after the long part are all multiples of three, so a band's three
    // windows share one slen and the last entry serves for the band.
    sf.illegal_short[b] = illegal[n - 1];
  }
  for (int w = 0; w < 3; ++w) sf.short_[w][12] = 0;
}

void LayerIIIDecoder::SeekTo(int32_t position) { reservoir_.SeekToBit(position); }

void LayerIIIDecoder::HuffmanDecodeGranule(int gr, int ch, int32_t part2_start) {
  const GranuleInfo& gi = side_info_.granule[gr][ch];
  const BandTable& bands = BandTableRow(band_row_);
  const int32_t end = part2_start + static_cast<int32_t>(gi.part2_3_length);
  int* values = quantised_[ch];
  int region1, region2;
  if (gi.IsShort()) {
    region1 = 36;
    region2 = 576;
  } else {
    // Example, band row 3 with region counts 7 and 13: region1 = long_start[8] = 36 and region2 =
    // long_start[22] = 576. With big_values 100 the ends are 36, 200, 200: 18 pairs use
    // table_select[0], 82 use table_select[1], and region 2 is skipped.
    region1 = bands.long_start[std::min<uint32_t>(gi.region0_count + 1, 22)];
    region2 = bands.long_start[std::min<uint32_t>(gi.region0_count + gi.region1_count + 2, 22)];
  }
  const int big = static_cast<int>(gi.big_values) * 2;
  const int region_end[3] = {std::min(region1, big), std::min(std::max(region2, region1), big), big};
  int i = 0;
  for (int r = 0; r < 3; ++r) {
    if (region_end[r] <= i) continue;
    // Regions start on even lines (band edges), so a region holds whole pairs.
    const int pairs = (region_end[r] - i + 1) / 2;
    huffman_.DecodePairs(static_cast<int>(gi.table_select[r]), reservoir_, values + i, pairs);
    i += 2 * pairs;
  }
  const int count1_table = 32 + static_cast<int>(gi.count1table_select);
  i += huffman_.DecodeQuads(count1_table, reservoir_, values + i, 576 - i, end);
  if (i > 576) i = 576;
  nonzero_[ch] = i;
  // Zeroes everything after the decoded lines, including the four extra entries past 576.
  std::fill(values + i, values + 576 + 4, 0);
  // The next channel's part 2 starts exactly part2_3_length bits after this one's, however many
  // bits the Huffman decoding consumed.
  SeekTo(end);
}

bool LayerIIIDecoder::DecodeLayerIIIFrame(MpegBitstream& bs, const MpegFrameHeader& header, SynthesisFilter& filter0,
                                          SynthesisFilter& filter1, PcmOutput& output) {
  // Channels and band table are fixed at creation; a header that disagrees is decoded with
  // them (the sync pattern keeps the rate and the channel count).
  ReadSideInfo(bs, header);

  // Append the frame's main data to the reservoir.
  const int side_bytes = bs.BitPosition() / 8 + ((bs.BitPosition() & 7) ? 1 : 0);
  // Main data starts at the first whole byte after the side information. slots is clamped to the
  // bytes the body holds, and to 0 if the side information fills it.
  const int main_begin = side_bytes;
  const int slots = std::max(0, std::min(header.main_data_slots, bs.BodySize() - main_begin));
  const uint8_t* bytes = bs.FrameBytes();
  for (int k = 0; k < slots; ++k) reservoir_.ReservoirPutByte(bytes[main_begin + k]);

  // Read position after the previous frame, rounded up to a whole byte and skipping the stuffing
  // bits. Example: 8003 bits read gives 1000, then 5 bits are skipped and the result is 1001.
  int32_t main_data_end = reservoir_.BitsRead() / 8;
  if (reservoir_.BitsRead() % 8) {
    reservoir_.ReservoirReadBits(8 - reservoir_.BitsRead() % 8);
    ++main_data_end;
  }
  // frame_start_ is where this frame's bytes were appended, and its data begins main_data_begin
  // bytes earlier. Example: frame_start_ 1000, main_data_end 980, main_data_begin 12 skips 8
  // bytes. With main_data_begin 30 the result is -10 and the frame is dropped. frame_start_
  // advances before the return, so dropped bytes still count.
  const int32_t discard = frame_start_ - main_data_end - static_cast<int32_t>(side_info_.main_data_begin);
  frame_start_ += slots;
  if (discard < 0) return false;
  // frame_start_ is lowered together with the reservoir rewind so both stay on the same byte
  // scale.
  if (main_data_end > BitReservoir::kSize) {
    frame_start_ -= BitReservoir::kSize;
    reservoir_.ReservoirRewindBytes(BitReservoir::kSize);
  }
  reservoir_.SkipBits(8 * discard);

  const BandTable& bands = BandTableRow(band_row_);
  const int channels = std::min(channels_, header.Channels());
  SynthesisFilter* filters[2] = {&filter0, &filter1};
  StereoParams stereo;
  stereo.lsf = lsf_;
  stereo.mid_side = header.mode == kModeJointStereo && (header.mode_extension & 2);
  stereo.intensity = header.mode == kModeJointStereo && (header.mode_extension & 1);

  for (int gr = 0; gr < granules_; ++gr) {
    for (int ch = 0; ch < channels; ++ch) {
      // part2_3_length counts scale factor and Huffman bits together, so the start is taken before
      // the scale factors.
      const int32_t part2_start = reservoir_.BitsRead();
      if (lsf_) ReadLsfScaleData(ch, header);
      else ReadLayerIIIScaleFactors(gr, ch);
      HuffmanDecodeGranule(gr, ch, part2_start);
      DequantizeGranule(quantised_[ch], nonzero_[ch], side_info_.granule[gr][ch], scale_factors_[ch], bands,
                        requantised_[ch]);
    }
    int lines = nonzero_[0];
    if (channels == 2) {
      lines = std::max(nonzero_[0], nonzero_[1]);
      if (stereo.mid_side || stereo.intensity) {
        ProcessStereo(requantised_[0], requantised_[1], quantised_[1], stereo, side_info_.granule[gr][0],
                      side_info_.granule[gr][1], scale_factors_[1], bands);
      }
    }
    // Reordering moves short-block values up to the end of their band, and alias reduction
    // spreads a subband's values into its upper neighbour.
    for (int ch = 0; ch < channels; ++ch) {
      if (!side_info_.granule[gr][ch].IsShort()) continue;
      for (int b = 0; b < 13; ++b) {
        // Example: a short band with short_start 12 and 18 turns a count between 36 and 54 into
        // 54.
        if (lines > 3 * bands.short_start[b] && lines < 3 * bands.short_start[b + 1]) lines = 3 * bands.short_start[b + 1];
      }
    }
    // One subband beyond those the lines fill, capped at 32. Example: 100 lines give 117 / 18 = 6,
    // so 7 subbands.
    const int subbands = std::min(32, (lines + 17) / 18 + 1);
    for (int ch = 0; ch < channels; ++ch) {
      const GranuleInfo& gi = side_info_.granule[gr][ch];
      // Long blocks need no reordering and are worked on where they are.
      float* spectrum = requantised_[ch];
      if (gi.IsShort()) {
        // working_ serves both channels; each channel's reordered spectrum is used up by synthesis
        // before the next channel overwrites it.
        ReorderShortBlocks(requantised_[ch], gi, bands, working_);
        spectrum = working_;
      }
      ReduceAliasing(spectrum, gi, subbands);
      HybridSynthesis(spectrum, overlap_[ch], gi, subbands);
      filters[ch]->SynthesizeSlots(spectrum, 18, 18, output);
    }
  }
  output.CommitFrame();
  return true;
}

}  // namespace px
