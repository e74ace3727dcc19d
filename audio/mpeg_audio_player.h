// The music player of the screensaver and the lanternslide: decodes an MPEG audio stream held
// in memory on a thread of its own and sends the PCM to a WaveOutput, starting again from
// the beginning at the end of the stream while looping is on.
//
// Calling order: NewMpegAudioPlayer, SetLoop, LoadFromStream, NewOutputForPlayer, SetOutput,
// Play; at the end Stop and destroying the player. Without an output (no sound device, or the
// format refused) Play does nothing and the caller goes on silently.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/audio_platform.h"
#include "audio/mpeg_frame_decoder.h"
#include "audio/wave_output.h"
#include "common/byte_source.h"
#include "common/threading.h"

namespace px {

class MpegAudioPlayer {
 public:
  // The platform must outlive the player and its output.
  explicit MpegAudioPlayer(AudioPlatform& platform);
  // Stops the decode thread; the output then plays out what is queued and closes.
  ~MpegAudioPlayer();
  MpegAudioPlayer(const MpegAudioPlayer&) = delete;
  MpegAudioPlayer& operator=(const MpegAudioPlayer&) = delete;

  // Seconds since Play, counted from the start of each pass while looping; 0 before Play.
  uint32_t ElapsedSeconds() const;
  // Length of the stream estimated from the current frame header, rounded to seconds.
  uint32_t TotalSeconds() const;
  int StreamMode() const;       // 3 = single channel
  int ChannelChoice() const { return 0; }  // both channels are always decoded
  int StreamVersion() const;    // 1 MPEG-1, 0 low sampling frequency
  int StreamLayer() const;
  int StreamFrequency() const;  // Hz
  int StreamBitrate() const;    // bit/s
  bool IsPlaying() const { return playing_.load(); }
  bool IsLooping() const { return looping_.load(); }
  bool IsLoaded() const;

  void SetLoop(bool loop) { looping_.store(loop); }
  // Takes the stream (it is freed with the player), rewinds it and loads the first frame;
  // false when it holds no playable frame. Refused while playing.
  bool LoadFromStream(std::unique_ptr<ByteSource> stream);
  bool LoadFromFile(const std::string& file_name);
  // The player owns the output from here on. Ignored while playing.
  void SetOutput(std::unique_ptr<WaveOutput> output);
  // Starts the decode thread and raises the process priority; nothing without an output or
  // while the thread runs.
  void Play();
  // Ends the decode thread after the frame it is decoding and returns once it has finished.
  void Stop();

  AudioPlatform& Platform() const { return platform_; }

 private:
  struct StreamInfo {
    bool loaded = false;
    int mode = 0, version = 0, layer = 0, frequency = 0, bitrate = 0;
    float duration_ms = 0;
  };
  StreamInfo Info() const;
  void PublishHeader();
  void DecodeThreadProc();

  AudioPlatform& platform_;
  MpegFrameDecoder decoder_;  // used by the decode thread alone while it runs
  std::unique_ptr<WaveOutput> output_;
  std::atomic<bool> looping_{false};
  std::atomic<bool> playing_{false};
  std::atomic<bool> started_{false};
  std::atomic<uint32_t> start_tick_{0};
  // Length of one pass as decoded, once the end of the stream was reached (0 before).
  std::atomic<uint32_t> pass_ms_{0};
  // The header fields the queries report, copied after every frame header read.
  mutable Mutex info_mutex_;
  StreamInfo info_;
  Mutex control_mutex_;  // Load, SetOutput, Play and Stop one at a time
  Thread thread_;
};

std::unique_ptr<MpegAudioPlayer> NewMpegAudioPlayer(AudioPlatform& platform);
// The output for the player's stream (one channel for a single-channel stream, else two) on
// the platform's sound device; none when the player holds no stream or there is no device.
std::unique_ptr<WaveOutput> NewOutputForPlayer(const MpegAudioPlayer& player);
std::unique_ptr<WaveOutput> NewWaveOutput(int channels, const MpegAudioPlayer& player);

}  // namespace px
