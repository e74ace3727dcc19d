/*
 * Turns MPEG audio header words into frame sizes and stream facts. ReadFrameHeader finds the next
 * sync, decodes the fields into the public members, sizes the frame through ComputeFrameSize,
 * loads the body and, for protected frames, reads the check word and seeds a Crc16 with the header
 * bits. The free functions map header indices to bitrates, sample rates and frame lengths, and
 * FrameLengthOfHeaderWord sizes a raw word without a header object. Only the first header sets the
 * version and sampling rate; the frame count and duration are estimated from the current frame's
 * size.
 */
#include "audio/frame_header.h"

namespace px {
namespace {

// kbit/s by bitrate index; index 0 (free format) and 15 have none.
constexpr int kBitratesV1[3][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
};
constexpr int kBitratesLsf[2][16] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
constexpr int kSampleRates[2][3] = {{22050, 24000, 16000}, {44100, 48000, 32000}};

// Subband count of a Layer II frame (ISO 11172-3 Tables 3-B.2a-d; LSF: 13818-3 Table B.1).
int LayerIISubbandCount(int version, int mode, int bitrate_index, int rate_index) {
  // Low-sampling-frequency streams always get 30 subbands.
  if (version == 0) return 30;
  // Per-channel bitrate index: the table is chosen by the bitrate of one channel.
  unsigned b = static_cast<unsigned>(bitrate_index);
  // Stereo index 4 maps to 1 and higher ones drop by 4, so stereo index 8 is judged like mono
  // index 4.
  if (mode != kModeSingleChannel) b = (b == 4) ? 1 : b - 4;
  // Example: mono index 2 at 32 kHz (rate index 2) gives 12; stereo index 8 gives per-channel 4,
  // inside 3 to 5, so 27.
  if (b == 1 || b == 2) return rate_index == 2 ? 12 : 8;
  if (rate_index == 1 || (b >= 3 && b <= 5)) return 27;
  return 30;
}

}  // namespace

int BitrateOf(int version, int layer, int bitrate_index) {
  if (layer < 1 || layer > 3 || bitrate_index < 0 || bitrate_index > 15) return 0;
  // Layers II and III share one LSF row. Example: MPEG-1 Layer III index 9 gives 128 kbit/s,
  // returned as 128000.
  const int kbps = version == 1 ? kBitratesV1[layer - 1][bitrate_index]
                                : kBitratesLsf[layer == 1 ? 0 : 1][bitrate_index];
  return kbps * 1000;
}

int SampleRateOf(int version, int sampling_rate_index) {
  if (sampling_rate_index < 0 || sampling_rate_index > 2) return 0;
  // Any nonzero version selects the MPEG-1 row.
  return kSampleRates[version ? 1 : 0][sampling_rate_index];
}

int SamplesPerFrameOf(int version, int layer) {
  if (layer == 1) return 384;
  if (layer == 3 && version == 0) return 576;
  return 1152;
}

int FrameLengthOfHeaderWord(uint32_t word) {
  if ((word >> 20) != 0xFFF) return 0;  // the 8 to 12 kHz extension's 11-bit sync too
  const int version = (word >> 19) & 1;
  const int layer = 4 - static_cast<int>((word >> 17) & 3);
  const int bitrate_index = (word >> 12) & 15;
  const int rate_index = (word >> 10) & 3;
  const int padding = (word >> 9) & 1;
  // Layer bits 00 decode to 4 here; that layer and rate index 3 are reserved, so the word is
  // refused.
  if (layer == 4 || rate_index == 3) return 0;
  const int bitrate = BitrateOf(version, layer, bitrate_index);
  if (bitrate == 0) return 0;
  const int rate = SampleRateOf(version, rate_index);
  if (layer == 1) return (12 * bitrate / rate + padding) * 4;
  // Example: 128 kbit/s at 44.1 kHz gives 144 × 128000 / 44100 = 417 after truncation, 418 with
  // padding; LSF Layer III halves before the padding is added.
  int n = 144 * bitrate / rate;
  if (layer == 3 && version == 0) n /= 2;
  return n + padding;
}

bool MpegFrameHeader::ReadFrameHeader(MpegBitstream& bitstream, Crc16** crc) {
  *crc = nullptr;
  uint32_t word = 0;
  // Only the first header sets the version and sampling rate index and hands its word to
  // SetSyncWord; later frames keep those two fields.
  if (!first_header_seen) {
    if (!bitstream.FindFrameSync(true, &word)) return false;
    version = (word >> 19) & 1;
    sampling_rate_index = (word >> 10) & 3;
    bitstream.SetSyncWord(word);
    first_header_seen = true;
  } else if (!bitstream.FindFrameSync(false, &word)) {
    return false;
  }
  layer = 4 - static_cast<int>((word >> 17) & 3);
  protection_bit = (word >> 16) & 1;
  bitrate_index = (word >> 12) & 15;
  padding = (word >> 9) & 1;
  mode = (word >> 6) & 3;
  mode_extension = (word >> 4) & 3;
  // Mode extensions 0 to 3 put the intensity bound at subband 4, 8, 12 or 16; the clamp below
  // gives a 12-subband frame with extension 3 a bound of 12.
  intensity_bound = mode == kModeJointStereo ? 4 * mode_extension + 4 : 0;
  subband_count = layer == 1 ? 32 : LayerIISubbandCount(version, mode, bitrate_index, sampling_rate_index);
  if (subband_count < intensity_bound) intensity_bound = subband_count;

  ComputeFrameSize();
  if (!bitstream.LoadFrameBytes(body_size)) return false;
  // protection_bit 0 marks a protected frame. The Crc16 is made on the first such frame and
  // reused; fed 16 bits, it takes only the header word's low half, from the bitrate index on.
  if (protection_bit == 0) {
    check_word = static_cast<uint16_t>(bitstream.BitstreamReadBits(16));
    if (!crc_) crc_ = std::make_unique<Crc16>();
    crc_->CrcAddBits(word, 16);
    *crc = crc_.get();
  }
  return true;
}

int MpegFrameHeader::ComputeFrameSize() {
  const int bitrate = FrameBitrate();
  const int rate = FrameSampleRate();
  int n = 0;
  if (rate > 0) {
    if (layer == 1) {
      n = (12 * bitrate / rate + padding) * 4;
    } else {
      n = 144 * bitrate / rate;
      if (layer == 3 && version == 0) n /= 2;
      n += padding;
    }
  }
  main_data_slots = 0;
  if (layer == 3) {
    // Side information is 17 or 32 bytes for MPEG-1 and 9 or 17 for LSF, mono first; 4 more are
    // the header and 2 the check word. Example: unprotected MPEG-1 stereo, 417 bytes, leaves 417 −
    // 32 − 4 = 381 slots.
    int side_info = version == 1 ? (mode == kModeSingleChannel ? 17 : 32) : (mode == kModeSingleChannel ? 9 : 17);
    main_data_slots = n - side_info - (protection_bit == 0 ? 2 : 0) - 4;
    if (main_data_slots < 0) main_data_slots = 0;
  }
  // Excludes the four header bytes; a zero rate or a frame under four bytes leaves 0.
  body_size = n >= 4 ? n - 4 : 0;
  return body_size;
}

bool MpegFrameHeader::FrameCrcMatches() {
  // Frames read before any protected one always pass.
  if (!crc_) return true;
  return crc_->CrcTakeChecksum() == check_word;
}

double MpegFrameHeader::FrameDurationMs() const {
  const int rate = FrameSampleRate();
  // 1152 samples at 44.1 kHz last 26.12 ms; a zero rate gives 0.
  return rate ? SamplesPerFrame() * 1000.0 / rate : 0.0;
}

uint32_t MpegFrameHeader::EstimateFrameCount(const MpegBitstream& bitstream) const {
  // Uses the unpadded frame length for every frame. Example: a 4,180,000-byte source with 417-byte
  // frames counts 10023 frames.
  const uint64_t frame_bytes = static_cast<uint64_t>(body_size) + 4 - padding;
  if (body_size <= 0 || frame_bytes == 0) return 0;
  const uint64_t count = bitstream.SourceSize() / frame_bytes;
  // Saturates at 2^32 − 1.
  return count > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(count);
}

float MpegFrameHeader::StreamDurationMs(const MpegBitstream& bitstream) const {
  // Example: 10023 frames × 26.12 ms is about 261,825 ms.
  return static_cast<float>(EstimateFrameCount(bitstream) * FrameDurationMs());
}

}  // namespace px
