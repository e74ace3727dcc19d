// The player over the simulated device: looping repeats exactly what the decoder gives for
// one pass after another, Stop ends the thread without losing or doubling a buffer, the
// elapsed time starts again with each pass, and without a device nothing plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/frame_header.h"
#include "audio/mpeg_audio_player.h"
#include "audio/mpeg_bitstream.h"
#include "tests/unit/audio_player/fake_audio_platform.h"

namespace px {
namespace {

// A failed read is reported as a test failure but still returns an empty vector, so the calling
// test goes on and fails later.
std::vector<uint8_t> Stream(const std::string& name) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(std::string(PX_AUDIO_TEST_STREAMS) + "/" + name, &bytes)) << name;
  return bytes;
}

// What the decoder itself gives when looped: the PCM of `passes` passes, and the samples
// delivered after each frame read (so a count of frames read gives the expected PCM length).
struct LoopedPcm {
  // Channel count as the decoder reports it; pass_samples and the after_frame entries count
  // interleaved samples over all channels.
  int channels = 0;
  size_t pass_samples = 0;
  std::vector<int16_t> pcm;
  // after_frame[n] is the PCM length after n frames have been read, so after_frame[0] is 0.
  std::vector<size_t> after_frame;
};

// One PcmBuffer collects every pass, so pcm holds the passes back to back, as a looping player
// should produce them.
LoopedPcm DecodeLooped(const std::vector<uint8_t>& bytes, int passes) {
  LoopedPcm out;
  MpegFrameDecoder decoder;
  EXPECT_TRUE(decoder.LoadFromStream(std::make_unique<MemoryByteSource>(bytes)));
  out.channels = decoder.Channels();
  PcmBuffer pcm(out.channels);
  out.after_frame.push_back(0);
  for (int pass = 0; pass < passes; ++pass) {
    do {
      // The result is ignored; a frame that gives no sound still adds an entry, repeating the
      // previous length.
      decoder.DecodeFrame(pcm);
      out.after_frame.push_back(pcm.Samples().size());
    } while (decoder.ReadNextFrame());
    if (pass == 0) out.pass_samples = pcm.Samples().size();
    // Rewind also runs after the last pass; only the loop count decides how many passes are
    // decoded.
    decoder.Rewind();
  }
  out.pcm = pcm.Samples();
  return out;
}

