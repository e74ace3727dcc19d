// The music player on the real waveOut path: music_probe plays a short piece in a loop into
// ALSA's file sink, and what reached the device must be the decoder's PCM for one pass
// followed by the start of the next. Without a sound device it ends normally and silently.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/mpeg_frame_decoder.h"
#include "common/byte_source.h"
#include "tests/e2e/harness.h"

namespace e2e {
namespace {

// Next to e2e_tests.exe.
std::string TestProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

std::string WindowsToUnix(const std::string& path) {
  std::string unix = path.size() > 2 && path[1] == ':' ? path.substr(2) : path;
  for (char& c : unix) c = c == '\\' ? '/' : c;
  return unix;
}

// ALSA reads ~/.asoundrc (HOME as run.sh sets it) when a program opens its sound device; with the file sink there
// the device exists and writes its PCM to a file, without it there is no device at all.
class AlsaConfig {
 public:
  AlsaConfig() {
    char home[MAX_PATH] = {};
    GetEnvironmentVariableA("PIXOLUNE_E2E_HOME", home, MAX_PATH);
    path_ = home[0] == '/' ? "Z:" + std::string(home) + "/.asoundrc" : "";
    for (char& c : path_) c = c == '/' ? '\\' : c;
    Remove();
  }
  ~AlsaConfig() { Remove(); }
  bool Valid() const { return !path_.empty(); }
  void UseFileSink(const std::string& sink) {
    std::string text = "pcm.!default { type file; slave.pcm \"null\"; file \"" + WindowsToUnix(sink) +
                       "\"; format \"raw\" }\n";
    WriteFileBytes(path_, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void Remove() {
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }

 private:
  std::string path_;
};

// The decoder's PCM for the piece played `passes` times in a row, as little-endian bytes.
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

// Runs the probe to its end; its exit code, and its report in *report.
DWORD RunProbe(const std::string& mp3, std::string* report) {
  std::string report_path = WorkPath("music_probe.txt");
  DeleteFileA(report_path.c_str());
  Process probe;
  EXPECT_TRUE(probe.Start(TestProgramFolder() + "music_probe.exe", "\"" + mp3 + "\" \"" + report_path + "\""));
  DWORD code = 99;
  if (!probe.WaitExit(60000, &code)) ADD_FAILURE() << "music_probe did not end";
  std::vector<uint8_t> text = ReadFileBytes(report_path);
  report->assign(text.begin(), text.end());
  return code;
}

TEST(MusicPlayer, LoopedPieceReachesTheDeviceAsDecoded) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid()) << "PIXOLUNE_E2E_HOME is not set (run through tests/e2e/run.sh)";
  std::string sink = WorkPath("wave_out.raw");
  DeleteFileA(sink.c_str());
  alsa.UseFileSink(sink);
  std::string mp3 = TestProgramFolder() + "music_probe.mp3";
  std::string report;
  EXPECT_EQ(RunProbe(mp3, &report), 0u);
  EXPECT_NE(report.find("output: playing"), std::string::npos) << report;

  std::vector<uint8_t> played = ReadFileBytes(sink);
  size_t pass_bytes = 0;
  std::vector<uint8_t> decoded = DecodeLooped(ReadFileBytes(mp3), 3, &pass_bytes);
  size_t same = 0;
  while (same < played.size() && same < decoded.size() && played[same] == decoded[same]) ++same;
  // One whole pass and a good part of the next; the device may pad the end with silence.
  EXPECT_GE(same, pass_bytes + pass_bytes / 4) << "played " << played.size() << " bytes, pass " << pass_bytes;
  size_t padding = 0;
  for (size_t i = same; i < played.size(); ++i) padding += played[i] != 0;
  EXPECT_EQ(padding, 0u) << "bytes after the decoded PCM that are not silence";
}

TEST(MusicPlayer, WithoutSoundDeviceTheProbeEndsSilently) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid()) << "PIXOLUNE_E2E_HOME is not set (run through tests/e2e/run.sh)";
  DWORD start = GetTickCount();
  std::string report;
  EXPECT_EQ(RunProbe(TestProgramFolder() + "music_probe.mp3", &report), 0u);
  EXPECT_LT(GetTickCount() - start, 20000u);
  EXPECT_NE(report.find("output: none"), std::string::npos) << report;
  EXPECT_NE(report.find("written: 0\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace e2e
