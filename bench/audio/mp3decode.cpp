// mp3decode IN.mp3 OUT.pcm: decodes an MPEG audio file to raw 16-bit little-endian
// interleaved PCM and prints the sample rate, channels, frame count and decode time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"

namespace {

// Interleaves each frame into a little-endian block and writes it to the file.
class FileOutput : public px::PcmOutput {
 public:
  FileOutput(std::FILE* file, int channels) : file_(file), channels_(channels) {}
  void AppendSample(int channel, int16_t sample) override { AppendSamples(channel, &sample, 1); }
  void AppendSamples(int channel, const int16_t* samples, int count) override {
    if (channel < 0 || channel >= channels_) return;
    for (int i = 0; i < count; ++i) {
      const size_t at = 2 * (static_cast<size_t>(written_[channel] + i) * channels_ + channel);
      if (at + 2 > block_.size()) block_.resize(at + 2 + 4096 * channels_, 0);
      block_[at] = static_cast<uint8_t>(samples[i] & 0xFF);
      block_[at + 1] = static_cast<uint8_t>((samples[i] >> 8) & 0xFF);
    }
    written_[channel] += count;
  }
  void CommitFrame() override {
    const size_t length = 2 * static_cast<size_t>(written_[0] > written_[1] ? written_[0] : written_[1]) * channels_;
    if (std::fwrite(block_.data(), 1, length, file_) != length) failed_ = true;
    std::fill(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(length), 0);
    written_[0] = written_[1] = 0;
  }
  bool Failed() const { return failed_; }

 private:
  std::FILE* file_;
  int channels_;
  std::vector<uint8_t> block_;
  int written_[2] = {0, 0};
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mp3decode IN.mp3 OUT.pcm\n");
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (!px::ReadWholeFile(argv[1], &bytes)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  px::MpegFrameDecoder decoder;
  if (!decoder.LoadFromStream(std::make_unique<px::MemoryByteSource>(std::move(bytes)))) {
    std::fprintf(stderr, "no MPEG audio frame found in %s\n", argv[1]);
    return 1;
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  const int rate = decoder.SampleRate();
  const int channels = decoder.Channels();
  FileOutput output(file, channels);
  int frames = 0;
  do {
    decoder.DecodeFrame(output);
    ++frames;
  } while (decoder.ReadNextFrame());
  const bool written = !output.Failed() && std::fclose(file) == 0;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("sample rate %d Hz, channels %d, frames %d, decode time %.1f ms\n", rate, channels, frames, ms);
  return 0;
}