// Polls on the test thread every real millisecond while the player's thread runs; false means the
// timeout passed first.
template <typename Condition>
bool WaitFor(Condition condition, int timeout_ms = 20000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The order is loop flag, stream, output, Play; the output is built from the loaded player, and
// NewOutputForPlayer is where the device gets opened for the stream's format. The load result is
// not checked here.
std::unique_ptr<MpegAudioPlayer> StartPlayer(FakeAudioPlatform& platform, const std::vector<uint8_t>& bytes,
                                             bool loop) {
  auto player = NewMpegAudioPlayer(platform);
  player->SetLoop(loop);
  player->LoadFromStream(std::make_unique<MemoryByteSource>(bytes));
  player->SetOutput(NewOutputForPlayer(*player));
  player->Play();
  return player;
}

// What another thread (the show's) may ask while the decode thread runs.
uint64_t QueryAll(const MpegAudioPlayer& player) {
  // The getters are summed only so that their results are used; the point is to call all of them
  // while the decode thread is running.
  return uint64_t(player.ElapsedSeconds()) + player.TotalSeconds() + uint64_t(player.StreamMode()) +
         uint64_t(player.StreamVersion()) + uint64_t(player.StreamLayer()) + uint64_t(player.StreamFrequency()) +
         uint64_t(player.StreamBitrate()) + player.IsPlaying() + player.IsLooping() + player.IsLoaded();
}

class LoopingPiece : public testing::TestWithParam<const char*> {};

TEST_P(LoopingPiece, RepeatsTheDecoderOutputUntilStopped) {
  std::vector<uint8_t> bytes = Stream(GetParam());
  FakeAudioPlatform platform;
  LoopedPcm looped = DecodeLooped(bytes, 1);
  ASSERT_GT(looped.pass_samples, 0u);

  auto player = StartPlayer(platform, bytes, true);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(platform.PriorityRaised(), 1);
  // Stop somewhere in the third pass.
  uint64_t queried = 0;
  ASSERT_TRUE(WaitFor([&] {
    queried += QueryAll(*player);
    // Waits for two and a half passes: with a pass of 100000 samples, until 250000 have played,
    // halfway through the third pass.
    return platform.PlayedSamples() >= looped.pass_samples * 5 / 2;
  }));
  EXPECT_GT(queried, 0u);
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  // The fake counts each Sleep(0) as a yield; these tests treat one yield as one frame read.
  int frames_read = platform.Yields();
  player->Stop();  // a second Stop does nothing
  EXPECT_EQ(platform.Yields(), frames_read);
  // Destroying the player closes the device, so the snapshot below sees the final record.
  player.reset();

  FakeAudioPlatform::Record r = platform.Snapshot();
  EXPECT_EQ(r.format.channels, looped.channels);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.closes, 1);
  EXPECT_LE(r.max_queued, 3);
  ASSERT_GE(r.played.size(), 2 * looped.pass_samples);
  // Decodes enough passes to cover everything played, with two to spare: 2.6 passes played gives
  // int(2) + 2 = 4.
  looped = DecodeLooped(bytes, int(r.played.size() / looped.pass_samples) + 2);
  // Every frame decoded before Stop was played, once: the PCM is the decoder's up to there.
  ASSERT_LT(size_t(frames_read), looped.after_frame.size());
  // The played length must equal the decoder's output after exactly that many frames, so no buffer
  // was lost or played twice.
  EXPECT_EQ(r.played.size(), looped.after_frame[size_t(frames_read)]);
  std::vector<int16_t> want(looped.pcm.begin(), looped.pcm.begin() + std::min(looped.pcm.size(), r.played.size()));
  size_t first = 0;
  while (first < want.size() && r.played[first] == want[first]) ++first;
  EXPECT_EQ(first, want.size()) << "played PCM differs from the decoder's (pass length " << looped.pass_samples
                                << ")";
}

// Layer III with its reservoir across the restart, a variable bitrate (whose length estimate
// is wrong), single channel Layer II, Layer I with check words.
INSTANTIATE_TEST_SUITE_P(Streams, LoopingPiece,
                         testing::Values("l3_44_joint128.mp3", "l3_44_crc_vbr.mp3", "l2_44_mono80.mp2",
                                         "l1_48_joint256_crc.mp1"));

TEST(MpegAudioPlayer, WithoutLoopPlaysThePieceOnceAndTheLastBufferAtClose) {
  std::vector<uint8_t> bytes = Stream("l3_44_joint128.mp3");
  LoopedPcm once = DecodeLooped(bytes, 1);
  FakeAudioPlatform platform;
  auto player = StartPlayer(platform, bytes, false);
  ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }));
  // Under 64 frames: nothing was queued while decoding; all of it goes out when closing.
  EXPECT_EQ(platform.Snapshot().writes, 0);
  player->Stop();
  player.reset();
  FakeAudioPlatform::Record r = platform.Snapshot();
  // The whole played PCM must match one pass sample for sample.
  EXPECT_TRUE(r.played == once.pcm);
  EXPECT_EQ(r.closes, 1);
  EXPECT_EQ(r.errors, 0);
}

