// Accuracy against libmpg123 on the streams of make_streams.py: the ISO full-accuracy bound
// (RMS difference below 2^-15 / sqrt(12) of full scale, i.e. 0.29 LSB of 16-bit, and no
// sample off by more than 2 LSB) after aligning the start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "audio/signal_kernels.h"
#include "common/byte_source.h"
#include "tests/unit/audio/test_streams.h"
#include "tests/unit/audio/reference_decoder.h"

namespace px {
namespace {

struct Decoded {
  bool loaded = false;
  int rate = 0, channels = 0, frames = 0, frames_with_samples = 0;
  std::vector<int16_t> samples;
};

Decoded DecodeAll(const std::vector<uint8_t>& bytes) {
  Decoded d;
  MpegFrameDecoder decoder;
  d.loaded = decoder.LoadFromStream(std::make_unique<MemoryByteSource>(bytes));
  if (!d.loaded) return d;
  d.rate = decoder.SampleRate();
  d.channels = decoder.Channels();
  PcmBuffer pcm(d.channels);
  do {
    ++d.frames;
    if (decoder.DecodeFrame(pcm)) ++d.frames_with_samples;
  } while (decoder.ReadNextFrame() && d.frames < 100000);
  d.samples = pcm.Samples();
  return d;
}

struct Difference {
  int offset = 0;  // our sample index = reference index + offset (per channel)
  double rms = 1e9;
  int max = 1 << 16;
  size_t compared = 0;
};

// The reference may skip an encoder's info frame that we decode as silence: try the start
// offsets of whole granules and keep the best.
Difference Compare(const Decoded& ours, const ReferencePcm& ref) {
  Difference best;
  const int ch = ours.channels;
  for (int offset : {0, 576, 1152, -576, -1152}) {
    double sum = 0;
    int max = 0;
    size_t n = 0;
    for (size_t i = 0; i < ref.samples.size(); ++i) {
      const long j = static_cast<long>(i) + static_cast<long>(offset) * ch;
      if (j < 0 || j >= static_cast<long>(ours.samples.size())) continue;
      const int d = ours.samples[j] - ref.samples[i];
      sum += double(d) * d;
      max = std::max(max, std::abs(d));
      ++n;
    }
    if (n == 0) continue;
    const double rms = std::sqrt(sum / n);
    if (rms < best.rms) best = Difference{offset, rms, max, n};
  }
  return best;
}

// Every stream is decoded with the kernels this processor gets and with the plain ones that
// processors without SSE2 get.
class AccuracyTest : public testing::TestWithParam<std::tuple<const char*, bool>> {
 protected:
  void SetUp() override { ForcePlainSignalKernels(std::get<1>(GetParam())); }
  void TearDown() override { ForcePlainSignalKernels(false); }
};

TEST_P(AccuracyTest, MeetsTheFullAccuracyBoundAgainstLibmpg123) {
  const std::vector<uint8_t> bytes = TestStream(std::get<0>(GetParam()));
  ASSERT_FALSE(bytes.empty());
  const Decoded ours = DecodeAll(bytes);
  ASSERT_TRUE(ours.loaded);
  ReferencePcm ref;
  ASSERT_TRUE(DecodeWithMpg123(bytes, &ref));
  EXPECT_EQ(ours.rate, ref.rate);
  EXPECT_EQ(ours.channels, ref.channels);
  EXPECT_EQ(ours.frames, ours.frames_with_samples) << "frames dropped";
  const Difference d = Compare(ours, ref);
  EXPECT_GT(d.compared, ref.samples.size() * 9 / 10);
  EXPECT_LT(d.rms, 0.29) << "offset " << d.offset;
  EXPECT_LE(d.max, 2) << "offset " << d.offset;
  EXPECT_LE(std::abs(d.offset), 1152);
  // The comparison means something only if there is sound.
  double energy = 0;
  for (int16_t s : ref.samples) energy += double(s) * s;
  EXPECT_GT(energy / ref.samples.size(), 1000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, AccuracyTest,
    testing::Combine(testing::Values("l1_44_stereo384.mp1", "l1_48_joint256_crc.mp1", "l1_32_mono192.mp1", "l1_22_dual128.mp1",
                    "l1_16_mono64_crc.mp1", "l2_44_joint192_crc.mp2", "l2_44_stereo64.mp2", "l2_44_mono80.mp2",
                    "l2_48_dual256.mp2", "l2_32_stereo96.mp2", "l2_22_joint64.mp2", "l2_24_mono32.mp2",
                    "l3_44_joint128.mp3", "l3_44_mono64.mp3", "l3_44_dual128.mp3", "l3_44_crc_vbr.mp3",
                    "l3_48_stereo160.mp3", "l3_32_joint96.mp3", "l3_22_joint64.mp3", "l3_24_mono32.mp3",
                    "l3_16_joint48.mp3", "l3_44_intensity96.mp3"),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
      std::string name = std::get<0>(info.param);
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name + (std::get<1>(info.param) ? "_plain" : "_chosen");
    });

TEST(Decode, RewindPlaysTheStreamAgain) {
  const std::vector<uint8_t> bytes = TestStream("l3_44_joint128.mp3");
  MpegFrameDecoder decoder;
  ASSERT_TRUE(decoder.LoadFromStream(std::make_unique<MemoryByteSource>(bytes)));
  const uint32_t estimate = decoder.EstimateFrameCount();
  int first = 0, second = 0;
  PcmBuffer pcm(2);
  do ++first, decoder.DecodeFrame(pcm);
  while (decoder.ReadNextFrame());
  ASSERT_TRUE(decoder.Rewind());
  EXPECT_EQ(decoder.FrameCounter(), 0);
  do ++second, decoder.DecodeFrame(pcm);
  while (decoder.ReadNextFrame());
  EXPECT_EQ(first, second);
  EXPECT_NEAR(static_cast<double>(estimate), first, 2);
  EXPECT_NEAR(decoder.StreamDurationMs(), first * 26.12245, 60);
}

TEST(Decode, LowSamplingFrequencyIntensityStreamDecodes) {
  // libmpg123 treats position 7 as "no intensity" at every scale factor length, so it
  // cannot serve as the reference here; the stream must decode in full to sound.
  const Decoded d = DecodeAll(TestStream("l3lsf_22_intensity40.mp3"));
  ASSERT_TRUE(d.loaded);
  EXPECT_EQ(d.rate, 22050);
  EXPECT_EQ(d.frames, d.frames_with_samples);
  double energy = 0;
  for (int16_t s : d.samples) energy += double(s) * s;
  EXPECT_GT(energy / d.samples.size(), 1000.0);
}

}  // namespace
}  // namespace px
