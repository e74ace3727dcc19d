// MPEG audio frame header: the fields of the header read last, the frame-size rules and the
// stream-length estimate. MPEG-1 (32, 44.1, 48 kHz) and the low-sampling-frequency extension
// (16, 22.05, 24 kHz), layers I to III.
#pragma once

#include <cstdint>
#include <memory>

#include "audio/crc16.h"
#include "audio/mpeg_bitstream.h"

namespace px {

enum MpegMode : uint8_t { kModeStereo = 0, kModeJointStereo = 1, kModeDualChannel = 2, kModeSingleChannel = 3 };

// Table look-ups shared with the bitstream's header check.
int BitrateOf(int version, int layer, int bitrate_index);       // bit/s, 0 when none
int SampleRateOf(int version, int sampling_rate_index);         // Hz, 0 when reserved
int SamplesPerFrameOf(int version, int layer);

class MpegFrameHeader {
 public:
  // Finds the next frame, decodes its header and loads its body. On success *crc is the
  // header's Crc16 already fed with the protected header bits when the frame carries a check
  // word, else null.
  bool ReadFrameHeader(MpegBitstream& bitstream, Crc16** crc);
  // Sets body size and main-data slots from the decoded fields; returns the body size.
  int ComputeFrameSize();
  bool FrameCrcMatches();

  int FrameBitrate() const { return BitrateOf(version, layer, bitrate_index); }
  int FrameSampleRate() const { return SampleRateOf(version, sampling_rate_index); }
  double FrameDurationMs() const;
  int SamplesPerFrame() const { return SamplesPerFrameOf(version, layer); }
  uint32_t EstimateFrameCount(const MpegBitstream& bitstream) const;
  float StreamDurationMs(const MpegBitstream& bitstream) const;
  int Channels() const { return mode == kModeSingleChannel ? 1 : 2; }

  uint8_t version = 0;  // 1 MPEG-1, 0 low sampling frequency
  int layer = 0;        // 1, 2 or 3
  int protection_bit = 0;
  int bitrate_index = 0;
  uint8_t sampling_rate_index = 0;
  int padding = 0;
  uint8_t mode = 0;
  int mode_extension = 0;
  int subband_count = 0;
  int intensity_bound = 0;
  bool first_header_seen = false;
  uint16_t check_word = 0;
  int body_size = 0;
  int main_data_slots = 0;

 private:
  std::unique_ptr<Crc16> crc_;
};

}  // namespace px
