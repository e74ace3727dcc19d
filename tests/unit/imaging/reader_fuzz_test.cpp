// Bounded random-mutation fuzzing of every reader (run under AddressSanitizer and UBSan):
// a seed file per format is damaged in header-heavy ways (flipped bits, extreme 16- and
// 32-bit values, truncation) and decoded. Each decode must return, success or error,
// without touching memory it does not own. The generator is seeded, so runs repeat.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "fixture_files.h"
#include "imaging/picture_files.h"

namespace px {
namespace {

struct Seed {
  const char* file;
  PictureFormat format;
};

const Seed kSeeds[] = {
    {"bmp8rle.bmp", PictureFormat::kBmp},        {"bmp32.bmp", PictureFormat::kBmp},
    {"bmp4.bmp", PictureFormat::kBmp},           {"gif_interlaced.gif", PictureFormat::kGif},
    {"png8.png", PictureFormat::kPng},           {"tiff_tiled.tif", PictureFormat::kTiff},
    {"tiff_lzw.tif", PictureFormat::kTiff},      {"preview.eps", PictureFormat::kEps},
    {"jpeg_grey.jpg", PictureFormat::kJpeg},     {"photo.pcd", PictureFormat::kPhotoCd},
    {"psp_rle.psp", PictureFormat::kPaintShopPro}, {"psp_lz77.psp", PictureFormat::kPaintShopPro},
    {"psd_rgb.psd", PictureFormat::kPhotoshop},  {"psd_indexed.psd", PictureFormat::kPhotoshop},
    {"rla.rla", PictureFormat::kRla},            {"halo.cut", PictureFormat::kHaloCut},
    {"ppm_text.ppm", PictureFormat::kPortableMap}, {"ppm_16bit.ppm", PictureFormat::kPortableMap},
    {"pcx_palette.pcx", PictureFormat::kPcx},    {"dcx_page.dcx", PictureFormat::kPcx},
    {"tga_mapped_rle.tga", PictureFormat::kTarga}, {"tga_rle.tga", PictureFormat::kTarga},
    {"autodesk.cel", PictureFormat::kAutodesk},  {"sgi_rle.sgi", PictureFormat::kSgi},
};

// CI runs a few seconds in all; PIXOLUNE_FUZZ_MS and PIXOLUNE_FUZZ_SEED give longer or
// different runs by hand.
std::chrono::milliseconds BudgetPerSeed() {
  const char* ms = std::getenv("PIXOLUNE_FUZZ_MS");
  return std::chrono::milliseconds(ms ? std::atol(ms) : 120);
}
int MaxRunsPerSeed() { return std::getenv("PIXOLUNE_FUZZ_MS") ? 1 << 30 : 3000; }
uint32_t RandomSeed() {
  const char* seed = std::getenv("PIXOLUNE_FUZZ_SEED");
  return seed ? uint32_t(std::strtoul(seed, nullptr, 10)) : 20261212u;
}

void Mutate(std::vector<uint8_t>& bytes, std::mt19937& rng) {
  auto pick = [&](size_t n) { return size_t(rng() % (n ? n : 1)); };
  // Headers and tables sit near the start (or at a fixed offset): weight those bytes.
  auto offset = [&]() { return rng() % 2 ? pick(std::min<size_t>(bytes.size(), 1024)) : pick(bytes.size()); };
  const int edits = 1 + int(rng() % 6);
  for (int i = 0; i < edits && !bytes.empty(); ++i) {
    switch (rng() % 6) {
      case 0: bytes[offset()] ^= uint8_t(1u << (rng() % 8)); break;
      case 1: bytes[offset()] = uint8_t(rng()); break;
      case 2: {  // an extreme 16-bit value, either byte order
        static const uint16_t kValues[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00};
        const size_t at = offset();
        const uint16_t v = kValues[rng() % 7];
        if (at + 2 <= bytes.size()) bytes[at] = uint8_t(v), bytes[at + 1] = uint8_t(v >> 8);
        break;
      }
      case 3: {  // an extreme 32-bit value
        static const uint32_t kValues[] = {0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000, 0xFFFF};
        const size_t at = offset();
        const uint32_t v = kValues[rng() % 6];
        if (at + 4 <= bytes.size())
          for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = uint8_t(v >> (8 * k));
        break;
      }
      case 4: bytes.resize(pick(bytes.size())); break;
      default: {  // copy a run of bytes over another place
        const size_t from = pick(bytes.size()), to = offset(), n = 1 + pick(16);
        for (size_t k = 0; k < n && from + k < bytes.size() && to + k < bytes.size(); ++k) bytes[to + k] = bytes[from + k];
      }
    }
  }
}

TEST(ReaderFuzz, DamagedFilesNeverBreakTheReaders) {
  const std::vector<uint8_t> palette = test::ReadFixture("halo.pal");
  std::mt19937 rng(RandomSeed());
  for (const Seed& seed : kSeeds) {
    const std::vector<uint8_t> original = test::ReadFixture(seed.file);
    ASSERT_FALSE(original.empty()) << seed.file;
    const auto end = std::chrono::steady_clock::now() + BudgetPerSeed();
    int runs = 0;
    for (; runs < MaxRunsPerSeed() && std::chrono::steady_clock::now() < end; ++runs) {
      std::vector<uint8_t> bytes = original;
      Mutate(bytes, rng);
      Bitmap24 picture;
      const LoadResult r = DecodePictureBytes(seed.format, bytes.data(), bytes.size(), palette.data(),
                                              palette.size(), &picture);
      if (r.status == LoadStatus::kLoaded) {
        ASSERT_FALSE(picture.Empty()) << seed.file;
      }
    }
    EXPECT_GT(runs, 0) << seed.file;
  }
}

}  // namespace
}  // namespace px
