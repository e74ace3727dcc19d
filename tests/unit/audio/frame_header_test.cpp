/*
 * Checks MPEG audio header parsing on hand-built streams: Word packs the header fields, Frames
 * repeats the header with zero bodies, and ReadAll reads headers through MpegBitstream until none
 * is left. The tests cover sizes, durations, Layer II subband counts, intensity bounds, refused
 * headers, confirmation by a successor, rate and channel consistency, ID3v2 skipping, CRC hand-out
 * and bit reads inside a body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/frame_header.h"
#include "audio/mpeg_bitstream.h"

namespace px {
namespace {

// Bit 20 set keeps clear of the 8 to 12 kHz extension; version 1 is MPEG-1 and 0 the low sampling
// frequencies; the layer is coded as 4 - layer; protection 1 means no check word; mode 3 is one
// channel. Word(1, 3, 1, 9, 0, 0, 0) gives 0xFFFB9000.
uint32_t Word(int version, int layer, int protection, int bitrate_index, int rate_index, int padding, int mode) {
  return 0xFFE00000u | (0x1u << 20) | (uint32_t(version) << 19) | (uint32_t(4 - layer) << 17) |
         (uint32_t(protection) << 16) | (uint32_t(bitrate_index) << 12) | (uint32_t(rate_index) << 10) |
         (uint32_t(padding) << 9) | (uint32_t(mode) << 6);
}

// A stream of `count` silent frames with the given header (all-zero bodies decode as silence
// in every layer).
std::vector<uint8_t> Frames(uint32_t word, int count) {
  const int length = FrameLengthOfHeaderWord(word);
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) {
    const uint8_t h[4] = {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)};
    bytes.insert(bytes.end(), h, h + 4);
    bytes.resize(bytes.size() + length - 4, 0);
  }
  return bytes;
}

struct HeaderRead {
  bool ok = false;
  MpegFrameHeader header;
  int frames = 0;
};

// Takes the bytes by value and moves them into the source; ok tells whether a first header was
// found, and frames counts it and every header after it.
HeaderRead ReadAll(std::vector<uint8_t> bytes) {
  HeaderRead r;
  MpegBitstream bs(std::make_unique<MemoryByteSource>(std::move(bytes)));
  Crc16* crc = nullptr;
  r.ok = r.header.ReadFrameHeader(bs, &crc);
  if (r.ok) {
    r.frames = 1;
    while (r.header.ReadFrameHeader(bs, &crc)) ++r.frames;
  }
  return r;
}

TEST(FrameHeader, FrameSizesBitratesAndRates) {
  struct Case {
    int version, layer, bitrate_index, rate_index, padding, mode;
    int bitrate, rate, body, slots;
  } cases[] = {
      {1, 3, 9, 0, 0, 0, 128000, 44100, 413, 381},  // 417-byte frame
      {1, 3, 9, 0, 1, 0, 128000, 44100, 414, 382},
      {1, 3, 9, 0, 0, 3, 128000, 44100, 413, 396},  // single channel: 17 bytes of side info
      {1, 3, 14, 1, 0, 0, 320000, 48000, 956, 924},
      {1, 3, 1, 2, 0, 0, 32000, 32000, 140, 108},
      {0, 3, 4, 0, 0, 0, 32000, 22050, 100, 83},    // 144 x 32000 / 22050 = 208, halved
      {0, 3, 4, 0, 1, 3, 32000, 22050, 101, 92},
      {0, 3, 14, 1, 0, 0, 160000, 24000, 476, 459},
      {0, 3, 1, 2, 0, 3, 8000, 16000, 32, 23},
      {1, 1, 1, 1, 0, 0, 32000, 48000, 28, 0},      // Layer I: 8 slots of 4 bytes
      {1, 1, 14, 0, 1, 0, 448000, 44100, 484, 0},
      {0, 1, 14, 2, 0, 0, 256000, 16000, 764, 0},
      {1, 2, 14, 2, 1, 0, 384000, 32000, 1725, 0},  // largest body: fits the frame buffer
      {1, 2, 1, 0, 0, 3, 32000, 44100, 100, 0},
      {0, 2, 8, 0, 0, 0, 64000, 22050, 413, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " layer " << c.layer << " index " << c.bitrate_index);
    const HeaderRead r = ReadAll(Frames(Word(c.version, c.layer, 1, c.bitrate_index, c.rate_index, c.padding, c.mode), 3));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.frames, 3);
    EXPECT_EQ(r.header.FrameBitrate(), c.bitrate);
    EXPECT_EQ(r.header.FrameSampleRate(), c.rate);
    // With protection 1, body_size is the frame length less the 4 header bytes; main_data_slots
    // also takes off the Layer III side info, 32 bytes for MPEG-1 stereo: 413 - 32 = 381.
    EXPECT_EQ(r.header.body_size, c.body);
    EXPECT_EQ(r.header.main_data_slots, c.slots);
  }
}

TEST(FrameHeader, DurationsAndEstimate) {
  struct Case {
    int version, layer, rate_index;
    double ms;
  } cases[] = {{1, 1, 0, 8.707483}, {1, 1, 1, 8.0}, {1, 1, 2, 12.0}, {1, 2, 0, 26.12245}, {1, 3, 1, 24.0},
               {1, 3, 2, 36.0},     {0, 3, 0, 26.12245}, {0, 3, 1, 24.0}, {0, 3, 2, 36.0}, {0, 2, 0, 52.2449}};
  for (const Case& c : cases) {
    // Expected durations are samples per frame over rate, e.g. 1152 / 44100 = 26.12245 ms for
    // MPEG-1 Layer III and 384 / 44100 = 8.707483 ms for Layer I.
    const HeaderRead r = ReadAll(Frames(Word(c.version, c.layer, 1, 5, c.rate_index, 0, 0), 10));
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.header.FrameDurationMs(), c.ms, 1e-4);
  }
  std::vector<uint8_t> bytes = Frames(Word(1, 3, 1, 9, 0, 0, 0), 40);
  MpegBitstream bs(std::make_unique<MemoryByteSource>(bytes));
  MpegFrameHeader header;
  Crc16* crc = nullptr;
  ASSERT_TRUE(header.ReadFrameHeader(bs, &crc));
  EXPECT_EQ(header.EstimateFrameCount(bs), 40u);
  EXPECT_NEAR(header.StreamDurationMs(bs), 40 * 26.12245, 0.01);
}

TEST(FrameHeader, LayerIISubbandCounts) {
  struct Case {
    int version, bitrate_index, rate_index, mode, subbands;
  } cases[] = {
      {1, 8, 1, 0, 27},   // 48 kHz, 128 kbit/s stereo
      {1, 4, 0, 0, 8},    // 44.1 kHz, 64 kbit/s stereo: 32 kbit/s per channel
      {1, 6, 2, 0, 12},   // 32 kHz, 96 kbit/s stereo
      {1, 10, 0, 0, 30},  // 44.1 kHz, 192 kbit/s stereo
      {1, 4, 0, 3, 27},   // 44.1 kHz, 64 kbit/s single channel
      {1, 2, 0, 3, 8},    // 44.1 kHz, 48 kbit/s single channel
      {0, 8, 0, 0, 30},   // low sampling frequencies
  };
  for (const Case& c : cases) {
    // A single channel gets the whole bitrate, so 64 kbit/s single channel yields 27 subbands
    // where 64 kbit/s stereo yields 8.
    const HeaderRead r = ReadAll(Frames(Word(c.version, 2, 1, c.bitrate_index, c.rate_index, 0, c.mode), 2));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.header.subband_count, c.subbands) << c.bitrate_index << " " << c.rate_index;
  }
}

TEST(FrameHeader, IntensityBoundFollowsModeExtension) {
  for (int ext = 0; ext < 4; ++ext) {
    // Mode 1 is joint stereo and the mode extension sits in bits 4 and 5; with Layer I, ext 3
    // gives a bound of 16.
    const HeaderRead r = ReadAll(Frames(Word(1, 1, 1, 8, 0, 0, 1) | (uint32_t(ext) << 4), 2));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.header.intensity_bound, 4 * ext + 4);
  }
  // Layer II with 8 subbands: the bound is capped at the subband count.
  const HeaderRead r = ReadAll(Frames(Word(1, 2, 1, 4, 0, 0, 1) | (3u << 4), 2));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.header.intensity_bound, 8);
}

TEST(FrameHeader, UnsupportedStreamsAreRefused) {
  // Free format, bitrate 15, reserved layer, reserved rate, the 8 to 12 kHz extension's
  // 11-bit sync: no frame is found at all.
  const uint32_t free_format = Word(1, 3, 1, 0, 0, 0, 0);
  // Only the first three header bytes are written every 400 bytes; bitrate index 0 is free format.
  std::vector<uint8_t> bytes(4000, 0);
  for (size_t i = 0; i + 4 <= bytes.size(); i += 400) {
    bytes[i] = 0xFF;
    bytes[i + 1] = uint8_t(free_format >> 16);
    bytes[i + 2] = uint8_t(free_format >> 8);
  }
  EXPECT_FALSE(ReadAll(bytes).ok);
  // The words carry bitrate index 15, rate index 3 or layer bits 00; repeating each every 417
  // bytes, the frame length of the 128 kbit/s 44.1 kHz Layer III word they come from, gives each a
  // successor, so only the header check can refuse it.
  for (uint32_t word : {Word(1, 3, 1, 15, 0, 0, 0), Word(1, 3, 1, 9, 3, 0, 0), Word(1, 3, 1, 9, 0, 0, 0) & ~(3u << 17)}) {
    std::vector<uint8_t> frames(4000, 0);
    for (size_t i = 0; i + 4 <= frames.size(); i += 417) {
      frames[i] = uint8_t(word >> 24);
      frames[i + 1] = uint8_t(word >> 16);
      frames[i + 2] = uint8_t(word >> 8);
    }
    EXPECT_FALSE(ReadAll(frames).ok) << std::hex << word;
  }
  EXPECT_EQ(FrameLengthOfHeaderWord(0xFFE25000u), 0);  // 8 to 12 kHz extension
  EXPECT_GT(FrameLengthOfHeaderWord(0xFFF25000u), 0);  // MPEG-2 LSF, 22.05 kHz
}

TEST(FrameHeader, FirstFrameNeedsAnAgreeingSuccessor) {
  // Bytes that look like a header but are not followed by one are passed over.
  std::vector<uint8_t> bytes = {0x00, 0xFF, 0xFB, 0x90, 0x64, 0x11, 0x22};
  bytes.resize(600, 0x55);
  const std::vector<uint8_t> real = Frames(Word(1, 3, 1, 9, 0, 0, 0), 5);
  bytes.insert(bytes.end(), real.begin(), real.end());
  MpegBitstream bs(std::make_unique<MemoryByteSource>(bytes));
  MpegFrameHeader header;
  Crc16* crc = nullptr;
  ASSERT_TRUE(header.ReadFrameHeader(bs, &crc));
  EXPECT_EQ(bs.FrameCounter(), 0);
  int frames = 1;
  while (header.ReadFrameHeader(bs, &crc)) ++frames;
  EXPECT_EQ(frames, 5);
}

TEST(FrameHeader, LaterHeadersMustRepeatRateAndChannelCount) {
  // 44.1 kHz stereo first; a 48 kHz frame and a single-channel frame are not taken as
  // headers, a Layer II frame of the same rate is.
  std::vector<uint8_t> bytes = Frames(Word(1, 3, 1, 9, 0, 0, 0), 3);
  // Rate index 1 is 48 kHz and mode 3 is one channel; both differ from the first frame and are
  // passed over, while the Layer II frames keep the rate and channel count and are taken.
  const std::vector<uint8_t> other_rate = Frames(Word(1, 3, 1, 9, 1, 0, 0), 1);
  const std::vector<uint8_t> mono = Frames(Word(1, 3, 1, 9, 0, 0, 3), 1);
  const std::vector<uint8_t> layer2 = Frames(Word(1, 2, 1, 10, 0, 0, 0), 2);
  bytes.insert(bytes.end(), other_rate.begin(), other_rate.end());
  bytes.insert(bytes.end(), mono.begin(), mono.end());
  bytes.insert(bytes.end(), layer2.begin(), layer2.end());
  MpegBitstream bs(std::make_unique<MemoryByteSource>(bytes));
  MpegFrameHeader header;
  Crc16* crc = nullptr;
  std::vector<int> layers;
  while (header.ReadFrameHeader(bs, &crc)) layers.push_back(header.layer);
  EXPECT_EQ(layers, (std::vector<int>{3, 3, 3, 2, 2}));
}

TEST(FrameHeader, Id3v2TagIsSkippedByItsSize) {
  // The tag's text holds a valid-looking header followed by another one.
  const std::vector<uint8_t> fake = Frames(Word(1, 3, 1, 1, 1, 0, 0), 2);
  // ID3v2 header: the tag ID, major version 4, revision and flags 0, then the size in four bytes
  // of 7 bits each, counting the bytes after these 10.
  std::vector<uint8_t> bytes = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
  const size_t size = fake.size() + 20;
  // The size stays under 2^14, so only the last two size bytes are set; a size of 212 would give 1
  // and 84.
  bytes[8] = uint8_t((size >> 7) & 0x7F);
  bytes[9] = uint8_t(size & 0x7F);
  bytes.resize(30, 'x');
  bytes.insert(bytes.end(), fake.begin(), fake.end());
  const std::vector<uint8_t> real = Frames(Word(1, 3, 1, 9, 0, 0, 0), 4);
  bytes.insert(bytes.end(), real.begin(), real.end());
  const HeaderRead r = ReadAll(bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.header.FrameSampleRate(), 44100);
  EXPECT_EQ(r.frames, 4);
}

TEST(FrameHeader, ProtectedFramesHandOutTheCrc) {
  std::vector<uint8_t> bytes = Frames(Word(1, 2, 0, 10, 0, 0, 0), 1);
  const std::vector<uint8_t> unprotected = Frames(Word(1, 2, 1, 10, 0, 0, 0), 1);
  bytes.insert(bytes.end(), unprotected.begin(), unprotected.end());
  // With protection 0, a 16-bit check word follows the header, and these two bytes become
  // check_word.
  bytes[4] = 0x12;
  bytes[5] = 0x34;
  MpegBitstream bs(std::make_unique<MemoryByteSource>(bytes));
  MpegFrameHeader header;
  Crc16* crc = nullptr;
  ASSERT_TRUE(header.ReadFrameHeader(bs, &crc));
  ASSERT_NE(crc, nullptr);
  EXPECT_EQ(header.check_word, 0x1234);
  ASSERT_TRUE(header.ReadFrameHeader(bs, &crc));
  // The unprotected frame after it sets the pointer back to null.
  EXPECT_EQ(crc, nullptr);
}

TEST(MpegBitstream, ReadsBitsAcrossBytesAndZeroPastTheBody) {
  std::vector<uint8_t> bytes = Frames(Word(1, 1, 1, 1, 1, 0, 0), 2);
  // A Layer I 32 kbit/s 48 kHz frame has a 28-byte body; body byte i becomes 0xA5 ^ i so that each
  // read can be traced.
  for (int i = 0; i < 28; ++i) bytes[4 + i] = uint8_t(0xA5 ^ i);
  MpegBitstream bs(std::make_unique<MemoryByteSource>(bytes));
  MpegFrameHeader header;
  Crc16* crc = nullptr;
  ASSERT_TRUE(header.ReadFrameHeader(bs, &crc));
  EXPECT_EQ(bs.BitstreamReadBits(4), 0xAu);
  EXPECT_EQ(bs.BitstreamReadBits(12), 0x5A4u);  // A5 ^ 0 = A5, A5 ^ 1 = A4
  EXPECT_EQ(bs.BitstreamReadBits(16), 0xA7A6u);
  EXPECT_EQ(bs.BitstreamReadBits(17), (0xA1A0u << 1) | 1);  // 17 bits straddling words
  // 4 + 12 + 16 + 17 = 49 bits were read; 340 more reach bit 389, past the body's 224 bits, where
  // reads give zeros rather than the next frame's header.
  for (int i = 0; i < 20; ++i) bs.BitstreamReadBits(17);
  EXPECT_EQ(bs.BitstreamReadBits(17), 0u);  // past the 28-byte body
}

}  // namespace
}  // namespace px
