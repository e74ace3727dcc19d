// The screensaver's music: it starts with the show, loops, and goes silent at the end.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/sound_fixtures.h"

namespace e2e {
namespace {

std::string WriteMusicSaver(const std::string& name, const std::vector<uint8_t>& mp3) {
  auto options = SampleOptions();
  options.effects_on = true;
  auto bytes = px::BuildMusicPackage(ReadFileBytes(DistPath("GazletS.scr")), options, SamplePictures(), mp3);
  std::string path = WorkPath(name + ".scr");
  WriteFileBytes(path, bytes);
  std::string ini = "[Main]\r\nUseDeskBK=0\r\nTxStep=10\r\n";
  WriteTextFile(WorkPath(name + ".ini"), ini);
  return path;
}

TEST(ScreensaverMusic, PlaysThePieceInALoopUntilAKeyEndsTheShow) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid()) << "PIXOLUNE_E2E_HOME is not set (run through tests/e2e/run.sh)";
  const std::string sink = WorkPath("saver_wave_out.raw");
  alsa.UseFileSink(sink);
  const std::vector<uint8_t> mp3 = ReadFileBytes(TestPiecePath());
  ASSERT_FALSE(mp3.empty());
  size_t pass_bytes = 0;
  const std::vector<uint8_t> decoded = DecodeLooped(mp3, 3, &pass_bytes);

  Process p;
  ASSERT_TRUE(p.Start(WriteMusicSaver("music", mp3), "/S"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  // More than one pass has reached the device: the piece started again.
  EXPECT_TRUE(WaitUntil([&] { return FileSize(sink) > pass_bytes + pass_bytes / 2; }, 20000))
      << FileSize(sink) << " bytes of " << pass_bytes << " per pass";
  PostMessageA(window, WM_KEYDOWN, 'K', 0);
  DWORD code = 99;
  EXPECT_TRUE(p.WaitExit(1000, &code));
  EXPECT_EQ(code, 0u);
  const std::vector<uint8_t> played = ReadFileBytes(sink);
  EXPECT_GE(MatchedPrefix(played, decoded), pass_bytes + pass_bytes / 2);
}

TEST(ScreensaverMusic, WithoutMusicTheShowIsSilent) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid());
  const std::string sink = WorkPath("saver_silent.raw");
  alsa.UseFileSink(sink);
  Process p;
  ASSERT_TRUE(p.Start(WriteMusicSaver("nom", {}), "/S"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  Sleep(1500);  // time in which no sound may start
  EXPECT_TRUE(p.Running());
  EXPECT_EQ(FileSize(sink), 0u);
  PostMessageA(window, WM_KEYDOWN, 'K', 0);
  EXPECT_TRUE(p.WaitExit(1000));
}

}  // namespace
}  // namespace e2e
