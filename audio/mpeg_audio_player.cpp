/*
 * Plays a loaded MPEG stream. The control calls (LoadFromStream, SetOutput, Play and Stop) run one
 * at a time under control_mutex_ and join any finished decode thread before they touch the decoder
 * or the output. DecodeThreadProc then decodes frame by frame into output_ and rewinds at the end
 * while looping. After each header read, PublishHeader copies the header fields into info_ under
 * info_mutex_, so queries from any thread read one consistent snapshot instead of the decoder the
 * thread is using. Elapsed time is platform ticks since Play, folded by the measured pass length
 * while looping.
 */
#include "audio/mpeg_audio_player.h"

#include <algorithm>
#include <cmath>

namespace px {

MpegAudioPlayer::MpegAudioPlayer(AudioPlatform& platform) : platform_(platform) {}

MpegAudioPlayer::~MpegAudioPlayer() { Stop(); }

MpegAudioPlayer::StreamInfo MpegAudioPlayer::Info() const {
  // The whole struct is copied under the lock, so every field a caller gets comes from the same
  // header.
  MutexLock lock(info_mutex_);
  return info_;
}

// Runs on the decode thread while playing, and under control_mutex_ from LoadFromStream otherwise;
// the snapshot is built before locking so the lock covers only the copy.
void MpegAudioPlayer::PublishHeader() {
  const MpegFrameHeader& header = decoder_.Header();
  StreamInfo info;
  info.loaded = decoder_.IsLoaded();
  info.mode = header.mode;
  info.version = header.version;
  info.layer = header.layer;
  info.frequency = header.FrameSampleRate();
  info.bitrate = header.FrameBitrate();
  info.duration_ms = decoder_.StreamDurationMs();
  MutexLock lock(info_mutex_);
  info_ = info;
}

uint32_t MpegAudioPlayer::ElapsedSeconds() const {
  if (!started_.load()) return 0;
  // The difference is taken in unsigned 32-bit arithmetic, so it stays right across a wrap of the
  // tick value; the division below treats ticks as milliseconds.
  uint32_t elapsed = platform_.TickCount() - start_tick_.load();
  if (looping_.load()) {
    // Until the decoder has reached the end once, the estimated length stands in.
    uint32_t pass = pass_ms_.load();
    // A negative estimate is clamped to 0, and a pass of 0 leaves elapsed unfolded; e.g. pass
    // 200000 and elapsed 450000 give 50000, so 50 seconds.
    if (pass == 0) pass = uint32_t(std::lround(std::max(0.0f, Info().duration_ms)));
    if (pass != 0) elapsed %= pass;
  }
  return elapsed / 1000;
}

uint32_t MpegAudioPlayer::TotalSeconds() const {
  // Rounded to the nearest second: 183400 ms gives 183.
  return uint32_t(std::lround(std::max(0.0f, Info().duration_ms) / 1000.0f));
}

int MpegAudioPlayer::StreamMode() const { return Info().mode; }
int MpegAudioPlayer::StreamVersion() const { return Info().version; }
int MpegAudioPlayer::StreamLayer() const { return Info().layer; }
int MpegAudioPlayer::StreamFrequency() const { return Info().frequency; }
int MpegAudioPlayer::StreamBitrate() const { return Info().bitrate; }
bool MpegAudioPlayer::IsLoaded() const { return Info().loaded; }

bool MpegAudioPlayer::LoadFromStream(std::unique_ptr<ByteSource> stream) {
  MutexLock lock(control_mutex_);
  // The decoder belongs to the decode thread while it plays, so a load is refused rather than
  // waited for.
  if (playing_.load()) return false;
  thread_.Join();
  bool ok = decoder_.LoadFromStream(std::move(stream));
  // Cleared so the previous stream's pass length cannot fold the new stream's elapsed time.
  pass_ms_.store(0);
  // Published even when the load failed, so IsLoaded and the other queries report the new state.
  PublishHeader();
  return ok;
}

bool MpegAudioPlayer::LoadFromFile(const std::string& file_name) {
  auto file = std::make_unique<FileByteSource>();
  // A file that does not open leaves the current stream and its info untouched.
  if (!file->Open(file_name)) return false;
  return LoadFromStream(std::move(file));
}

void MpegAudioPlayer::SetOutput(std::unique_ptr<WaveOutput> output) {
  MutexLock lock(control_mutex_);
  if (playing_.load()) return;
  // The thread may still be returning after clearing playing_; the join makes sure it no longer
  // uses output_ when it is replaced.
  thread_.Join();
  output_ = std::move(output);
}

void MpegAudioPlayer::Play() {
  MutexLock lock(control_mutex_);
  if (!output_ || playing_.load()) return;
  thread_.Join();  // ended by itself
  // playing_ is set before the thread starts so its loop condition holds from the first check;
  // start_tick_ is stored before started_ so a reader that sees started_ also sees the new tick.
  playing_.store(true);
  start_tick_.store(platform_.TickCount());
  started_.store(true);
  if (!thread_.Start([this] { DecodeThreadProc(); })) {
    // Clearing playing_ makes IsPlaying report false when the thread did not start.
    playing_.store(false);
    return;
  }
  platform_.RaiseProcessPriority();
}

void MpegAudioPlayer::Stop() {
  MutexLock lock(control_mutex_);
  // The thread checks playing_ once per frame, so it leaves after the frame in progress; the join
  // then waits for it. The destructor relies on this.
  playing_.store(false);
  thread_.Join();
}

void MpegAudioPlayer::DecodeThreadProc() {
  bool ok = decoder_.IsLoaded();
  double pass_ms = 0;  // heard length of the frames decoded in this pass
  while (ok && playing_.load()) {
    const MpegFrameHeader& header = decoder_.Header();
    // The duration is taken before ReadNextFrame replaces the header, so it belongs to the frame
    // being decoded.
    double frame_ms = header.FrameDurationMs();
    // Only frames that produced samples count toward the heard length of the pass.
    if (decoder_.DecodeFrame(*output_)) pass_ms += frame_ms;
    ok = decoder_.ReadNextFrame();
    if (ok) PublishHeader();
    // Yields the processor between frames.
    platform_.Sleep(0);
    // Loop at the real end of the data. A pass that produced no sound ends the playback
    // instead of rewinding for ever.
    if (!ok && looping_.load() && pass_ms > 0) {
      // Kept for ElapsedSeconds; e.g. 7000 frames of 26.122 ms store 182854.
      pass_ms_.store(uint32_t(std::lround(pass_ms)));
      pass_ms = 0;
      ok = decoder_.Rewind();
      if (ok) PublishHeader();
    }
  }
  // Cleared on every way out of the loop, so IsPlaying turns false at the end of the data and the
  // next Play joins this thread.
  playing_.store(false);
}

std::unique_ptr<MpegAudioPlayer> NewMpegAudioPlayer(AudioPlatform& platform) {
  return std::make_unique<MpegAudioPlayer>(platform);
}

std::unique_ptr<WaveOutput> NewOutputForPlayer(const MpegAudioPlayer& player) {
  // ChannelChoice always returns 0, so only a single-channel stream gets one channel.
  int channels = (player.StreamMode() == kModeSingleChannel || player.ChannelChoice() != 0) ? 1 : 2;
  return NewWaveOutput(channels, player);
}

std::unique_ptr<WaveOutput> NewWaveOutput(int channels, const MpegAudioPlayer& player) {
  if (!player.IsLoaded()) return nullptr;
  WaveFormat format;
  format.channels = uint16_t(channels);
  format.samples_per_second = uint32_t(player.StreamFrequency());
  format.bits_per_sample = 16;
  int samples_per_frame = SamplesPerFrameOf(player.StreamVersion(), player.StreamLayer());
  // A zero rate or an unknown version and layer pair leaves no output, and Play then does nothing.
  if (format.samples_per_second == 0 || samples_per_frame <= 0) return nullptr;
  std::unique_ptr<WaveDevice> device = player.Platform().OpenWaveDevice(format);
  if (!device) return nullptr;
  return std::make_unique<WaveOutput>(channels, samples_per_frame, std::move(device), player.Platform());
}

}  // namespace px
