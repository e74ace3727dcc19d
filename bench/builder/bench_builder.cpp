// Speed of the package builder on its common case: 20 JPEG pictures of about 3 MB each,
// which go into the package byte for byte. The yardstick, measured in the same run, is
// copying the same picture bytes one after another into a new file; the goal is a ratio of
// at most 1.1 for the `.qpk` file and for an EXE package of a style without thumbnails.
//
//   bench_builder [FOLDER]    (default: a folder under the system's temporary folder)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/shared/bench_support.h"
#include "builder/package_builder.h"
#include "builder/stub_icon.h"
#include "common/byte_order.h"
#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 20;

// A photo-sized picture with enough fine detail that quality 90 keeps it near 3 MB (the
// shared test photo is too smooth to reach that size).
std::vector<uint8_t> MakeJpeg(int seed) {
  px::Bitmap24 b(2600, 1950);
  std::mt19937 rng{uint32_t(seed)};
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.Row(y);
    for (int x = 0; x < b.Width(); ++x) {
      const uint32_t r = rng();
      row[x * 3] = uint8_t((x + seed * 13) / 11 + (r & 63));
      row[x * 3 + 1] = uint8_t((y + x) / 17 + ((r >> 8) & 63));
      row[x * 3 + 2] = uint8_t(y / 9 + ((r >> 16) & 63));
    }
  }
  std::vector<uint8_t> jpeg;
  if (!px::EncodeJpeg(b, 90, &jpeg, nullptr)) std::abort();
  return jpeg;
}

// A stand-in player program of 1 MB holding one 48 x 48 icon image near its end.
std::vector<uint8_t> MakePlayer() {
  std::vector<uint8_t> player(1 << 20, 0x90);
  const size_t at = player.size() - 10000;
  px::PutI32(&player[at], 40);
  px::PutI32(&player[at + 4], 48);
  px::PutI32(&player[at + 8], 96);
  player[at + 12] = 1, player[at + 13] = 0;
  player[at + 14] = 8, player[at + 15] = 0;
  return player;
}

std::vector<uint8_t> MakeIcon() {
  std::vector<uint8_t> icon(px::kIconFileSize, 0);
  icon[2] = 1, icon[4] = 1, icon[6] = 48, icon[7] = 48;
  px::PutI32(&icon[14], int32_t(px::kIconImageSize));
  px::PutI32(&icon[18], 22);
  px::PutI32(&icon[22], 40);
  px::PutI32(&icon[26], 48);
  px::PutI32(&icon[30], 96);
  icon[34] = 1, icon[36] = 8;
  return icon;
}

// The yardstick: every picture read whole and appended to one new file.
void CopyPictures(const std::vector<std::string>& paths, const std::string& out_path) {
  std::FILE* out = std::fopen(out_path.c_str(), "wb");
  if (!out) std::abort();
  std::vector<uint8_t> bytes;
  for (const std::string& p : paths) {
    if (!px::ReadWholeFile(p, &bytes) || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
      std::abort();
  }
  if (std::fclose(out) != 0) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "pixolune_bench_builder";
  fs::create_directories(folder);

  px::BuildRequest request;
  request.options.caption = "Benchmark";
  std::vector<std::string> paths;
  uint64_t total = 0;
  for (int i = 0; i <= kPictures; ++i) {  // entry 0 is the background
    const std::string path = (folder / ("picture" + std::to_string(i) + ".jpg")).string();
    std::vector<uint8_t> existing;
    if (!px::ReadWholeFile(path, &existing) || existing.size() < 1000000) {
      existing = MakeJpeg(i);
      if (!px::WriteWholeFile(path, existing)) std::abort();
    }
    total += existing.size();
    paths.push_back(path);
    request.pictures.push_back(px::BuildPicture{path, "Picture " + std::to_string(i), 1});
  }
  const std::string copy_path = (folder / "copy.bin").string();
  const std::string out_path = (folder / "package.out").string();
  auto clear = [&] {
    std::remove(copy_path.c_str());
    std::remove(out_path.c_str());
  };
  request.output_path = out_path;
  request.kind = px::OutputKind::kQpk;

  std::printf("%d pictures and a background of %.1f MB each on average (%.1f MB in all)\n", kPictures,
              total / 1e6 / (kPictures + 1), total / 1e6);
  // Warm the page cache once so both sides read from memory.
  CopyPictures(paths, copy_path);

  px::BuildRequest exe_request = request;
  exe_request.kind = px::OutputKind::kExe;
  exe_request.window_style = 3;
  exe_request.player = MakePlayer();
  exe_request.icon = MakeIcon();
  // The three take turns, so that a busy moment of the machine does not fall on one side only.
  double copy_ms = 1e30, qpk_ms = 1e30, exe_ms = 1e30;
  for (int round = 0; round < 9; ++round) {
    clear();
    copy_ms = std::min(copy_ms, px::bench::BestMs(1, [&] { CopyPictures(paths, copy_path); }));
    clear();
    qpk_ms = std::min(qpk_ms, px::bench::BestMs(1, [&] {
      if (!px::PackageBuilder().Build(request).ok()) std::abort();
    }));
    clear();
    exe_ms = std::min(exe_ms, px::bench::BestMs(1, [&] {
      if (!px::PackageBuilder().Build(exe_request).ok()) std::abort();
    }));
  }
  clear();

  std::printf("%-40s %8.1f ms\n", "copy the picture bytes (yardstick)", copy_ms);
  std::printf("%-40s %8.1f ms  ratio %.2f  (goal <= 1.10)\n", ".qpk package", qpk_ms, qpk_ms / copy_ms);
  std::printf("%-40s %8.1f ms  ratio %.2f  (goal <= 1.10)\n", "EXE package, style 3, 1 MB player", exe_ms,
              exe_ms / copy_ms);
  return 0;
}
