// The screensaver's music: it starts with the show, loops, and goes silent at the end.
#include <gtest/gtest.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/sound_fixtures.h"
#include "tests/shared/huge_block_package.h"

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

// Starts the screensaver at path: its show runs without a sound reaching the sink until a
// key ends it (within exit_ms).
void ExpectSilentShowUntilAKey(const std::string& path, const std::string& sink, DWORD exit_ms = 1000) {
  Process p;
  ASSERT_TRUE(p.Start(path, "/S"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  Sleep(1500);  // time in which no sound may start
  EXPECT_TRUE(p.Running());
  EXPECT_EQ(FileSize(sink), 0u);
  PostMessageA(window, WM_KEYDOWN, 'K', 0);
  DWORD code = 99;
  EXPECT_TRUE(p.WaitExit(exit_ms, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(FileSize(sink), 0u);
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
  ExpectSilentShowUntilAKey(WriteMusicSaver("nom", {}), sink);
}

// Music that says it is nearly 2 GB long (the file sparse, every other record valid) is not
// played: the show runs silently and a key ends it within seconds, whether the music loader
// is still reading the block (a 64-bit saver has room for it) or has given up on it.
TEST(ScreensaverMusic, HugeMusicLeavesTheShowSilent) {
  AlsaConfig alsa;
  ASSERT_TRUE(alsa.Valid());
  const std::string sink = WorkPath("saver_huge_music.raw");
  alsa.UseFileSink(sink);
  const std::string path = WriteMusicSaver("huge_music", ReadFileBytes(TestPiecePath()));
  ASSERT_TRUE(px::WriteHugeBlockPackage(path, ReadFileBytes(path), px::PackageLayout::kWithMusic,
                                        px::HugeBlock::kMusic, 0x7FFF0000));
  ExpectSilentShowUntilAKey(path, sink, 3000);
  DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace e2e
