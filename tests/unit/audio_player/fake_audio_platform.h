// A simulated clock and sound device for the player tests. Time moves only when the player
// sleeps; a written block plays for its real length after the blocks before it, so the
// player's pacing behaves as on a sound card, only without the waiting. The device records
// a block's bytes when it has played (in play order), so a buffer the output overwrote
// while it was still queued shows up as wrong PCM.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/audio_platform.h"

namespace px {

class FakeAudioPlatform : public AudioPlatform {
 public:
  uint32_t TickCount() override { return now_.load(); }
  void Sleep(uint32_t milliseconds) override {
    if (milliseconds == 0) {
      ++yields_;
    } else {
      now_ += milliseconds;
      if (on_sleep) on_sleep();
    }
    std::this_thread::yield();
  }
  void RaiseProcessPriority() override { ++priority_raised_; }
  std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat& format) override;

  // Set before Play; called by the decode thread after each poll interval.
  std::function<void()> on_sleep;
  bool refuse_device = false;

  // What reached the device, in play order, and what went wrong on the way.
  struct Record {
    bool opened = false;
    WaveFormat format;
    std::vector<int16_t> played;
    int writes = 0;
    int max_queued = 0;
    int closes = 0;
    int errors = 0;  // out-of-order release, unknown block, close with blocks queued
  };
  Record Snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return record_;
  }
  size_t PlayedSamples() {
    std::lock_guard<std::mutex> lock(mutex_);
    return record_.played.size();
  }
  int Yields() const { return yields_.load(); }
  int PriorityRaised() const { return priority_raised_.load(); }

 private:
  friend class FakeWaveDevice;
  std::atomic<uint32_t> now_{0};
  std::atomic<int> yields_{0};
  std::atomic<int> priority_raised_{0};
  std::mutex mutex_;
  Record record_;
};

class FakeWaveDevice : public WaveDevice {
 public:
  explicit FakeWaveDevice(FakeAudioPlatform& platform) : platform_(platform) {}

  void Write(int block, const uint8_t* data, uint32_t bytes) override {
    std::lock_guard<std::mutex> lock(platform_.mutex_);
    auto& r = platform_.record_;
    uint32_t now = platform_.now_.load();
    uint32_t starts = queue_.empty() ? now : std::max(now, queue_.back().done_at);
    uint32_t ms = uint32_t(uint64_t(bytes) * 1000 / r.format.AverageBytesPerSecond());
    queue_.push_back({block, data, bytes, starts + ms});
    ++r.writes;
    r.max_queued = std::max(r.max_queued, int(queue_.size()));
  }

  bool Release(int block) override {
    std::lock_guard<std::mutex> lock(platform_.mutex_);
    auto& r = platform_.record_;
    if (queue_.empty() || queue_.front().block != block) {
      ++r.errors;
      return true;
    }
    Entry& e = queue_.front();
    if (platform_.now_.load() < e.done_at) return false;
    const uint8_t* p = e.data;
    for (uint32_t i = 0; i + 1 < e.bytes; i += 2) r.played.push_back(int16_t(uint16_t(p[i] | (p[i + 1] << 8))));
    queue_.pop_front();
    return true;
  }

  bool Close() override {
    std::lock_guard<std::mutex> lock(platform_.mutex_);
    if (!queue_.empty()) ++platform_.record_.errors;
    ++platform_.record_.closes;
    return true;
  }

 private:
  struct Entry {
    int block;
    const uint8_t* data;
    uint32_t bytes;
    uint32_t done_at;
  };
  FakeAudioPlatform& platform_;
  std::deque<Entry> queue_;
};

inline std::unique_ptr<WaveDevice> FakeAudioPlatform::OpenWaveDevice(const WaveFormat& format) {
  if (refuse_device) return nullptr;
  std::lock_guard<std::mutex> lock(mutex_);
  record_.opened = true;
  record_.format = format;
  return std::make_unique<FakeWaveDevice>(*this);
}

}  // namespace px
