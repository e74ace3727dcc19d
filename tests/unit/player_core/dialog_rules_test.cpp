/*
 * Tests the pure helpers behind the player's dialogs: the registry values and file path for a
 * wallpaper, lenient and strict number parsing for the goto dialog, export file naming and path
 * joining, the check that a package entry lies inside its file, and the magnifier's source square.
 * Each test runs a table of cases through one free function and compares the results. The
 * functions share no state, so the tests can run in any order. The path tests reuse the two
 * Shift-JIS folders defined at file scope, whose last byte has the backslash's code but belongs to
 * a double-byte character.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "player/core/dialogs/dialog_numbers.h"
#include "player/core/dialogs/export_names.h"
#include "player/core/dialogs/magnifier_square.h"
#include "player/core/dialogs/wallpaper_values.h"

namespace px {
namespace {

// Only mode 0 sets TileWallpaper to "1", and only mode 2 sets WallpaperStyle to "2". Only mode 3
// writes the passed x and y as the origin. Modes 0 to 2 ignore the 5 and 6 they are given and
// write origin "0". Negative and large origins are written as they are.
TEST(WallpaperValues, TablePerMode) {
  struct Case { int mode, x, y; const char *tile, *style, *origin_x, *origin_y; };
  const Case cases[] = {
      {0, 5, 6, "1", "0", "0", "0"},
      {1, 5, 6, "0", "0", "0", "0"},
      {2, 5, 6, "0", "2", "0", "0"},
      {3, 12, 0, "0", "0", "12", "0"},
      {3, -40, 700, "0", "0", "-40", "700"},
  };
  for (const Case& c : cases) {
    const std::vector<RegistryText> v = WallpaperRegistryValues("C:\\WINDOWS\\Wallpaper.bmp", c.mode, c.x, c.y);
    ASSERT_EQ(v.size(), 5u);
    const std::vector<std::string> names = {v[0].name, v[1].name, v[2].name, v[3].name, v[4].name};
    EXPECT_EQ(names, (std::vector<std::string>{"Wallpaper", "TileWallpaper", "WallpaperStyle",
                                               "WallpaperOriginX", "WallpaperOriginY"}));
    EXPECT_EQ(v[0].text, "C:\\WINDOWS\\Wallpaper.bmp");
    EXPECT_EQ(v[1].text, c.tile) << c.mode;
    EXPECT_EQ(v[2].text, c.style) << c.mode;
    EXPECT_EQ(v[3].text, c.origin_x) << c.mode;
    EXPECT_EQ(v[4].text, c.origin_y) << c.mode;
  }
  // A mode outside 0..3 gives no values at all, not five defaults.
  EXPECT_TRUE(WallpaperRegistryValues("x", 4, 0, 0).empty());
  EXPECT_TRUE(WallpaperRegistryValues("x", -1, 0, 0).empty());
}

// Shift-JIS folders whose last character ends in the backslash's code: "表" is 95 5C, "ソ" 83 5C.
const char kHyouFolder[] = "C:\\rel\\\x95\x5C", kSoFolder[] = "C:\\rel\\\x83\x5C";

TEST(WallpaperValues, FilePathIsBounded) {
  struct Case { std::string folder; bool ends_in_separator; std::string path; };
  const Case cases[] = {
      {"C:\\WINDOWS", false, "C:\\WINDOWS\\Wallpaper.bmp"},
      {"D:\\", true, "D:\\Wallpaper.bmp"},
      {kHyouFolder, false, std::string(kHyouFolder) + "\\Wallpaper.bmp"},
      {std::string(kHyouFolder) + "\\", true, std::string(kHyouFolder) + "\\Wallpaper.bmp"},
  };
  // One output string is reused, so each successful call must overwrite it completely.
  std::string path;
  for (const Case& c : cases) {
    ASSERT_TRUE(WallpaperFilePath(c.folder, c.ends_in_separator, &path)) << c.folder;
    EXPECT_EQ(path, c.path);
  }
  // "\Wallpaper.bmp" is 14 characters, so this folder reaches kMaxWallpaperPath exactly. One more
  // character makes the call fail.
  const std::string longest(kMaxWallpaperPath - 14, 'w');  // + "\Wallpaper.bmp" fits exactly
  ASSERT_TRUE(WallpaperFilePath(longest, false, &path));
  EXPECT_EQ(path.size(), kMaxWallpaperPath);
  // Presetting the output shows that both failures, the overlong folder and the empty folder,
  // leave it untouched.
  path = "kept";
  EXPECT_FALSE(WallpaperFilePath(longest + "w", false, &path));
  EXPECT_FALSE(WallpaperFilePath("", false, &path));
  EXPECT_EQ(path, "kept");
}

// At most six characters are read, and a sign counts as one of them: "1234567" gives 123456 but
// "-123456" gives -12345. Reading stops at the first non-digit ("12ab3" gives 12). A leading
// blank, a lone sign or a doubled sign gives 0.
TEST(DialogNumbers, LenientSixCharacters) {
  struct Case { const char* text; int value; };
  const Case cases[] = {
      {"12", 12}, {"", 0}, {"abc", 0}, {"+7", 7}, {"-15", -15}, {"-", 0}, {"12ab3", 12},
      {"1234567", 123456}, {"-123456", -12345}, {"007", 7}, {" 5", 0}, {"+-3", 0}, {"999999", 999999},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLenientNumber(c.text), c.value) << '"' << c.text << '"';
}

// The valid pages are 1 to count - 1: with count 2 only "1" passes, and with count 10 "10" gives
// 0. Unlike the lenient parser, surrounding blanks are accepted, while trailing junk, empty text
// and overflow give 0.
TEST(DialogNumbers, GotoRange) {
  struct Case { const char* text; int count; int target; };
  const Case cases[] = {
      {"1", 2, 1}, {"0", 2, 0}, {"2", 2, 0}, {"-1", 2, 0},   // one picture: only 1
      {"5", 10, 5}, {"9", 10, 9}, {"10", 10, 0}, {" 3 ", 10, 3}, {"+4", 10, 4},
      {"", 10, 0}, {"abc", 10, 0}, {"3x", 10, 0}, {"99999999999999999999", 10, 0}, {"-", 10, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GotoTarget(c.text, c.count), c.target) << '"' << c.text << '"' << c.count;
  // For count 13 the last page is 12; the title is padded with blanks to a fixed width.
  EXPECT_EQ(GotoFrameTitle(13), "Goto(12)        ");
  EXPECT_EQ(GotoRangeText(13), "Goto page: Range[1-12]");
}

// Each call asks exists about the candidate paths from k upward and returns the first free number.
// Trace: 1 is taken, so 2; then from 3, which is taken, 4; then 5. The caller advances past each
// written number. When even pic1.jpg cannot fit after the folder, the result is 0.
TEST(ExportNames, NextFreeNumberFillsGaps) {
  const std::set<std::string> existing = {"C:\\out\\pic1.jpg", "C:\\out\\pic3.jpg"};
  std::vector<std::string> asked;
  // Records every path asked about, so the test can see the exact joined form of the first query.
  auto exists = [&](const std::string& p) {
    asked.push_back(p);
    return existing.count(p) > 0;
  };
  // Three entries (background and two pictures): pic2, pic4, pic5.
  std::vector<int> written;
  int k = 1;
  for (int entry = 0; entry < 3; ++entry) {
    k = NextFreeExportNumber("C:\\out\\", true, k, exists);
    written.push_back(k);
    ++k;
  }
  EXPECT_EQ(written, (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(asked.front(), "C:\\out\\pic1.jpg");
  // With an empty folder the names are bare. Every name but pic9.jpg counts as existing, so the
  // search from 7 ends at 9.
  EXPECT_EQ(NextFreeExportNumber("", false, 7, [](const std::string& p) { return p != "pic9.jpg"; }), 9);
  // A folder whose last character ends in the backslash's code is asked about inside it.
  EXPECT_EQ(NextFreeExportNumber(kHyouFolder, false, 1, [](const std::string& p) {
              return p == std::string(kHyouFolder) + "\\pic1.jpg";
            }), 2);
  // Nothing fits: a folder so long that no name can follow it.
  EXPECT_EQ(NextFreeExportNumber(std::string(kMaxExportPath - 8, 'f'), false, 1, exists), 0);
}

// A backslash is added only when the folder is not empty and not flagged as ending in a separator;
// a flagged forward slash is kept as it is. The Shift-JIS folders show that a final byte with the
// backslash's code inside a double-byte character still gets a separator.
TEST(ExportNames, JoinedPaths) {
  struct Case { std::string folder; bool ends_in_separator; std::string path; };
  const Case cases[] = {
      {"C:\\TEMP", false, "C:\\TEMP\\pic1.jpg"},
      {"C:\\TEMP\\", true, "C:\\TEMP\\pic1.jpg"},
      {"C:\\TEMP/", true, "C:\\TEMP/pic1.jpg"},
      {"", false, "pic1.jpg"},
      // The last byte has the backslash's code but ends a character: the separator is added.
      {kHyouFolder, false, std::string(kHyouFolder) + "\\pic1.jpg"},
      {kSoFolder, false, std::string(kSoFolder) + "\\pic1.jpg"},
      {std::string(kSoFolder) + "\\", true, std::string(kSoFolder) + "\\pic1.jpg"},
  };
  std::string path;
  for (const Case& c : cases) {
    ASSERT_TRUE(JoinExportPath(c.folder, c.ends_in_separator, "pic1.jpg", &path)) << c.folder;
    EXPECT_EQ(path, c.path);
  }
  EXPECT_EQ(ExportFileName(12), "pic12.jpg");
  // Folder length kMaxExportPath - 9, plus the separator, plus the 8 characters of "pic1.jpg",
  // reaches the limit exactly. "pic10.jpg" is one character too many.
  const std::string folder(kMaxExportPath - 9, 'f');  // folder + "\" + "pic1.jpg" = the limit
  EXPECT_TRUE(JoinExportPath(folder, false, "pic1.jpg", &path));
  EXPECT_FALSE(JoinExportPath(folder, false, "pic10.jpg", &path));
}

// Base + offset + size must not pass the file size, and a negative offset or size is rejected. The
// last two rows show the sum is formed without 32-bit wrap: 0x7FFFFFFF twice is 0xFFFFFFFE, which
// fits a file of that size but not one byte smaller.
TEST(ExportNames, EntryDataMustLieInTheFile) {
  struct Case { uint64_t base; int32_t offset, size; uint64_t file; bool fits; };
  const Case cases[] = {
      {0, 100, 50, 150, true},   {0, 100, 51, 150, false}, {1000, 0, 0, 1000, true},
      {1000, 10, 5, 1014, false}, {0, -1, 5, 100, false},   {0, 5, -1, 100, false},
      {2000, 0, 1, 1000, false},  {0, 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFFFFFDu, false},
      {0, 0x7FFFFFFF, 0x7FFFFFFF, 0xFFFFFFFEu, true},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryDataFits(c.base, c.offset, c.size, c.file), c.fits) << c.offset << " " << c.size;
}

// The square's corner is the lens position minus the bitmap origin (300 - 100 = 200, 200 - 50 =
// 150). It is then clamped so the square stays inside w by h: 1000 - 100 = 900 becomes 800 - 100 =
// 700. The side shrinks to the smaller picture side (60). The extreme row, whose differences lie
// beyond int range, still clamps to x 0 and y 600 - 50.
TEST(Magnifier, SourceSquareStaysInsideThePicture) {
  struct Case { int lens_x, lens_y, bitmap_x, bitmap_y, w, h, square; LensSource out; };
  const Case cases[] = {
      {300, 200, 100, 50, 800, 600, 100, {200, 150, 100}},   // under the lens's corner
      {50, 20, 100, 50, 800, 600, 100, {0, 0, 100}},         // left of and above the picture
      {1000, 700, 100, 50, 800, 600, 100, {700, 500, 100}},  // beyond the right and bottom edges
      {1000, 700, 100, 50, 800, 600, 125, {675, 475, 125}},
      {300, 200, 0, 0, 60, 80, 100, {0, 20, 60}},            // smaller than the square
      {300, 200, 0, 0, 0, 0, 100, {0, 0, 0}},                // nothing shown
      {-2000000000, 2000000000, 2000000000, -2000000000, 800, 600, 50, {0, 550, 50}},
  };
  for (const Case& c : cases) {
    const LensSource s = MagnifierSourceSquare(c.lens_x, c.lens_y, c.bitmap_x, c.bitmap_y, c.w, c.h, c.square);
    EXPECT_EQ(s.x, c.out.x) << c.lens_x << "," << c.lens_y;
    EXPECT_EQ(s.y, c.out.y) << c.lens_x << "," << c.lens_y;
    EXPECT_EQ(s.side, c.out.side) << c.lens_x << "," << c.lens_y;
  }
  // The sizes cycle 100, 50, 125, back to 100; a size outside the cycle, such as 77, is returned
  // unchanged.
  EXPECT_EQ(NextLensSquare(100), 50);
  EXPECT_EQ(NextLensSquare(NextLensSquare(NextLensSquare(100))), 100);
  EXPECT_EQ(NextLensSquare(NextLensSquare(100)), 125);
  EXPECT_EQ(NextLensSquare(77), 77);
}

}  // namespace
}  // namespace px
