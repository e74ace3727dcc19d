// The viewer's decisions: opening a package for each caller, walking a folder's pictures,
// the stored frame placement, and the toolbar with its zoom.
#include <gtest/gtest.h>

#include "player/core/commands/player_commands.h"
#include "player/core/toolbar/picture_toolbar.h"
#include "player/core/viewer/folder_walk.h"
#include "player/core/viewer/open_decision.h"
#include "player/core/viewer/save_names.h"
#include "player/core/viewer/viewer_placement.h"

namespace px {
namespace {

// Only the first four bytes decide: a buffer shorter than four is never a package even when its
// bytes match, and a different leading byte gives kNoMagic. A password is asked for an older
// package with the flag set, and never for a damaged one whatever the flag says.
TEST(OpenDecision, ClassifiesTheMagic) {
  EXPECT_EQ(ClassifyMagic(reinterpret_cast<const uint8_t*>("\x03PG1"), 4), PackageProbe::kPackage);
  EXPECT_EQ(ClassifyMagic(reinterpret_cast<const uint8_t*>("\x03QPU"), 4), PackageProbe::kOlderPackage);
  EXPECT_EQ(ClassifyMagic(reinterpret_cast<const uint8_t*>("\x02PG1"), 4), PackageProbe::kNoMagic);
  EXPECT_EQ(ClassifyMagic(reinterpret_cast<const uint8_t*>("\x89PNG"), 4), PackageProbe::kNoMagic);
  EXPECT_EQ(ClassifyMagic(reinterpret_cast<const uint8_t*>("\x03PG1"), 3), PackageProbe::kNoMagic);
  EXPECT_TRUE(NeedsPassword(PackageProbe::kOlderPackage, true));
  EXPECT_FALSE(NeedsPassword(PackageProbe::kPackage, false));
  EXPECT_FALSE(NeedsPassword(PackageProbe::kDamaged, true));
}

// One row of the open table: who opened, what the probe found, how the password prompt ended and
// whether a package was already shown, then the expected action and the five follow-up flags.
struct OpenCase {
  const char* name;
  OpenCaller caller;
  PackageProbe probe;
  PasswordOutcome password;
  bool was_open;
  OpenAction action;
  bool show_first_now, apply_default_style, clear_picture_mode, update_menu_checks, refresh_window;
};

class OpenTable : public ::testing::TestWithParam<OpenCase> {};

// Two outputs are checked by rule instead of by column. The slide timer comes from the menu
// exactly when a caller other than start-up opens the package, and a message is produced exactly
// for kReportAndKeep.
TEST_P(OpenTable, GivesTheSteps) {
  const OpenCase& c = GetParam();
  OpenSteps s = DecideOpenSteps(c.caller, c.probe, c.password, c.was_open);
  EXPECT_EQ(s.action, c.action);
  EXPECT_EQ(s.show_first_now, c.show_first_now);
  EXPECT_EQ(s.apply_default_style, c.apply_default_style);
  EXPECT_EQ(s.clear_picture_mode, c.clear_picture_mode);
  EXPECT_EQ(s.update_menu_checks, c.update_menu_checks);
  EXPECT_EQ(s.refresh_window, c.refresh_window);
  EXPECT_EQ(s.slide_timer_from_menu, c.action == OpenAction::kOpen && c.caller != OpenCaller::kStartUp);
  EXPECT_EQ(s.message.empty(), c.action != OpenAction::kReportAndKeep);
}

// Short aliases keep each table row readable; S, O and D are the three callers.
constexpr auto S = OpenCaller::kStartUp;
constexpr auto O = OpenCaller::kOpenCommand;
constexpr auto D = OpenCaller::kDrop;
constexpr auto kNew = PackageProbe::kPackage;
constexpr auto kOld = PackageProbe::kOlderPackage;
constexpr auto kNo = PasswordOutcome::kNotAsked;
constexpr auto kYes = PasswordOutcome::kAccepted;
constexpr auto kRefused = PasswordOutcome::kRefused;
constexpr auto kOpen = OpenAction::kOpen;
constexpr auto kKeep = OpenAction::kReportAndKeep;

// A refused password ends the process at start-up, but for the open command and for a drop it only
// destroys the frame. The default style applies when a package replaces one already shown, but not
// when an older package does the same. A drop refreshes the window without touching picture mode
// or the menu checks.
INSTANTIATE_TEST_SUITE_P(
    Callers, OpenTable,
    ::testing::Values(
        // Start-up: the windows and the first-picture timer do the rest.
        OpenCase{"StartUpPackage", S, kNew, kNo, false, kOpen, false, false, false, false, false},
        OpenCase{"StartUpOlder", S, kOld, kYes, false, kOpen, false, false, false, false, false},
        OpenCase{"StartUpPicture", S, PackageProbe::kNoMagic, kNo, false, OpenAction::kTreatAsPicture, false, false,
                 false, false, false},
        OpenCase{"StartUpDamaged", S, PackageProbe::kDamaged, kNo, false, kKeep, false, false, false, false, false},
        OpenCase{"StartUpUnreadable", S, PackageProbe::kUnreadable, kNo, false, kKeep, false, false, false, false,
                 false},
        OpenCase{"StartUpRefused", S, kNew, kRefused, false, OpenAction::kEndProcess, false, false, false, false,
                 false},
        // Open command: the first picture at once only when a package was shown before.
        OpenCase{"OpenFirst", O, kNew, kNo, false, kOpen, false, false, true, true, true},
        OpenCase{"OpenAnother", O, kNew, kYes, true, kOpen, true, true, true, true, true},
        OpenCase{"OpenOlderAfterPackage", O, kOld, kNo, true, kOpen, true, false, true, true, true},
        OpenCase{"OpenNotAPackage", O, PackageProbe::kNoMagic, kNo, true, kKeep, false, false, false, false, false},
        OpenCase{"OpenDamaged", O, PackageProbe::kDamaged, kNo, true, kKeep, false, false, false, false, false},
        OpenCase{"OpenRefused", O, kNew, kRefused, true, OpenAction::kDestroyFrame, false, false, false, false,
                 false},
        // Drop: always at once, with the default style; only ".qpk" packages.
        OpenCase{"DropPackage", D, kNew, kNo, false, kOpen, true, true, false, false, true},
        OpenCase{"DropOlder", D, kOld, kNo, true, kKeep, false, false, false, false, false},
        OpenCase{"DropNotAPackage", D, PackageProbe::kNoMagic, kNo, true, kKeep, false, false, false, false, false},
        OpenCase{"DropRefused", D, kNew, kRefused, false, OpenAction::kDestroyFrame, false, false, false, false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Paths compare as whole names, letters without regard to case and forward slashes equal to
// backslashes, so a mere prefix gives -1, as does an empty list. With the single-byte table every
// byte is a character of its own.
TEST(FolderWalk, FindsThePathAsWindowsComparesNames) {
  const LeadByteTable single = SingleByteCodePage();
  std::vector<std::string> list{"C:\\a\\one.jpg", "C:\\a\\two.png"};
  EXPECT_EQ(FolderIndexOf(list, "C:\\a\\two.png", single), 1);
  EXPECT_EQ(FolderIndexOf(list, "c:\\A\\TWO.PNG", single), 1);
  EXPECT_EQ(FolderIndexOf(list, "C:/a/one.jpg", single), 0);
  EXPECT_EQ(FolderIndexOf(list, "C:\\a\\two.pn", single), -1);
  EXPECT_EQ(FolderIndexOf({}, "x", single), -1);
}

// A path is listed when its type is one the walk browses, or when it is the chosen path (compared
// without case) and of a type the viewer reads. A readable but unbrowsable file stays out when
// another file was chosen.
TEST(FolderWalk, ListsBrowsablePicturesAndTheChosenReadableOne) {
  const struct {
    const char* path;
    const char* chosen;
    bool listed;
  } cases[] = {
      {"C:\\a\\red.jpg", "", true},
      {"C:\\a\\grey.pgm", "", false},              // read, but not walked through
      {"C:\\a\\grey.pgm", "c:\\a\\GREY.PGM", true}, // unless it is the one chosen
      {"C:\\a\\notes.txt", "C:\\a\\notes.txt", false}, // a type the viewer cannot read
      {"C:\\a\\grey.pgm", "C:\\a\\other.pgm", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListedInFolder(c.path, c.chosen, SingleByteCodePage()), c.listed) << c.path << " / " << c.chosen;
}

// Expected next and previous positions for a zero-based index in a list of count entries; -1 means
// there is nowhere to go.
struct WalkCase {
  int index, count, next, previous;
};

class FolderWalkTable : public ::testing::TestWithParam<WalkCase> {};

// Any index outside 0..count−1, whether -1 or a stale 7 of 3, is treated as lying before the first
// entry: next gives 0 and previous gives the last, 2. A single entry steps to itself both ways.
TEST_P(FolderWalkTable, StaysInsideTheList) {
  const WalkCase c = GetParam();
  EXPECT_EQ(NextFolderIndex(c.index, c.count), c.next);
  EXPECT_EQ(PreviousFolderIndex(c.index, c.count), c.previous);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderWalkTable,
                         ::testing::Values(WalkCase{0, 0, -1, -1},   // empty list: nothing
                                           WalkCase{-1, 0, -1, -1},
                                           WalkCase{-1, 3, 0, 2},    // unlisted: before the first
                                           WalkCase{0, 3, 1, 2},     // wraps backwards
                                           WalkCase{1, 3, 2, 0},
                                           WalkCase{2, 3, 0, 1},     // wraps forwards
                                           WalkCase{0, 1, 0, 0},
                                           WalkCase{7, 3, 0, 2}));   // stale index after a rescan

// Encoding gives a text of fixed length 90 whose first eight characters are checked literally.
// Decoding returns the same bytes, including max_x and max_y of -1. A text two characters short is
// refused, and so is one made of non-hex characters.
TEST(ViewerPlacement, RoundTripsInTheSystemFormat) {
  PlacementRecord r;
  r.show_command = PlacementRecord::kMaximized;
  // The comma operator sets all four edges in one statement.
  r.left = 10, r.top = 20, r.right = 610, r.bottom = 420;
  r.max_x = r.max_y = -1;
  const std::string text = EncodePlacement(r);
  ASSERT_EQ(text.size(), 90u);
  EXPECT_EQ(text.substr(0, 8), "2C000000");
  PlacementRecord back;
  ASSERT_TRUE(DecodePlacement(text, &back));
  EXPECT_EQ(back.Bytes(), r.Bytes());
  std::string damaged = text;
  // Swapping one digit between '0' and '1' keeps the text valid hex, so only the checksum can
  // reject it.
  damaged[20] = damaged[20] == '0' ? '1' : '0';
  EXPECT_FALSE(DecodePlacement(damaged, &back));     // checksum
  EXPECT_FALSE(DecodePlacement(text.substr(2), &back));
  EXPECT_FALSE(DecodePlacement(std::string(90, 'G'), &back));
}

// The input placement, whether clamping succeeds, and the record expected afterwards; the expected
// fields are ignored when ok is false.
struct ClampCase {
  const char* name;
  int32_t show, left, top, right, bottom;
  bool ok;
  int32_t want_show, want_left, want_top, want_right, want_bottom;
};

class PlacementClamp : public ::testing::TestWithParam<ClampCase> {};

// The work area is 1024 x 738 from the origin. An off-screen rectangle keeps its size and is moved
// in: 400 x 400 at (3000, −500) ends at left 1024 − 400 = 624, top 0. A larger one is cut to the
// area, int32 extremes included. Show 2 and 0 come back as 1 while 3 stays, and zero-width or
// reversed rectangles fail.
TEST_P(PlacementClamp, KeepsTheFrameOnTheWorkArea) {
  const ClampCase c = GetParam();
  PlacementRecord r;
  r.show_command = c.show;
  r.left = c.left, r.top = c.top, r.right = c.right, r.bottom = c.bottom;
  ASSERT_EQ(ClampPlacement(&r, Rect{0, 0, 1024, 738}), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(r.show_command, c.want_show);
  EXPECT_EQ(r.left, c.want_left);
  EXPECT_EQ(r.top, c.want_top);
  EXPECT_EQ(r.right, c.want_right);
  EXPECT_EQ(r.bottom, c.want_bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementClamp,
    ::testing::Values(ClampCase{"Inside", 1, 10, 20, 610, 420, true, 1, 10, 20, 610, 420},
                      ClampCase{"MaximizedStays", 3, 10, 20, 610, 420, true, 3, 10, 20, 610, 420},
                      ClampCase{"MinimizedComesBackNormal", 2, 10, 20, 610, 420, true, 1, 10, 20, 610, 420},
                      ClampCase{"HiddenComesBackNormal", 0, 10, 20, 610, 420, true, 1, 10, 20, 610, 420},
                      ClampCase{"OffScreenMovedIn", 1, 3000, -500, 3400, -100, true, 1, 624, 0, 1024, 400},
                      ClampCase{"TooLargeShrunk", 1, -50, -50, 5000, 5000, true, 1, 0, 0, 1024, 738},
                      ClampCase{"Empty", 1, 10, 10, 10, 200, false, 0, 0, 0, 0, 0},
                      ClampCase{"Reversed", 1, 500, 500, 100, 100, false, 0, 0, 0, 0, 0},
                      ClampCase{"Extremes", 1, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true, 1, 0, 0, 1024, 738}),
    [](const auto& info) { return std::string(info.param.name); });

// Separators carry image −1, and every other button an index into the image strip. Positions are
// fixed: the five-second slide button at 2 is a check button, zoom out and in sit at 7 and 8, and
// About at 15 uses image 14, so image numbers do not follow button positions.
TEST(PictureToolbar, SixteenButtonsOverTheImageStrip) {
  const auto& b = PictureToolbarButtons();
  int separators = 0;
  for (const auto& button : b) {
    if (button.Separator()) {
      ++separators;
      EXPECT_EQ(button.image, -1);
      continue;
    }
    EXPECT_GE(button.image, 0);
    EXPECT_LT(button.image, kPictureToolbarImages);
  }
  EXPECT_EQ(separators, 3);
  EXPECT_EQ(b[2].command, kCmdSlideEveryFiveSeconds);
  EXPECT_TRUE(b[2].check);
  EXPECT_EQ(b[7].command, kCmdZoomOut);
  EXPECT_EQ(b[8].command, kCmdZoomIn);
  EXPECT_EQ(b[15].command, kCmdAbout);
  EXPECT_EQ(b[15].image, 14);
}

TEST(Zoom, StepsWithinItsLimitsInSinglePrecision) {
  std::vector<float> shown;
  ZoomStep z{1.0f, false};
  for (int i = 0; i < 20; ++i) {
    z = StepZoom(z.factor, true);
    if (!z.changed) break;
    shown.push_back(z.factor);
  }
  ASSERT_EQ(shown.size(), 14u);  // 1.2 .. 3.8
  EXPECT_NEAR(shown.back(), 3.8f, 1e-5);
  EXPECT_EQ(z.factor, 4.0f);
  EXPECT_FALSE(StepZoom(4.0f, true).changed);

  z = ZoomStep{1.0f, false};
  int steps_out = 0;
  for (;;) {
    z = StepZoom(z.factor, false);
    if (!z.changed) break;
    ++steps_out;
  }
  EXPECT_EQ(steps_out, 4);  // 0.8, 0.6, 0.4, 0.2
  EXPECT_EQ(z.factor, 0.2f);
}

// A side that would scale below one pixel is held at 1, as is each side of a 0 x 0 picture; 400 x
// 300 at 1.2 gives 480 x 360.
TEST(Zoom, SizesNeverZero) {
  EXPECT_EQ(ZoomedSize(400, 300, 1.2f).height, 360);
  EXPECT_EQ(ZoomedSize(400, 300, 1.2f).width, 480);
  EXPECT_EQ(ZoomedSize(1000, 1, 0.2f).height, 1);
  EXPECT_EQ(ZoomedSize(1000, 1, 0.2f).width, 1000);
  EXPECT_EQ(ZoomedSize(1, 1000, 0.2f).width, 1);
  EXPECT_EQ(ZoomedSize(0, 0, 2.0f).width, 1);
}

// The expected sizes follow from scaling the height first and deriving the width from it. Height
// 64 at 1.2 is 76.8, rounded to 77, so width 32·77/64 = 38.5 goes to the even 38 and 96·77/64 =
// 115.5 goes to 116. Height 2 at 1.4 is 2.8, rounded to 3, so widths 7.5 and 4.5 go to 8 and 4.
TEST(Zoom, HalvesGoToTheEvenNeighbour) {
  struct Case {
    int w, h;
    float factor;
    int want_w, want_h;
  };
  const Case cases[] = {
      {32, 64, 1.2f, 38, 77},   // width 38.5
      {96, 64, 1.2f, 116, 77},  // width 115.5
      {5, 2, 1.4f, 8, 3},       // width 7.5
      {3, 2, 1.4f, 4, 3},       // width 4.5
  };
  for (const Case& c : cases) {
    const ZoomSize z = ZoomedSize(c.w, c.h, c.factor);
    EXPECT_EQ(z.width, c.want_w) << c.w << "x" << c.h << " at " << c.factor;
    EXPECT_EQ(z.height, c.want_h) << c.w << "x" << c.h << " at " << c.factor;
  }
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// A typed extension is kept when it is a known picture type, in any case and under any filter, so
// .jpeg stays under the bitmap filter. Any other extension, such as .holiday or .png, gets the
// filter's own added: 2 adds .jpg, 1 adds .bmp. A dot in a folder name does not count, and a path
// ending in a separator comes back unchanged.
TEST(SaveNames, KeepAWrittenExtensionElseAddTheChosenFilters) {
  const struct {
    const char* typed;
    int filter;
    const char* written;
  } cases[] = {
      {"C:\\pics\\shot", 2, "C:\\pics\\shot.jpg"},
      {"C:\\pics\\shot", 1, "C:\\pics\\shot.bmp"},
      {"C:\\pics\\saved.jpeg", 1, "C:\\pics\\saved.jpeg"},
      {"C:\\pics\\saved.JPE", 1, "C:\\pics\\saved.JPE"},
      {"C:\\pics\\saved.Bmp", 2, "C:\\pics\\saved.Bmp"},
      {"C:\\pics\\my.holiday", 2, "C:\\pics\\my.holiday.jpg"},
      {"C:\\pics\\shot.png", 1, "C:\\pics\\shot.png.bmp"},
      {"C:\\my.jpg\\shot", 2, "C:\\my.jpg\\shot.jpg"},
      {"C:\\pics\\", 2, "C:\\pics\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveAsPath(c.typed, c.filter, SingleByteCodePage()), c.written) << c.typed;

  // Shift-JIS: a name ending in "能" (94 5C) is a file name, not a folder with its separator.
  const unsigned char ranges[] = {0x81, 0x9F, 0xE0, 0xFC};
  // The ranges are given as consecutive first/last pairs, and 2 is the number of pairs.
  const LeadByteTable sjis = LeadBytesFromRanges(ranges, 2);
  EXPECT_EQ(SaveAsPath("C:\\pics\\\x94\x5C", 2, sjis), "C:\\pics\\\x94\x5C.jpg");
  // A backslash after a double-byte character still ends a folder, so this path comes back
  // unchanged.
  EXPECT_EQ(SaveAsPath("C:\\\x94\x5C\\", 2, sjis), "C:\\\x94\x5C\\");
}

}  // namespace
}  // namespace px

namespace px {
namespace {

// Title and author are joined by four spaces. With true all 50 + 4 + 25 = 79 characters stay, with
// false the result is cut to 74, and short parts are neither padded nor cut.
TEST(OlderCaption, CutsAsTheCallerSays) {
  const std::string title(50, 'T'), author(25, 'A');
  EXPECT_EQ(OlderPackageCaption(title, author, true), title + "    " + author);  // all 79
  EXPECT_EQ(OlderPackageCaption(title, author, false).size(), 74u);
  EXPECT_EQ(OlderPackageCaption("Old", "Bea", false), "Old    Bea");
}

}  // namespace
}  // namespace px
