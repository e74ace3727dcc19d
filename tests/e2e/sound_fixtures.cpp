#include "tests/e2e/sound_fixtures.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

std::string WindowsToUnix(const std::string& path) {
  std::string unix = path.size() > 2 && path[1] == ':' ? path.substr(2) : path;
  for (char& c : unix) c = c == '\\' ? '/' : c;
  return unix;
}

}  // namespace

std::string TestProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

AlsaConfig::AlsaConfig() {
  char home[MAX_PATH] = {};
  GetEnvironmentVariableA("PIXOLUNE_E2E_HOME", home, MAX_PATH);
  path_ = home[0] == '/' ? "Z:" + std::string(home) + "/.asoundrc" : "";
  for (char& c : path_) c = c == '/' ? '\\' : c;
  Remove();
}

AlsaConfig::~AlsaConfig() { Remove(); }

void AlsaConfig::UseFileSink(const std::string& sink) {
  std::string text = "pcm.!default { type file; slave.pcm \"null\"; file \"" + WindowsToUnix(sink) +
                     "\"; format \"raw\" }\n";
  WriteFileBytes(path_, std::vector<uint8_t>(text.begin(), text.end()));
}

void AlsaConfig::Remove() {
  if (!path_.empty()) DeleteFileA(path_.c_str());
}

std::vector<uint8_t> DecodeLooped(const std::vector<uint8_t>& mp3, int passes, size_t* pass_bytes) {
  px::MpegFrameDecoder decoder;
  EXPECT_TRUE(decoder.LoadFromStream(std::make_unique<px::MemoryByteSource>(mp3)));
  px::PcmBuffer pcm(decoder.Channels());
  for (int pass = 0; pass < passes; ++pass) {
    do decoder.DecodeFrame(pcm);
    while (decoder.ReadNextFrame());
    if (pass == 0) *pass_bytes = pcm.Samples().size() * 2;
    decoder.Rewind();
  }
  std::vector<uint8_t> bytes;
  for (int16_t s : pcm.Samples()) {
    bytes.push_back(uint8_t(uint16_t(s) & 0xFF));
    bytes.push_back(uint8_t(uint16_t(s) >> 8));
  }
  return bytes;
}

size_t CommonPrefix(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

}  // namespace e2e
