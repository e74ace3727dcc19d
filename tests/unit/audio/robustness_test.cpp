// Damaged, hostile and unusual streams: the decoder resyncs or drops frames, stays inside its
// buffers (the native tests run under AddressSanitizer) and always ends.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/frame_header.h"
#include "audio/mpeg_bitstream.h"
#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"
#include "tests/unit/audio/test_streams.h"

namespace px {
namespace {

struct Decoded {
  bool loaded = false;
  int frames = 0, frames_with_samples = 0;
  std::vector<int16_t> samples;
};

Decoded DecodeAll(const std::vector<uint8_t>& bytes) {
  Decoded d;
  MpegFrameDecoder decoder;
  d.loaded = decoder.LoadFromStream(std::make_unique<MemoryByteSource>(bytes));
  if (!d.loaded) return d;
  PcmBuffer pcm(decoder.Channels());
  // Every accepted frame consumes at least its header, so a stream can never yield more
  // frames than it has bytes; the bound catches a decoder that stops advancing.
  do {
    ++d.frames;
    if (decoder.DecodeFrame(pcm)) ++d.frames_with_samples;
  } while (decoder.ReadNextFrame() && d.frames <= static_cast<int>(bytes.size()));
  d.samples = pcm.Samples();
  return d;
}

// Offsets of the frames of a clean stream.
std::vector<size_t> FrameStarts(const std::vector<uint8_t>& bytes) {
  std::vector<size_t> starts;
  size_t i = 0;
  while (i + 4 <= bytes.size()) {
    const uint32_t word = (uint32_t{bytes[i]} << 24) | (uint32_t{bytes[i + 1]} << 16) | (uint32_t{bytes[i + 2]} << 8) | bytes[i + 3];
    const int length = FrameLengthOfHeaderWord(word);
    if (length == 0) break;
    starts.push_back(i);
    i += static_cast<size_t>(length);
  }
  return starts;
}

TEST(Robustness, GarbageBetweenFramesIsSkipped) {
  for (const char* name : {"l2_44_stereo64.mp2", "l3_44_joint128.mp3", "l1_48_joint256_crc.mp1"}) {
    const std::vector<uint8_t> clean = TestStream(name);
    const Decoded reference = DecodeAll(clean);
    const std::vector<size_t> starts = FrameStarts(clean);
    ASSERT_GT(starts.size(), 10u) << name;
    std::vector<uint8_t> bytes(clean.begin(), clean.begin() + starts[5]);
    std::mt19937 random(5);
    for (int i = 0; i < 1500; ++i) bytes.push_back(static_cast<uint8_t>(random()));
    bytes.insert(bytes.end(), {0xFF, 0xFB, 0x90});  // a header cut short by the next frame
    bytes.insert(bytes.end(), clean.begin() + starts[5], clean.end());
    const Decoded d = DecodeAll(bytes);
    ASSERT_TRUE(d.loaded) << name;
    EXPECT_EQ(d.frames, reference.frames) << name;
    EXPECT_EQ(d.samples, reference.samples) << name;
  }
}

// Zero bytes (no header can start in them) inserted at `at`.
std::vector<uint8_t> WithZeros(const std::vector<uint8_t>& clean, size_t at, size_t count) {
  std::vector<uint8_t> bytes(clean.begin(), clean.begin() + at);
  bytes.resize(bytes.size() + count, 0);
  bytes.insert(bytes.end(), clean.begin() + at, clean.end());
  return bytes;
}

// An ID3v2 tag of `size` bytes (cover pictures make them large) in front of the stream.
std::vector<uint8_t> WithId3v2Tag(const std::vector<uint8_t>& clean, size_t size) {
  std::vector<uint8_t> bytes = {'I', 'D', '3', 3, 0, 0, uint8_t(size >> 21 & 0x7F), uint8_t(size >> 14 & 0x7F),
                                uint8_t(size >> 7 & 0x7F), uint8_t(size & 0x7F)};
  bytes.resize(bytes.size() + size, 0);
  bytes.insert(bytes.end(), clean.begin(), clean.end());
  return bytes;
}

// The search for a header gives up after a bounded stretch, before the first frame as
// between frames, so that garbage is found unplayable without being walked to its end. A
// stretch up to the bound, or a tag of any size, leaves the decoding as it was.
TEST(Robustness, FrameSearchGivesUpAfterItsLimit) {
  const std::vector<uint8_t> clean = TestStream("l3_44_joint128.mp3");
  const Decoded reference = DecodeAll(clean);
  const std::vector<size_t> starts = FrameStarts(clean);
  ASSERT_GT(starts.size(), 10u);
  const size_t limit = MpegBitstream::kMaxSyncSearchBytes;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loaded;
    int frames;  // -1: all of them
  } cases[] = {
      {"limit before the first frame", WithZeros(clean, starts[0], limit), true, -1},
      {"one byte more", WithZeros(clean, starts[0], limit + 1), false, 0},
      {"limit between frames", WithZeros(clean, starts[5], limit), true, -1},
      {"one byte more between frames", WithZeros(clean, starts[5], limit + 1), true, 5},
      {"ID3v2 tag three times the limit", WithId3v2Tag(clean, 3 * limit), true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Decoded d = DecodeAll(c.bytes);
    EXPECT_EQ(d.loaded, c.loaded);
    if (c.frames < 0) {
      EXPECT_EQ(d.frames, reference.frames);
      EXPECT_EQ(d.samples, reference.samples);
    } else {
      EXPECT_EQ(d.frames, c.frames);
    }
  }
}

// A source that remembers how far into its bytes it was read.
class ReachRecordingSource : public ByteSource {
 public:
  ReachRecordingSource(std::vector<uint8_t> bytes, uint64_t* reach) : bytes_(std::move(bytes)), reach_(*reach) {}
  uint64_t Size() const override { return bytes_.Size(); }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override {
    if (offset + n > reach_) reach_ = offset + n;
    return bytes_.ReadAt(offset, dst, n);
  }

