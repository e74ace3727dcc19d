// music_probe --decode FILE OUT PASSES: decodes FILE PASSES times in a row as the player loops
// it and writes the 16-bit little-endian PCM to OUT (what the device should receive).
//
// music_probe FILE [REPORT]: plays an MPEG audio file through the music player on the real wave
// device, looping, until the device has been handed about one and a half passes (or a time
// limit), then stops and destroys the player. Prints what it did; ends normally, silently,
// when there is no device. The report (also written to REPORT when given) says whether the
// device was opened and how many bytes it was handed. The end-to-end tests compare what reached the device with the
// decoder's own output.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "audio/mpeg_audio_player.h"
#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"
#include "win/win_audio_platform.h"

namespace {

// The system's platform, counting the bytes handed to the device.
class CountingPlatform : public px::AudioPlatform {
 public:
  uint32_t TickCount() override { return system_.TickCount(); }
  void Sleep(uint32_t milliseconds) override { system_.Sleep(milliseconds); }
  void RaiseProcessPriority() override { system_.RaiseProcessPriority(); }
  std::unique_ptr<px::WaveDevice> OpenWaveDevice(const px::WaveFormat& format) override {
    std::unique_ptr<px::WaveDevice> device = system_.OpenWaveDevice(format);
    if (!device) return nullptr;
    return std::make_unique<CountingDevice>(std::move(device), written_);
  }
  uint64_t Written() const { return written_.load(); }

 private:
  class CountingDevice : public px::WaveDevice {
   public:
    CountingDevice(std::unique_ptr<px::WaveDevice> device, std::atomic<uint64_t>& written)
        : device_(std::move(device)), written_(written) {}
    void Write(int block, const uint8_t* data, uint32_t bytes) override {
      device_->Write(block, data, bytes);
      written_ += bytes;
    }
    bool Release(int block) override { return device_->Release(block); }
    bool Close() override { return device_->Close(); }

   private:
    std::unique_ptr<px::WaveDevice> device_;
    std::atomic<uint64_t>& written_;
  };

  px::AudioPlatform& system_ = px::SystemAudioPlatform();
  std::atomic<uint64_t> written_{0};
};

// The PCM of `passes` passes of the stream, rewound between them as the player does.
std::vector<int16_t> DecodeLooped(const std::vector<uint8_t>& bytes, int passes, int* rate, int* channels) {
  px::MpegFrameDecoder decoder;
  if (!decoder.LoadFromStream(std::make_unique<px::MemoryByteSource>(bytes))) return {};
  *rate = decoder.SampleRate();
  *channels = decoder.Channels();
  px::PcmBuffer pcm(decoder.Channels());
  for (int pass = 0; pass < passes; ++pass) {
    do decoder.DecodeFrame(pcm);
    while (decoder.ReadNextFrame());
    decoder.Rewind();
  }
  return pcm.Samples();
}

int WriteDecoded(const char* in, const char* out, int passes) {
  std::vector<uint8_t> bytes;
  if (!px::ReadWholeFile(in, &bytes)) return 2;
  int rate = 0, channels = 0;
  std::vector<uint8_t> pcm;
  for (int16_t s : DecodeLooped(bytes, passes, &rate, &channels)) {
    pcm.push_back(uint8_t(uint16_t(s) & 0xFF));
    pcm.push_back(uint8_t(uint16_t(s) >> 8));
  }
  return !pcm.empty() && px::WriteWholeFile(out, pcm) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--decode") == 0) return WriteDecoded(argv[2], argv[3], std::atoi(argv[4]));
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: music_probe FILE [REPORT] | music_probe --decode FILE OUT PASSES\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (!px::ReadWholeFile(argv[1], &bytes)) {
    std::fprintf(stderr, "music_probe: cannot read %s\n", argv[1]);
    return 2;
  }
  int rate = 0, channels = 0;
  uint64_t pass_bytes = uint64_t(DecodeLooped(bytes, 1, &rate, &channels).size()) * 2;
  if (pass_bytes == 0) {
    std::fprintf(stderr, "music_probe: no MPEG audio in %s\n", argv[1]);
    return 2;
  }

  CountingPlatform platform;
  std::unique_ptr<px::MpegAudioPlayer> player = px::NewMpegAudioPlayer(platform);
  player->SetLoop(true);
  player->LoadFromStream(std::make_unique<px::MemoryByteSource>(bytes));
  player->SetOutput(px::NewOutputForPlayer(*player));
  player->Play();
  bool playing = player->IsPlaying();

  uint64_t pass_ms = pass_bytes * 1000 / (uint64_t(rate) * channels * 2);
  DWORD limit = DWORD(3 * pass_ms + 5000);
  DWORD start = GetTickCount();
  while (playing && platform.Written() < pass_bytes * 3 / 2 && GetTickCount() - start < limit) Sleep(10);
  player->Stop();
  player.reset();

  char report[200];
  std::snprintf(report, sizeof report, "output: %s\npass bytes: %llu\nwritten: %llu\n", playing ? "playing" : "none",
                (unsigned long long)pass_bytes, (unsigned long long)platform.Written());
  std::fputs(report, stdout);
  if (argc == 3) px::WriteWholeFile(argv[2], std::vector<uint8_t>(report, report + std::strlen(report)));
  return 0;
}
