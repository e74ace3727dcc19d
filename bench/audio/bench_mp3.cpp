// bench_mp3 FILE.mp3... [--rounds N]: decodes each whole stream from memory with our decoder
// and with libmpg123, both writing interleaved 16-bit PCM into a buffer allocated before the
// clock starts, and prints both times (best of the rounds) and their ratio. The times are
// the thread's processor time, which the load of a shared machine disturbs less than the
// wall time.
#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"

namespace {

// Interleaves each channel's samples straight into the preallocated buffer.
class PreallocatedOutput : public px::PcmOutput {
 public:
  PreallocatedOutput(std::vector<int16_t>* buffer, int channels) : buffer_(buffer), channels_(channels) {}
  void AppendSample(int channel, int16_t sample) override { AppendSamples(channel, &sample, 1); }
  void AppendSamples(int channel, const int16_t* samples, int count) override {
    if (channel < 0 || channel >= channels_) return;
    size_t at = frame_start_ + static_cast<size_t>(written_[channel]) * channels_ + channel;
    if (at + static_cast<size_t>(count) * channels_ > buffer_->size()) return;
    int16_t* out = buffer_->data() + at;
    for (int i = 0; i < count; ++i) out[i * channels_] = samples[i];
    written_[channel] += count;
  }
  void CommitFrame() override {
    frame_start_ += static_cast<size_t>(std::max(written_[0], written_[1])) * channels_;
    written_[0] = written_[1] = 0;
  }
  size_t Samples() const { return frame_start_; }

 private:
  std::vector<int16_t>* buffer_;
  int channels_;
  size_t frame_start_ = 0;
  int written_[2] = {0, 0};
};

size_t DecodeOurs(const std::vector<uint8_t>& bytes, std::vector<int16_t>* buffer) {
  px::MpegFrameDecoder decoder;
  if (!decoder.LoadFromStream(std::make_unique<px::MemoryByteSource>(bytes))) return 0;
  PreallocatedOutput output(buffer, decoder.Channels());
  do decoder.DecodeFrame(output);
  while (decoder.ReadNextFrame());
  return output.Samples();
}

size_t DecodeLibmpg123(const std::vector<uint8_t>& bytes, std::vector<int16_t>* buffer) {
  int err = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) return 0;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(mh);
  mpg123_format(mh, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  size_t total = 0;
  if (mpg123_open_feed(mh) == MPG123_OK && mpg123_feed(mh, bytes.data(), bytes.size()) == MPG123_OK) {
    for (;;) {
      size_t done = 0;
      unsigned char* at = reinterpret_cast<unsigned char*>(buffer->data() + total);
      const int rc = mpg123_read(mh, at, (buffer->size() - total) * 2, &done);
      total += done / 2;
      if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) break;
      if (total >= buffer->size()) break;
    }
  }
  mpg123_delete(mh);
  return total;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double TimedSeconds(size_t (*decode)(const std::vector<uint8_t>&, std::vector<int16_t>*),
                    const std::vector<uint8_t>& bytes, std::vector<int16_t>* buffer, size_t* samples) {
  const double start = ThreadSeconds();
  *samples = decode(bytes, buffer);
  return ThreadSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 9;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else files.push_back(argv[i]);
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: bench_mp3 FILE.mp3... [--rounds N]\n");
    return 2;
  }
  if (mpg123_init() != MPG123_OK) return 1;
  int status = 0;
  for (const std::string& file : files) {
    std::vector<uint8_t> bytes;
    if (!px::ReadWholeFile(file, &bytes)) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      status = 1;
      continue;
    }
    // Room for the longest stream of the benchmark, touched once so that no page fault
    // lands in either decoder's time.
    std::vector<int16_t> buffer(44100 * 2 * 70, 1);
    size_t our_samples = 0, reference_samples = 0;
    // Alternating the two sides spreads any change of machine load over both.
    double ours = 1e30, reference = 1e30;
    for (int r = 0; r < rounds; ++r) {
      ours = std::min(ours, TimedSeconds(DecodeOurs, bytes, &buffer, &our_samples));
      reference = std::min(reference, TimedSeconds(DecodeLibmpg123, bytes, &buffer, &reference_samples));
    }
    const std::string name = file.substr(file.find_last_of('/') + 1);
    std::printf("%-18s ours %7.2f ms (%zu samples), libmpg123 %7.2f ms (%zu samples), ratio %.2f\n", name.c_str(),
                ours * 1000, our_samples, reference * 1000, reference_samples, ours / reference);
  }
  mpg123_exit();
  return status;
}
