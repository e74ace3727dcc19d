// How much a slide change costs beyond the JPEG decode itself: decoding a 4000 x 3000
// JPEG and fitting it to 1024 x 768, as a ratio to libjpeg-turbo's bare decode.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "imaging/jpeg_codec.h"
#include "player/core/slide_fit.h"

namespace {

const std::vector<uint8_t>& LargeJpeg() {
  static std::vector<uint8_t> jpeg = [] {
    px::Bitmap24 b(4000, 3000);
    for (int y = 0; y < 3000; ++y)
      for (int x = 0; x < 4000; ++x) b.SetPixel(x, y, px::Rgb{uint8_t(x * 7), uint8_t(y * 3), uint8_t(x ^ y)});
    std::vector<uint8_t> out;
    px::EncodeJpeg(b, 90, &out, nullptr);
    return out;
  }();
  return jpeg;
}

void BareLibjpegDecode(benchmark::State& state) {
  const auto& jpeg = LargeJpeg();
  std::vector<uint8_t> rows(size_t(4000) * 3 * 3000);  // a whole picture, as a viewer needs
  for (auto _ : state) {
    jpeg_decompress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW r = rows.data() + size_t(info.output_scanline) * 4000 * 3;
      jpeg_read_scanlines(&info, &r, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BareLibjpegDecode)->Unit(benchmark::kMillisecond);

void DecodeAndFit(benchmark::State& state) {
  const auto& jpeg = LargeJpeg();
  px::Bitmap24 picture, fitted;  // kept across changes, as the player keeps them
  for (auto _ : state) {
    px::DecodeJpeg(jpeg.data(), jpeg.size(), &picture, nullptr);
    px::SlideFit fit = px::ComputeSlideFit(1024, 768, picture.Width(), picture.Height(), false, false);
    fitted.Create(fit.width, fit.height);
    px::ResizeBilinear(picture, fitted);
    benchmark::DoNotOptimize(fitted.Bits());
  }
}
BENCHMARK(DecodeAndFit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Report the ratio that matters along with the raw timings.
  struct Collector : benchmark::ConsoleReporter {
    double bare = 0, ours = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const auto& r : runs) {
        if (r.benchmark_name() == "BareLibjpegDecode") bare = r.GetAdjustedRealTime();
        if (r.benchmark_name() == "DecodeAndFit") ours = r.GetAdjustedRealTime();
      }
    }
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.bare > 0) std::printf("decode+fit / bare decode: %.2f\n", reporter.ours / reporter.bare);
  return 0;
}