// Three seconds of Layer II: the elapsed seconds run 0, 1, 2 and start again with each pass.
TEST(MpegAudioPlayer, ElapsedSecondsStartAgainWithEachPass) {
  std::vector<uint8_t> one = Stream("l2_44_stereo64.mp2");
  std::vector<uint8_t> bytes;
  // Three copies back to back make a pass of about three seconds.
  for (int i = 0; i < 3; ++i) bytes.insert(bytes.end(), one.begin(), one.end());
  FakeAudioPlatform platform;
  auto player = NewMpegAudioPlayer(platform);
  player->SetLoop(true);
  ASSERT_TRUE(player->LoadFromStream(std::make_unique<MemoryByteSource>(bytes)));
  player->SetOutput(NewOutputForPlayer(*player));
  EXPECT_EQ(player->ElapsedSeconds(), 0u);
  std::mutex mutex;
  std::vector<std::pair<uint32_t, uint32_t>> seen;  // tick, elapsed seconds
  // Runs on the decode thread after each sleep that moves the clock, so seen gets one entry per
  // poll interval.
  platform.on_sleep = [&] {
    std::lock_guard<std::mutex> lock(mutex);
    seen.emplace_back(platform.TickCount(), player->ElapsedSeconds());
  };
  player->Play();
  // The clock is simulated, so ten seconds of device time go by as fast as the player runs.
  ASSERT_TRUE(WaitFor([&] { return platform.TickCount() > 10000; }));
  player->Stop();
  // Cleared before the player is destroyed, so the callback never calls a player that is being
  // torn down.
  platform.on_sleep = nullptr;
  player.reset();
  LoopedPcm once = DecodeLooped(bytes, 1);
  // Interleaved samples over channels over the rate: 264600 stereo samples give 264600 / 2 / 44100
  // = 3 s, which is 3000 ms.
  double pass_ms = 1000.0 * double(once.pass_samples) / once.channels / 44100;
  int restarts = 0;
  uint32_t highest = 0;
  for (size_t i = 1; i < seen.size(); ++i) {
    highest = std::max(highest, seen[i].second);
    // A drop in elapsed seconds marks a restart; it must go to 0, and the tick must lie within 100
    // ms of a multiple of the pass length.
    if (seen[i].second < seen[i - 1].second) {
      ++restarts;
      EXPECT_EQ(seen[i].second, 0u);
      double into_pass = std::fmod(double(seen[i].first), pass_ms);
      EXPECT_TRUE(into_pass < 100 || into_pass > pass_ms - 100) << "restart at " << seen[i].first << " ms";
    }
  }
  // The largest value seen must be the whole seconds of a pass, truncated the same way.
  EXPECT_EQ(highest, uint32_t(pass_ms / 1000));
  // Ten seconds of three-second passes leave room for at least three restarts.
  EXPECT_GE(restarts, 3);
}

