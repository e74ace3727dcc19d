// The show's music loader at the end of a show: a loader still at work gives up, and a sound
// device that never gives a buffer back holds up the stopping of the music, but not for
// longer than the bound.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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

// Music whose first read waits until the test lets it go, so that the loader can be
// cancelled while it is busy reading.
class GatedMusic : public ByteSource {
 public:
  explicit GatedMusic(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.Size(); }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      reading_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    delivered += n;
    return bytes_.ReadAt(offset, dst, n);
  }
  void WaitUntilReading() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return reading_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::atomic<uint64_t> delivered{0};

 private:
  MemoryByteSource bytes_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reading_ = false, open_ = false;
};

// A sound device that plays at once; the platform counts how often one is opened.
class CountingAudioPlatform : public AudioPlatform {
 public:
  uint32_t TickCount() override { return 0; }
  void Sleep(uint32_t milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
  void RaiseProcessPriority() override {}
  std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat&) override {
    ++opened;
    return std::make_unique<Device>();
  }
  std::atomic<int> opened{0};

 private:
  struct Device : WaveDevice {
    void Write(int, const uint8_t*, uint32_t) override {}
    bool Release(int) override { return true; }
    bool Close() override { return true; }
  };
};

// The end of a show cancels a loader that is still at work: it reads no further than the
// stretch it is reading, and music it has read whole is not started.
TEST(MusicLoader, ACancelledLoaderReadsNoFurtherAndPlaysNothing) {
  std::vector<uint8_t> piece;
  ASSERT_TRUE(ReadWholeFile(std::string(PX_AUDIO_TEST_STREAMS) + "/l2_44_joint192_crc.mp2", &piece));
  struct Case {
    const char* what;
    std::vector<uint8_t> music;
    bool read_whole;
  } cases[] = {
      {"a block many stretches long", std::vector<uint8_t>(16 << 20, 0), false},
      {"a piece read in one stretch", piece, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GatedMusic file(c.music);
    LocatedPackage package;
    package.has_music = true;
    package.music = {0, file.Size()};
    CountingAudioPlatform platform;
    MusicLoader music;
    music.Start(file, package, platform);
    file.WaitUntilReading();
    music.CancelLoader();
    file.Open();
    music.EndLoader();
    EXPECT_EQ(file.delivered.load() == file.Size(), c.read_whole);
    EXPECT_EQ(platform.opened.load(), 0);
    EXPECT_TRUE(music.StopMusic(0)) << "no player was made";
  }
}

TEST(MusicLoader, StoppingWithoutMusicReturnsAtOnce) {
  MusicLoader music;
  EXPECT_TRUE(music.StopMusic(0));
}

}  // namespace
}  // namespace px