 private:
  MemoryByteSource bytes_;
  uint64_t& reach_;
};

TEST(Robustness, BlockOfZerosIsGivenUpWithoutReadingItAll) {
  uint64_t reach = 0;
  MpegFrameDecoder decoder;
  EXPECT_FALSE(decoder.LoadFromStream(
      std::make_unique<ReachRecordingSource>(std::vector<uint8_t>(8 * MpegBitstream::kMaxSyncSearchBytes, 0), &reach)));
  EXPECT_GT(reach, MpegBitstream::kMaxSyncSearchBytes);
  EXPECT_LE(reach, MpegBitstream::kMaxSyncSearchBytes + 4);
}

TEST(Robustness, TruncatedStreamEndsAfterTheLastWholeFrame) {
  const std::vector<uint8_t> clean = TestStream("l3_44_joint128.mp3");
  const std::vector<size_t> starts = FrameStarts(clean);
  std::vector<uint8_t> bytes(clean.begin(), clean.begin() + starts[20] + 100);
  const Decoded d = DecodeAll(bytes);
  EXPECT_EQ(d.frames, 20);
  EXPECT_EQ(d.samples.size(), 20u * 1152 * 2);
}

TEST(Robustness, FrameWithAWrongCrcIsDropped) {
  std::vector<uint8_t> bytes = TestStream("l2_44_joint192_crc.mp2");
  const Decoded clean = DecodeAll(bytes);
  const std::vector<size_t> starts = FrameStarts(bytes);
  ASSERT_GT(starts.size(), 10u);
  bytes[starts[7] + 4] ^= 0x01;  // the check word
  const Decoded d = DecodeAll(bytes);
  EXPECT_EQ(d.frames, clean.frames);
  EXPECT_EQ(d.frames_with_samples, clean.frames_with_samples - 1);
  EXPECT_EQ(d.samples.size(), clean.samples.size() - 1152 * 2);
}

TEST(Robustness, MainDataBeforeTheStartSkipsFrames) {
  // main_data_begin of the first audio frames pointing back 511 bytes: nothing is there yet.
  std::vector<uint8_t> bytes = TestStream("l3_44_joint128.mp3");
  const std::vector<size_t> starts = FrameStarts(bytes);
  for (int f = 0; f < 2; ++f) {
    bytes[starts[f] + 4] = 0xFF;
    bytes[starts[f] + 5] |= 0x80;
  }
  const Decoded d = DecodeAll(bytes);
  EXPECT_EQ(d.frames_with_samples, d.frames - 2);
}

TEST(Robustness, LayerChangesMidStream) {
  // Layer III, then Layer II, then Layer III again at the same rate and channel count.
  const std::vector<uint8_t> l3 = TestStream("l3_44_joint128.mp3");
  const std::vector<uint8_t> l2 = TestStream("l2_44_stereo64.mp2");
  std::vector<uint8_t> bytes = l3;
  bytes.insert(bytes.end(), l2.begin(), l2.end());
  bytes.insert(bytes.end(), l3.begin(), l3.end());
  const Decoded d = DecodeAll(bytes);
  EXPECT_EQ(d.frames, 2 * DecodeAll(l3).frames + DecodeAll(l2).frames);
  EXPECT_EQ(d.frames, d.frames_with_samples);
}

// Random damage to a fixed number of streams: bit flips, random bytes, zeroed and duplicated runs,
// cut ends. Whatever comes out must come out of a decoder that stayed in its buffers (ASan)
// and ended.
TEST(Robustness, SurvivesRandomMutations) {
  const char* names[] = {"l3_44_joint128.mp3", "l3_22_joint64.mp3", "l3_44_crc_vbr.mp3", "l3_16_joint48.mp3",
                         "l3lsf_22_intensity40.mp3", "l2_44_joint192_crc.mp2", "l2_22_joint64.mp2",
                         "l1_48_joint256_crc.mp1", "l1_16_mono64_crc.mp1"};
  std::vector<std::vector<uint8_t>> streams;
  for (const char* name : names) streams.push_back(TestStream(name));
  std::mt19937 random(2024);
  for (int run = 0; run < 100; ++run) {
    std::vector<uint8_t> bytes = streams[random() % streams.size()];
    const int edits = 1 + static_cast<int>(random() % 12);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const size_t at = random() % bytes.size();
      switch (random() % 5) {
        case 0: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
        case 1: bytes[at] = static_cast<uint8_t>(random()); break;
        case 2: {
          const size_t n = std::min<size_t>(random() % 64, bytes.size() - at);
          std::fill(bytes.begin() + at, bytes.begin() + at + n, random() % 2 ? 0x00 : 0xFF);
          break;
        }
        case 3: {
          const size_t n = std::min<size_t>(random() % 400, bytes.size() - at);
          std::vector<uint8_t> run(bytes.begin() + at, bytes.begin() + at + n);
          bytes.insert(bytes.begin() + random() % bytes.size(), run.begin(), run.end());
          break;
        }
        default: bytes.resize(at); break;
      }
    }
    const Decoded d = DecodeAll(bytes);
    EXPECT_LE(d.frames, static_cast<int>(bytes.size()) + 1);
  }
}

}  // namespace
}  // namespace px