TEST(MpegAudioPlayer, WithoutDeviceOrStreamNothingPlays) {
  struct Case {
    const char* name;
    bool refuse_device;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> garbage(5000);
  // A fixed pattern, the same on every run, in which the test expects no frame to be found.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 7 + 3);
  for (const Case& c : {Case{"no device", true, Stream("l3_44_joint128.mp3")}, Case{"no frames", false, garbage},
                        Case{"empty", false, {}}}) {
    FakeAudioPlatform platform;
    platform.refuse_device = c.refuse_device;
    auto player = NewMpegAudioPlayer(platform);
    player->SetLoop(true);
    player->LoadFromStream(std::make_unique<MemoryByteSource>(c.bytes));
    std::unique_ptr<WaveOutput> output = NewOutputForPlayer(*player);
    // In all three cases there is no output, and the player is handed the null output all the
    // same.
    EXPECT_EQ(output, nullptr) << c.name;
    player->SetOutput(std::move(output));
    player->Play();
    EXPECT_FALSE(player->IsPlaying()) << c.name;
    // No raised priority and, below, no yields: Play started no decoding at all.
    EXPECT_EQ(platform.PriorityRaised(), 0) << c.name;
    EXPECT_EQ(player->ElapsedSeconds(), 0u) << c.name;
    player->Stop();
    player.reset();
    EXPECT_EQ(platform.Yields(), 0) << c.name;
  }
}

TEST(MpegAudioPlayer, ReportsTheStreamAndOpensTheDeviceForIt) {
  struct Case {
    const char* name;
    int mode, version, layer, frequency, bitrate, channels, samples_per_frame;
  };
  for (const Case& c : {Case{"l2_44_mono80.mp2", 3, 1, 2, 44100, 80000, 1, 1152},
                        Case{"l3_22_joint64.mp3", 1, 0, 3, 22050, 64000, 2, 576},
                        Case{"l1_22_dual128.mp1", 2, 0, 1, 22050, 128000, 2, 384}}) {
    FakeAudioPlatform platform;
    auto player = NewMpegAudioPlayer(platform);
    EXPECT_FALSE(player->IsLooping());
    player->SetLoop(true);
    EXPECT_TRUE(player->IsLooping());
    ASSERT_TRUE(player->LoadFromStream(std::make_unique<MemoryByteSource>(Stream(c.name)))) << c.name;
    EXPECT_EQ(player->StreamMode(), c.mode) << c.name;
    EXPECT_EQ(player->StreamVersion(), c.version) << c.name;
    EXPECT_EQ(player->StreamLayer(), c.layer) << c.name;
    EXPECT_EQ(player->StreamFrequency(), c.frequency) << c.name;
    EXPECT_EQ(player->StreamBitrate(), c.bitrate) << c.name;
    EXPECT_EQ(player->ChannelChoice(), 0);
    // Every stream here is reported as one second long.
    EXPECT_EQ(player->TotalSeconds(), 1u) << c.name;
    std::unique_ptr<WaveOutput> output = NewOutputForPlayer(*player);
    ASSERT_NE(output, nullptr);
    // Channels × 2 bytes × 32 frames × samples per frame: for mono Layer II that is 1 × 2 × 32 ×
    // 1152 = 73728 bytes.
    EXPECT_EQ(output->BufferBytes(), uint32_t(c.channels * 2 * 32 * c.samples_per_frame)) << c.name;
    WaveFormat f = platform.Snapshot().format;
    EXPECT_EQ(f.channels, c.channels) << c.name;
    EXPECT_EQ(f.samples_per_second, uint32_t(c.frequency)) << c.name;
    EXPECT_EQ(f.AverageBytesPerSecond(), uint32_t(c.frequency * c.channels * 2)) << c.name;
  }
}

// Frames that all fail their check word are read but give no sound: looping must not spin
// over them at high priority.
TEST(MpegAudioPlayer, APassWithoutSoundEndsPlayback) {
  std::vector<uint8_t> bytes = Stream("l1_48_joint256_crc.mp1");
  int frames = 0;
  // Walks the frames by their header lengths; 6 is the 4-byte header plus the 2-byte check word.
  for (size_t at = 0; at + 6 <= bytes.size();) {
    uint32_t word = uint32_t(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    int length = FrameLengthOfHeaderWord(word);
    ASSERT_GT(length, 6) << "at " << at;
    bytes[at + 4] ^= 0x5A;  // the check word
    ++frames;
    at += size_t(length);
  }
  FakeAudioPlatform platform;
  auto player = StartPlayer(platform, bytes, true);
  ASSERT_TRUE(WaitFor([&] { return !player->IsPlaying(); }, 10000));
  // One yield per frame read: the one pass was read through once, and then playback ended instead
  // of looping.
  EXPECT_EQ(platform.Yields(), frames);
  player.reset();
  EXPECT_TRUE(platform.Snapshot().played.empty());
}

TEST(MpegAudioPlayer, LoadsFromAFile) {
  FakeAudioPlatform platform;
  auto player = NewMpegAudioPlayer(platform);
  // A path with no file behind it fails to load.
  EXPECT_FALSE(player->LoadFromFile(std::string(PX_AUDIO_TEST_STREAMS) + "/missing.mp3"));
  EXPECT_TRUE(player->LoadFromFile(std::string(PX_AUDIO_TEST_STREAMS) + "/l3_44_mono64.mp3"));
  // 3 is the mode the player reported for the mono Layer II stream above.
  EXPECT_EQ(player->StreamMode(), 3);
}

}  // namespace
}  // namespace px
