// mp3decode IN.mp3 OUT.pcm: decodes an MPEG audio file to raw 16-bit little-endian
// interleaved PCM and prints the sample rate, channels, frame count and decode time.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"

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
  px::PcmBuffer pcm(decoder.Channels());
  const int rate = decoder.SampleRate();
  int frames = 0;
  do {
    decoder.DecodeFrame(pcm);
    ++frames;
  } while (decoder.ReadNextFrame());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  std::vector<uint8_t> out;
  out.reserve(pcm.Samples().size() * 2);
  for (int16_t s : pcm.Samples()) {
    out.push_back(static_cast<uint8_t>(s & 0xFF));
    out.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  if (!px::WriteWholeFile(argv[2], out)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("sample rate %d Hz, channels %d, frames %d, decode time %.1f ms\n", rate, pcm.Channels(), frames, ms);
  return 0;
}
