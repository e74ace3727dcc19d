// bench_mp3 FILE.mp3 [rounds]: decodes the file with our decoder and with libmpg123 in one run
// and prints both times and their ratio (best of the rounds each).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"
#include "tests/unit/audio/reference_decoder.h"

namespace {

class CountingOutput : public px::PcmOutput {
 public:
  void AppendSample(int, int16_t sample) override { checksum_ += static_cast<uint16_t>(sample); }
  void AppendSamples(int, const int16_t* samples, int count) override {
    for (int i = 0; i < count; ++i) checksum_ += static_cast<uint16_t>(samples[i]);
    samples_ += count;
  }
  void CommitFrame() override {}
  uint64_t samples_ = 0, checksum_ = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_mp3 FILE.mp3 [rounds]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::vector<uint8_t> bytes;
  if (!px::ReadWholeFile(argv[1], &bytes)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  double ours = 1e9, reference = 1e9;
  uint64_t our_samples = 0, reference_samples = 0;
  for (int r = 0; r < rounds; ++r) {
    auto start = std::chrono::steady_clock::now();
    px::MpegFrameDecoder decoder;
    CountingOutput output;
    if (decoder.LoadFromStream(std::make_unique<px::MemoryByteSource>(bytes))) {
      do decoder.DecodeFrame(output);
      while (decoder.ReadNextFrame());
    }
    ours = std::min(ours, Seconds(start));
    our_samples = output.samples_;

    start = std::chrono::steady_clock::now();
    px::ReferencePcm pcm;
    px::DecodeWithMpg123(bytes, &pcm);
    reference = std::min(reference, Seconds(start));
    reference_samples = pcm.samples.size();
  }
  std::printf("ours %.2f ms (%llu samples), libmpg123 %.2f ms (%llu samples), ratio %.2f\n", ours * 1000,
              static_cast<unsigned long long>(our_samples), reference * 1000,
              static_cast<unsigned long long>(reference_samples), ours / reference);
  return 0;
}
