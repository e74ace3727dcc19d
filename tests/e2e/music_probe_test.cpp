// The music player on the real waveOut path: music_probe plays a short piece in a loop into
// ALSA's file sink, and what reached the device must be the decoder's PCM for one pass
// followed by the start of the next. Without a sound device it ends normally and silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/sound_fixtures.h"

namespace e2e {
namespace {

// Runs the probe to its end; its exit code, and its report in *report.
DWORD RunProbe(const std::string& mp3, std::string* report) {
  std::string report_path = WorkPath("music_probe.txt");
  DeleteFileA(report_path.c_str());
  Process probe;
  EXPECT_TRUE(probe.Start(ProbePath("music_probe.exe"), "\"" + mp3 + "\" \"" + report_path + "\""));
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
  alsa.UseFileSink(sink);
  std::string mp3 = TestPiecePath();
  std::string report;
  EXPECT_EQ(RunProbe(mp3, &report), 0u);
  EXPECT_NE(report.find("output: playing"), std::string::npos) << report;

  std::vector<uint8_t> played = ReadFileBytes(sink);
  size_t pass_bytes = 0;
  std::vector<uint8_t> decoded = DecodeLooped(ReadFileBytes(mp3), 3, &pass_bytes);
  size_t played_end = 0;
  const size_t same = MatchedPrefix(played, decoded, &played_end);
  // One whole pass and a good part of the next; the device may pad the end with silence.
  EXPECT_GE(same, pass_bytes + pass_bytes / 4) << "played " << played.size() << " bytes, pass " << pass_bytes;
  size_t padding = 0;
  for (size_t i = played_end; i < played.size(); ++i) padding += played[i] != 0;
  EXPECT_EQ(padding, 0u) << "bytes after the decoded PCM that are not silence";
}

TEST(MusicPlayer, WithoutSoundDeviceTheProbeEndsSilently) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid()) << "PIXOLUNE_E2E_HOME is not set (run through tests/e2e/run.sh)";
  DWORD start = GetTickCount();
  std::string report;
  EXPECT_EQ(RunProbe(TestPiecePath(), &report), 0u);
  EXPECT_LT(GetTickCount() - start, 20000u);
  EXPECT_NE(report.find("output: none"), std::string::npos) << report;
  EXPECT_NE(report.find("written: 0\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace e2e
