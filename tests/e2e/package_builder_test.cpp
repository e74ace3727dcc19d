// Packages made by the package builder from picture files, as the authoring program makes
// them, started under Windows: each shows its first picture. Building over an older file
// replaces it (the Windows rename path) and leaves nothing else behind.
#include <gtest/gtest.h>

#include "builder/package_builder.h"
#include "common/byte_sink.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/skin_fixtures.h"

namespace e2e {
namespace {

TEST(BuiltPackages, ThumbnailStyleExeReplacesAnOlderFileAndShowsItsFirstPicture) {
  px::BuildRequest request;
  request.kind = px::OutputKind::kExe;
  request.window_style = 5;
  request.options = SampleOptions();
  request.pictures = WriteSamplePictureFiles("q3");
  request.player = ReadFileBytes(DistPath("GazletQ3.exe"));
  request.icon = PlayerIconFile();
  request.skin = BuiltInSkin("Skin1.skin");
  request.output_path = WorkPath("built_q3.exe");
  // Because a 1000-byte file already holds the output name, Build must replace it; the size and
  // leftover checks below confirm this.
  WriteFileBytes(request.output_path, std::vector<uint8_t>(1000, 0x55));  // an older file of that name

  const px::BuildResult r = px::PackageBuilder().Build(request);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(ReadFileBytes(request.output_path).size(), r.size);
  // Neither the temporary ".part0" name nor the ".old0" name of the replaced file may remain after
  // a successful build.
  EXPECT_FALSE(px::FileExists(request.output_path + ".part0"));
  EXPECT_FALSE(px::FileExists(request.output_path + ".old0"));

  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(request.output_path, &player));
  EXPECT_EQ(WindowTitle(player.frame), "Holiday    Ann");
  const RECT area = player.area;
  auto centre = [&] { return CentreColour(area); };
  // Picture 1 is red, so a red centre means the built package shows its first picture.
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000)) << Describe(centre());
  EXPECT_TRUE(player.process.Running());
}

TEST(BuiltPackages, ScreensaverShowsItsFirstPicture) {
  px::BuildRequest request;
  request.kind = px::OutputKind::kScreensaver;
  request.options = SampleOptions();
  request.options.effects_on = true;
  request.pictures = WriteSamplePictureFiles("saver");
  request.player = ReadFileBytes(DistPath("GazletS.scr"));
  request.icon = PlayerIconFile();
  request.output_path = WorkPath("built.scr");
  const px::BuildResult r = px::PackageBuilder().Build(request);
  ASSERT_TRUE(r.ok()) << r.message;
  // The settings file shares the package's base name "built" and is written after the build,
  // before the program starts.
  std::string ini = "[Main]\r\nZoom=1\r\nUseDeskBK=0\r\nTxStep=10\r\nTimeStep=5\r\n";
  WriteTextFile(WorkPath("built.ini"), ini);

  Process p;
  // "/s" runs the screensaver's show, which opens the "MXS" window found below.
  ASSERT_TRUE(p.Start(request.output_path, "/s"));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  const RECT screen = WindowRectOf(window);
  auto centre = [&] { return At(CaptureScreen(screen), screen.right / 2, screen.bottom / 2); };
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 8000)) << Describe(centre());
}

}  // namespace
}  // namespace e2e
