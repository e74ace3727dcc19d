// mp3decode IN.mp3 OUT.pcm: decodes an MPEG audio file to raw 16-bit little-endian
// interleaved PCM and prints the sample rate, channels, frame count and decode time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"

namespace {

// Interleaves each frame into a block of little-endian samples and writes it to the file.
class FileOutput : public px::PcmOutput {
 public:
  // The block starts with room for 2304 samples. AppendSamples grows it when a frame needs more,
  // and it is never shrunk, so later frames reuse it. The caller keeps ownership of the file and
  // closes it.
  FileOutput(std::FILE* file, int channels) : file_(file), channels_(channels), block_(1152 * 2) {}
  void AppendSample(int channel, int16_t sample) override { AppendSamples(channel, &sample, 1); }
  // Each channel keeps its own count for the current frame, so sample i of channel c goes to index
  // (written_[c] + i) * channels_ + c. For example, in stereo, the first of a run for channel 1
  // after 3 earlier samples lands at (3 + 0) * 2 + 1 = 7. Channel numbers outside 0..channels_-1
  // are dropped.
  void AppendSamples(int channel, const int16_t* samples, int count) override {
    if (channel < 0 || channel >= channels_) return;
    const size_t end = static_cast<size_t>(written_[channel] + count) * channels_;
    // Grown with zeros so the last interleaved slot of this run fits.
    if (end > block_.size()) block_.resize(end, 0);
    int16_t* out = block_.data() + static_cast<size_t>(written_[channel]) * channels_ + channel;
    for (int i = 0; i < count; ++i) out[i * channels_] = samples[i];
    written_[channel] += count;
  }
  // Writes the frame's interleaved samples and resets both counts for the next frame. A frame that
  // received no samples writes nothing, because longest is 0.
  void CommitFrame() override {
    const int longest = std::max(written_[0], written_[1]);
    // A channel that got fewer samples is padded with silence.
    for (int c = 0; c < channels_; ++c)
      for (int i = written_[c]; i < longest; ++i) block_[static_cast<size_t>(i) * channels_ + c] = 0;
    const size_t count = static_cast<size_t>(longest) * channels_;
    // The file is always little-endian. On a big-endian host the samples are byte-swapped in
    // place, which is harmless because the next frame overwrites the block.
    if (!LittleEndianHost())
      for (size_t i = 0; i < count; ++i) block_[i] = static_cast<int16_t>(((block_[i] & 0xFF) << 8) | ((block_[i] >> 8) & 0xFF));
    // A short write marks the output as failed for good. Later frames are still written.
    if (std::fwrite(block_.data(), 2, count, file_) != count) failed_ = true;
    written_[0] = written_[1] = 0;
  }
  bool Failed() const { return failed_; }

 private:
  // Copies out the first byte in memory of the 16-bit value 1. That byte is 1 only when the low
  // byte is stored first.
  static bool LittleEndianHost() {
    const uint16_t one = 1;
    uint8_t first;
    std::memcpy(&first, &one, 1);
    return first == 1;
  }

  std::FILE* file_;
  int channels_;
  std::vector<int16_t> block_;
  int written_[2] = {0, 0};
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mp3decode IN.mp3 OUT.pcm\n");
    return 2;
  }
  // The clock starts before the input is opened, so the printed time covers opening, decoding,
  // writing and closing.
  const auto start = std::chrono::steady_clock::now();
  auto source = std::make_unique<px::FileByteSource>();
  if (!source->Open(argv[1])) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  px::MpegFrameDecoder decoder;
  // The decoder takes ownership of the source. False means no frame could be loaded.
  if (!decoder.LoadFromStream(std::move(source))) {
    std::fprintf(stderr, "no MPEG audio frame found in %s\n", argv[1]);
    return 1;
  }
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  // Rate and channels come from the loaded first frame. The whole output is interleaved for this
  // channel count.
  const int rate = decoder.SampleRate();
  const int channels = decoder.Channels();
  FileOutput output(file, channels);
  int frames = 0;
  // The frame loaded by LoadFromStream is decoded first, then ReadNextFrame moves on. frames
  // counts the DecodeFrame calls.
  do {
    decoder.DecodeFrame(output);
    ++frames;
  } while (decoder.ReadNextFrame());
  // True only when every fwrite was complete and fclose succeeded.
  const bool written = !output.Failed() && std::fclose(file) == 0;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("sample rate %d Hz, channels %d, frames %d, decode time %.1f ms\n", rate, channels, frames, ms);
  return 0;
}
