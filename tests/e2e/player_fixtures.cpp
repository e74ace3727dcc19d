/*
 * Builds player packages and starts the players for the end-to-end tests. Package writing reads a
 * player program from the dist folder, adds extras chosen by its build traits, and writes the
 * result into the work folder. The path it returns is what StartPlayer or StartPlayerUnderLocale
 * launch. Both fill a RunningPlayer in order: the "MXS" frame found by process id, then its "Draw"
 * child, then that child's client rectangle on screen.
 */
#include "tests/e2e/player_fixtures.h"

#include <gtest/gtest.h>

#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/skin_fixtures.h"
#include "tests/e2e/wide_names.h"
#include "win/system_code_page.h"

namespace e2e {

std::vector<px::PackagePicture> SamplePictures() {
  // Entry 0 is the background picture; pictures 1 and 2 follow, the second wider than the 800 x
  // 600 placement.
  return {{"", 1, SolidJpeg(16, 16, kBackground)},
          {"", 1, SolidJpeg(120, 80, kRed)},
          {"", 1, SolidJpeg(2000, 500, kGreen)}};
}

px::PackageOptions SampleOptions() {
  px::PackageOptions o;
  o.caption = "Holiday";
  o.author = "Ann";
  o.effects_on = false;
  o.window_mode = px::kModeRectangle;
  o.placement = {0, 0, 800, 600};
  return o;
}

std::string WriteGazletQ3(const std::string& name, const px::PackageOptions& options,
                          const std::vector<px::PackagePicture>& pictures) {
  return WritePlayerPackage(px::PlayerBuild::kGazletQ3, name, options, pictures);
}

std::string WritePlayerPackage(px::PlayerBuild build, const std::string& name, const px::PackageOptions& options,
                               const std::vector<px::PackagePicture>& pictures) {
  const px::PlayerBuildTraits& traits = px::TraitsOf(build);
  px::ExeExtras extras;
  // Only the two skinned layouts get the built-in skin; other layouts leave extras.skin empty.
  if (traits.layout == px::PackageLayout::kSkinned || traits.layout == px::PackageLayout::kSkinnedWithThumbnails)
    extras.skin = BuiltInSkin("Skin1.skin");
  // Starts at 1 so the background gets no thumbnail: three sample pictures give two thumbnails.
  if (traits.thumbnail_strip)
    for (size_t i = 1; i < pictures.size(); ++i) extras.thumbnails.push_back(SolidJpeg(80, 20, kRed));
  // The base program is the dist file named by traits.program plus ".exe".
  auto bytes = px::BuildExePackage(ReadFileBytes(DistPath(std::string(traits.program) + ".exe")), traits.layout,
                                   options, pictures, extras);
  std::string path = WorkPath(name);
  WriteFileBytes(path, bytes);
  return path;
}

std::vector<px::BuildPicture> WriteSamplePictureFiles(const std::string& prefix) {
  px::Bitmap24 red(120, 80);
  red.Fill(kRed);
  std::vector<uint8_t> bmp;
  px::EncodeBmp24(red, &bmp, nullptr);
  const std::string bg = WorkPath(prefix + "_bg.jpg"), first = WorkPath(prefix + "_red.bmp"),
                    second = WorkPath(prefix + "_green.jpg");
  WriteFileBytes(bg, SolidJpeg(16, 16, kBackground));
  WriteFileBytes(first, bmp);
  WriteFileBytes(second, SolidJpeg(2000, 500, kGreen));
  // Same order as SamplePictures, background first, so tests can use either form.
  return {{bg, "", 1}, {first, "", 1}, {second, "", 1}};
}

std::vector<uint8_t> PlayerIconFile() {
  // The programs are in <source>\dist\<arch>\; the icon in <source>\player\styles\res\.
  return ReadFileBytes(DistPath("..\\..\\player\\styles\\res\\mainicon.ico"));
}

namespace {

void FindPlayerWindows(RunningPlayer* player) {
  // A failed assertion returns only from this helper, so callers wrap the start functions in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(player->frame) << "no frame window";
  player->draw = FindChild(player->frame, "Draw");
  ASSERT_TRUE(player->draw) << "no picture window";
  player->area = ClientRectOnScreen(player->draw);
}

}  // namespace

void StartPlayer(const std::string& path, RunningPlayer* player) {
  // On a failed start this returns before waiting for any window.
  ASSERT_TRUE(player->process.Start(path)) << path;
  player->frame = WaitForWindow(player->process.Id(), "MXS");
  FindPlayerWindows(player);
}

void StartPlayerUnderLocale(const std::string& locale, const std::string& path, RunningPlayer* player) {
  // The quotes keep a path with spaces as one argument; the wait allows up to 60000 ms.
  player->frame = StartUnderLocaleForWindow(locale, L"\"" + Wide(path) + L"\"", "MXS", &player->process, 60000);
  FindPlayerWindows(player);
}

std::set<std::string> ChildClasses(HWND parent) {
  std::set<std::string> classes;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    // Names longer than 63 characters are cut to fit, and equal classes collapse into one set
    // entry.
    char name[64] = {};
    GetClassNameA(c, name, sizeof name);
    classes.insert(name);
  }
  return classes;
}

std::string WallpaperPath() {
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  return std::string(windows) + "\\Wallpaper.bmp";
}

void ExpectWallpaperWritten(const WallpaperValues& want) {
  EXPECT_EQ(DesktopValue("Wallpaper"), WallpaperPath());
  EXPECT_EQ(DesktopValue("TileWallpaper"), want.tile);
  EXPECT_EQ(DesktopValue("WallpaperStyle"), want.style);
  EXPECT_EQ(DesktopValue("WallpaperOriginX"), want.x);
  EXPECT_EQ(DesktopValue("WallpaperOriginY"), want.y);
  px::Bitmap24 written;
  // The expected 120 x 80 is the size of sample picture 1.
  ASSERT_EQ(px::LoadPictureFile(WallpaperPath(), px::SystemLeadBytes(), &written).status, px::LoadStatus::kLoaded);
  EXPECT_EQ(written.Width(), 120);
  EXPECT_EQ(written.Height(), 80);
}

}  // namespace e2e
