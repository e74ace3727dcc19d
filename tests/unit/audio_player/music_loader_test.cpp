// The show's music loader at the end of a show: a sound device that never gives a buffer
// back holds up the stopping of the music, but not for longer than the bound.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/package_writer.h"
#include "saver/shared/music_loader.h"

namespace px {
namespace {

// A real-time clock and a sound device that keeps every buffer until it is let go.
class StuckAudioPlatform : public AudioPlatform {
 public:
  uint32_t TickCount() override {
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
  }
  void Sleep(uint32_t milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
  void RaiseProcessPriority() override {}
  std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat&) override {
    return std::make_unique<Device>(*this);
  }

  std::atomic<int> writes{0};
  std::atomic<bool> let_go{false};

 private:
  class Device : public WaveDevice {
   public:
    explicit Device(StuckAudioPlatform& platform) : platform_(platform) {}
    void Write(int, const uint8_t*, uint32_t) override { ++platform_.writes; }
    bool Release(int) override { return platform_.let_go.load(); }
    bool Close() override { return platform_.let_go.load(); }

   private:
    StuckAudioPlatform& platform_;
  };
};

std::vector<uint8_t> MusicPackage() {
  std::vector<uint8_t> mp3;
  EXPECT_TRUE(ReadWholeFile(std::string(PX_AUDIO_TEST_STREAMS) + "/l2_44_joint192_crc.mp2", &mp3));
  std::vector<PackagePicture> pictures = {{"", 1, {1, 2, 3}}, {"", 1, {4, 5, 6}}};
  return BuildMusicPackage(std::vector<uint8_t>(64, 0), PackageOptions{}, pictures, mp3);
}

TEST(MusicLoader, StoppingWaitsForAStuckDeviceOnlyUpToTheBound) {
  MemoryByteSource file(MusicPackage());
  LocatedPackage package;
  ASSERT_EQ(LocatePackage(file, PackageLayout::kWithMusic, &package), PackageError::kNone);
  ASSERT_TRUE(package.has_music);
  StuckAudioPlatform platform;
  MusicLoader music;
  music.Start(file, package, platform);
  music.EndLoader();
  // The decoder has filled the device's buffers and waits for one to come back.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (platform.writes.load() < 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_GE(platform.writes.load(), 2);

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(music.StopMusic(300));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(290));
  EXPECT_LT(waited, std::chrono::milliseconds(2000));

  // Once the device plays again, the stopping that went on finishes.
  platform.let_go = true;
  EXPECT_TRUE(music.StopMusic(10000));
}

TEST(MusicLoader, StoppingWithoutMusicReturnsAtOnce) {
  MusicLoader music;
  EXPECT_TRUE(music.StopMusic(0));
}

}  // namespace
}  // namespace px
