// The three-buffer output over the recording device: when buffers go out, that everything
// committed is played once and in order (also the buffers still waiting at close), and that
// frames of another length than the first stay inside the buffers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/wave_output.h"
#include "tests/unit/audio_player/fake_audio_platform.h"

namespace px {
namespace {

// Feeds `frames` frames of distinct samples the way the synthesis filter does (runs of 32
// per channel, channels alternating) and returns what the device should play, interleaved.
std::vector<int16_t> Feed(WaveOutput& output, int channels, int samples_per_frame, int frames,
                          std::vector<int>* writes_after_frame = nullptr, FakeAudioPlatform* platform = nullptr) {
  std::vector<int16_t> expected;
  int next = 1;
  for (int f = 0; f < frames; ++f) {
    std::vector<int16_t> frame(size_t(samples_per_frame) * channels);
    for (auto& s : frame) {
      int v = next++ % 30000;
      s = int16_t(v % 2 ? v : -v);
    }
    for (int run = 0; run < samples_per_frame; run += 32) {
      for (int c = 0; c < channels; ++c) {
        int16_t part[32];
        for (int i = 0; i < 32; ++i) part[i] = frame[size_t(run + i) * channels + c];
        output.AppendSamples(c, part, 32);
      }
    }
    output.CommitFrame();
    expected.insert(expected.end(), frame.begin(), frame.end());
    if (writes_after_frame) writes_after_frame->push_back(platform->Snapshot().writes);
  }
  return expected;
}

struct FrameCountCase {
  int channels, samples_per_frame, frames;
};

class WaveOutputFrames : public testing::TestWithParam<FrameCountCase> {};

TEST_P(WaveOutputFrames, PlaysEveryFrameOnceInOrderAndStartsAfterTwoBuffers) {
  const FrameCountCase& c = GetParam();
  FakeAudioPlatform platform;
  WaveFormat format;
  format.channels = uint16_t(c.channels);
  std::vector<int16_t> expected;
  std::vector<int> writes;
  {
    WaveOutput output(c.channels, c.samples_per_frame, platform.OpenWaveDevice(format), platform);
    EXPECT_EQ(output.BufferBytes(), uint32_t(c.channels * 2 * 32 * c.samples_per_frame));
    expected = Feed(output, c.channels, c.samples_per_frame, c.frames, &writes, &platform);
  }
  // Nothing is played before 64 frames; then two buffers at once, then one per 32 frames.
  for (int f = 1; f <= c.frames; ++f) {
    int want = f < 64 ? 0 : 2 + (f - 64) / 32;
    ASSERT_EQ(writes[size_t(f - 1)], want) << "after frame " << f;
  }
  FakeAudioPlatform::Record r = platform.Snapshot();
  EXPECT_EQ(r.played, expected);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.closes, 1);
  EXPECT_LE(r.max_queued, 3);
}

INSTANTIATE_TEST_SUITE_P(Counts, WaveOutputFrames,
                         testing::Values(FrameCountCase{2, 1152, 0}, FrameCountCase{2, 1152, 10},
                                         FrameCountCase{2, 1152, 32}, FrameCountCase{2, 1152, 40},
                                         FrameCountCase{2, 1152, 64}, FrameCountCase{2, 1152, 65},
                                         FrameCountCase{2, 1152, 161}, FrameCountCase{1, 384, 100},
                                         FrameCountCase{1, 576, 96}));

// The buffers are sized by the first frame; later frames of another layer or version are
// longer or shorter. Nothing may be written outside a buffer, nor stale bytes played.
TEST(WaveOutput, FramesOfAnotherLengthThanTheFirstArePlayedWhole) {
  struct Case {
    int buffer_samples_per_frame, samples_per_frame, frames;
  };
  for (Case c : {Case{384, 1152, 75}, Case{1152, 576, 150}, Case{576, 1152, 70}}) {
    FakeAudioPlatform platform;
    WaveFormat format;
    std::vector<int16_t> expected;
    {
      WaveOutput output(2, c.buffer_samples_per_frame, platform.OpenWaveDevice(format), platform);
      expected = Feed(output, 2, c.samples_per_frame, c.frames);
    }
    FakeAudioPlatform::Record r = platform.Snapshot();
    EXPECT_EQ(r.played, expected) << c.buffer_samples_per_frame << " / " << c.samples_per_frame;
    EXPECT_EQ(r.errors, 0);
  }
}

TEST(WaveOutput, ChannelLeftShortIsFilledWithSilence) {
  FakeAudioPlatform platform;
  WaveFormat format;
  {
    WaveOutput output(2, 1152, platform.OpenWaveDevice(format), platform);
    std::vector<int16_t> ones(1152, 1);
    output.AppendSamples(0, ones.data(), 1152);
    output.AppendSamples(1, ones.data(), 576);
    output.CommitFrame();
    output.AppendSamples(0, ones.data(), 1152);
    output.AppendSamples(1, ones.data(), 1152);
    output.CommitFrame();
  }
  std::vector<int16_t> played = platform.Snapshot().played;
  ASSERT_EQ(played.size(), 2u * 2 * 1152);
  for (size_t i = 0; i < played.size(); ++i) {
    bool silent = (i % 2 == 1) && i / 2 >= 576 && i / 2 < 1152;
    ASSERT_EQ(played[i], silent ? 0 : 1) << i;
  }
}

}  // namespace
}  // namespace px
