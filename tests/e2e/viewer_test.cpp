// The viewer under Windows: packages and older packages named on the command line,
// damaged files, picture files and their folder, the stored placement and the file types.
#include <gtest/gtest.h>

#include "common/old_package.h"
#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"
#include "win/system_code_page.h"

namespace e2e {
namespace {

// The viewer's command ids, as the tests post them in WM_COMMAND.
constexpr int kCmdOpen = 40002;
constexpr int kCmdAbout = 40005;
constexpr int kCmdNext = 40025;
constexpr int kCmdSaveAs = 40029;
constexpr int kCmdOpenOtherFile = 40040;
constexpr int kCmdRegisterTypes = 40050;
constexpr int kCmdCancelTypes = 40051;

// A folder of the work area (created, emptied of files) with a copy of the viewer in it,
// so that each test has its own viewer.ini.
std::string FreshFolder(const std::string& name) {
  // The trailing backslash lets callers append names directly. CreateDirectoryA's failure on an
  // existing folder is ignored. Only files are deleted, so subfolders stay.
  const std::string folder = WorkPath(name) + "\\";
  CreateDirectoryA(WorkPath(name).c_str(), nullptr);
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + found.cFileName).c_str());
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  return folder;
}

std::string ViewerIn(const std::string& folder) {
  const std::string path = folder + "Viewer.exe";
  // FALSE lets the copy overwrite a viewer left by an earlier run.
  EXPECT_TRUE(CopyFileA(DistPath("Viewer.exe").c_str(), path.c_str(), FALSE));
  return path;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// area is the picture window's client rectangle on screen, taken once after layout. Every screen
// read uses it, so it no longer matches if the window moves.
struct RunningViewer {
  Process process;
  HWND frame = nullptr;
  HWND picture = nullptr;
  RECT area{};
};

// The argument is quoted, since test paths hold blanks such as "viewer with blanks". An empty
// argument gives an empty command line.
void StartViewer(const std::string& viewer, const std::string& argument, RunningViewer* v) {
  ASSERT_TRUE(v->process.Start(viewer, argument.empty() ? "" : Quoted(argument)));
  v->frame = WaitForWindow(v->process.Id(), "MAINEX");
  ASSERT_TRUE(v->frame) << "no frame";
  v->picture = FindChild(v->frame, "MXS");
  ASSERT_TRUE(v->picture) << "no picture window";
  // The picture window is made 100 x 100 and then laid out across the frame's width.
  ASSERT_TRUE(WaitUntil([&] {
    RECT frame{}, picture{};
    GetClientRect(v->frame, &frame);
    GetClientRect(v->picture, &picture);
    // frame.right > 0 rules out a frame that has not been sized yet, where a zero-width picture
    // window would also match.
    return frame.right > 0 && picture.right == frame.right;
  }, 10000)) << "the picture window was not laid out";
  v->area = ClientRectOnScreen(v->picture);
}

// The colour at the centre of the picture window.
px::Rgb Centre(const RunningViewer& v) { return CentreColour(v.area); }

// Polls the centre of the area for up to 15 s.
bool ShowsColour(const RunningViewer& v, px::Rgb colour) {
  // Generous: the i686 programs run emulated, on a machine shared with other builds.
  return WaitUntil([&] { return Near(Centre(v), colour); }, 15000);
}

// Answers a message box of the process and returns its text.
std::string AnswerMessage(Process& p) {
  // "(no message box)" is returned instead, so a failing comparison prints it.
  HWND box = WaitForDialog(p.Id());
  return box ? AnswerMessageBox(box) : "(no message box)";
}

std::vector<uint8_t> SampleQpk() { return px::BuildQpkFile(SampleOptions(), SamplePictures()); }

// These fields give the caption "Old show    Bea" that the older-package tests expect.
px::OldPackageOptions OlderHeader() {
  px::OldPackageOptions h;
  h.magic = "QPU";
  h.title = "Old show";
  h.author = "Bea";
  h.effects_on = false;
  return h;
}

// Three entries. OlderPackageOpens expects green first and red next, so the 16 x 16 entry with no
// name is not one of the pictures walked.
std::vector<uint8_t> SampleQpu() {
  return px::BuildOldPackageFile(OlderHeader(), {{"", SolidJpeg(16, 16, kBackground)},
                                                 {"first", SolidJpeg(100, 60, kGreen)},
                                                 {"second", SolidJpeg(100, 60, kRed)}});
}

// The blanks in the folder name check that the quoted command line reaches the viewer whole.
TEST(Viewer, PackageFromAFolderWithBlanksShowsItsCaptionAndFirstPicture) {
  const std::string folder = FreshFolder("viewer with blanks");
  const std::string package = folder + "my show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  EXPECT_EQ(WindowTitle(v.frame), "Holiday    Ann");
  EXPECT_TRUE(ShowsColour(v, kRed)) << Describe(Centre(v));
  // The 120 x 80 picture stands centred at its own size: the background shows beside it.
  const RECT& a = v.area;
  const px::Bitmap24 shot = CaptureScreen(a);
  const int cx = (a.right - a.left) / 2, cy = (a.bottom - a.top) / 2;
  EXPECT_TRUE(Near(At(shot, cx - 55, cy), kRed));
  EXPECT_TRUE(Near(At(shot, cx + 55, cy), kRed));
  EXPECT_TRUE(Near(At(shot, cx - 70, cy), kBackground)) << Describe(At(shot, cx - 70, cy));
  EXPECT_TRUE(Near(At(shot, cx, cy + 50), kBackground));
  // Space shows the next picture of the package.
  PostMessageA(v.picture, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(ShowsColour(v, kGreen)) << Describe(Centre(v));
}

TEST(Viewer, OlderPackageOpens) {
  const std::string folder = FreshFolder("viewer_older");
  const std::string package = folder + "old.qpu";
  WriteFileBytes(package, SampleQpu());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  EXPECT_EQ(WindowTitle(v.frame), "Old show    Bea");
  EXPECT_TRUE(ShowsColour(v, kGreen)) << Describe(Centre(v));
  PostMessageA(v.frame, WM_COMMAND, kCmdNext, 0);
  EXPECT_TRUE(ShowsColour(v, kRed)) << Describe(Centre(v));
}

// name labels the test and its folder, file gives the name and extension under which the bytes are
// written, and bytes builds the damaged content.
struct DamagedCase {
  const char* name;
  const char* file;
  std::vector<uint8_t> (*bytes)();
};

class DamagedPackage : public ::testing::TestWithParam<DamagedCase> {};

// Each damaged package gives a message; the viewer then runs on with nothing open.
TEST_P(DamagedPackage, GivesAMessageAndNoCrash) {
  // Each case gets its own folder, so its viewer.ini and package stay apart from the others.
  const std::string folder = FreshFolder(std::string("viewer_damaged_") + GetParam().name);
  const std::string package = folder + GetParam().file;
  WriteFileBytes(package, GetParam().bytes());
  Process p;
  ASSERT_TRUE(p.Start(ViewerIn(folder), Quoted(package)));
  const std::string text = AnswerMessage(p);
  // The message must mention "package". Afterwards the frame carries the bare "Viewer" caption and
  // the process keeps running.
  EXPECT_NE(text.find("package"), std::string::npos) << text;
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  EXPECT_EQ(WindowTitle(frame), "Viewer");
  Sleep(300);  // it must not end after the message
  EXPECT_TRUE(p.Running());
}

// Two damages of each package kind, built from SampleQpk and SampleQpu by cutting them short or
// changing one byte at a fixed position.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPackage,
    ::testing::Values(DamagedCase{"QpkCut", "cut.qpk",
                                  [] {
                                    auto b = SampleQpk();
                                    // The last 100 bytes are removed.
                                    b.resize(b.size() - 100);
                                    return b;
                                  }},
                      DamagedCase{"QpkHugeCount", "count.qpk",
                                  [] {
                                    auto b = SampleQpk();
                                    b[1440 + 3] = 0x7F;
                                    return b;
                                  }},
                      DamagedCase{"QpuCut", "cut.qpu",
                                  [] {
                                    auto b = SampleQpu();
                                    b.resize(1200 + 124);
                                    return b;
                                  }},
                      DamagedCase{"QpuBadOffset", "offset.qpu",
                                  [] {
                                    auto b = SampleQpu();
                                    b[1200 + 124 + 104 + 3] = 0x40;
                                    return b;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture at its own size, centred: every pixel as our own reader decodes the file.
int MismatchedPixels(const RunningViewer& v, const px::Bitmap24& expected) {
  const RECT& a = v.area;
  const px::Bitmap24 shot = CaptureScreen(a);
  const int x0 = (a.right - a.left - expected.Width()) / 2, y0 = (a.bottom - a.top - expected.Height()) / 2;
  int bad = 0;
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (!Near(At(shot, x0 + x, y0 + y), expected.Pixel(x, y))) ++bad;
  return bad;
}

class PictureFormats : public ::testing::TestWithParam<const char*> {};

// The fixture is copied from the unit tests and decoded by our own reader with the system's lead
// bytes. The viewer's screen must then match it pixel for pixel, and a plain picture file leaves
// the caption "Viewer".
TEST_P(PictureFormats, OpenFromTheCommandLine) {
  const std::string folder = FreshFolder(std::string("viewer_format_") + GetParam());
  const std::string source = DistPath(std::string("..\\..\\tests\\unit\\imaging\\fixtures\\") + GetParam());
  const std::string picture = folder + GetParam();
  ASSERT_TRUE(CopyFileA(source.c_str(), picture.c_str(), FALSE)) << source;
  px::Bitmap24 expected;
  ASSERT_EQ(px::LoadPictureFile(picture, px::SystemLeadBytes(), &expected).status, px::LoadStatus::kLoaded);
  RunningViewer v;
  StartViewer(ViewerIn(folder), picture, &v);
  EXPECT_TRUE(WaitUntil([&] { return MismatchedPixels(v, expected) == 0; }, 5000))
      << MismatchedPixels(v, expected) << " pixels differ";
  EXPECT_EQ(WindowTitle(v.frame), "Viewer");
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFormats,
                         ::testing::Values("png24.png", "bmp24.bmp", "gif8.gif", "tiff_rgb.tif", "tga_plain.tga",
                                           "pcx_rgb.pcx"),
                         [](const auto& info) {
                           // gtest parameter names allow only letters, digits and underscores, so
                           // "png24.png" becomes "png24_png".
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });

// The files of the folder in the order the folder gives them: its pictures as the viewer
// walks them, or every file.
std::vector<std::string> FolderFiles(const std::string& folder, bool browsable_only) {
  // FindFirstFileA's enumeration order is taken as it comes, with no sorting. Directories are
  // skipped, and the browsable filter goes by the upper-cased extension.
  std::vector<std::string> list;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return list;
  do {
    const std::string name = found.cFileName;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (!browsable_only || px::IsBrowsableExtension(px::UpperExtension(name, px::SystemLeadBytes())))
      list.push_back(name);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return list;
}

// Three 90 x 70 pictures and a text file. notes.txt is not browsable, so the walk order holds
// three names, taken from the folder listing rather than assumed alphabetical.
TEST(Viewer, NextWalksThePictureFolderAndWraps) {
  const std::string folder = FreshFolder("viewer_walk");
  const std::vector<std::pair<std::string, px::Rgb>> files = {
      {"one.bmp", kRed}, {"two.jpg", kGreen}, {"three.bmp", kBackground}};
  for (const auto& f : files) {
    px::Bitmap24 b(90, 70);
    b.Fill(f.second);
    std::vector<uint8_t> bytes;
    if (px::UpperExtension(f.first, px::SystemLeadBytes()) == ".BMP") px::EncodeBmp24(b, &bytes, nullptr);
    else bytes = SolidJpeg(90, 70, f.second);
    WriteFileBytes(folder + f.first, bytes);
  }
  WriteFileBytes(folder + "notes.txt", {'h', 'i'});
  const std::vector<std::string> order = FolderFiles(folder, true);
  ASSERT_EQ(order.size(), 3u);
  auto colour_of = [&](const std::string& name) {
    for (const auto& f : files)
      if (f.first == name) return f.second;
    return px::Rgb{};
  };
  RunningViewer v;
  StartViewer(ViewerIn(folder), folder + order[0], &v);
  ASSERT_TRUE(ShowsColour(v, colour_of(order[0]))) << Describe(Centre(v));
  // step % 3 makes the third Next land on order[0].
  for (int step = 1; step <= 3; ++step) {  // the third step wraps to the first
    PostMessageA(v.frame, WM_COMMAND, kCmdNext, 0);
    const std::string& expected = order[size_t(step % 3)];
    EXPECT_TRUE(ShowsColour(v, colour_of(expected))) << "step " << step << " " << Describe(Centre(v));
  }
  // Backspace steps back one place: from order[0] it wraps to order[2].
  PostMessageA(v.picture, WM_KEYDOWN, VK_BACK, 0);  // back over the wrap to the last
  EXPECT_TRUE(ShowsColour(v, colour_of(order[2]))) << Describe(Centre(v));
}

// A JPEG whose first Huffman table names a DC symbol past 15: the header reads, and the
// library gives up only inside its start of decoding, several of its frames deep. Its error
// comes back through them (a 64-bit program unwinds them by their tables).
std::vector<uint8_t> JpegWithBadDcTable(px::Rgb colour) {
  // A JPEG DHT segment is FF C4, a 2-byte length and a class/id byte, where 0x00 means DC table 0.
  // Then come 16 length counts, which puts the first symbol at i + 21. Setting it to 0x20 makes it
  // 32. When no such table is found the result is empty, which the test asserts against.
  std::vector<uint8_t> bytes = SolidJpeg(90, 70, colour);
  for (size_t i = 0; i + 21 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC4 && bytes[i + 4] == 0x00) {
      bytes[i + 21] = 0x20;
      return bytes;
    }
  return {};
}

TEST(Viewer, AJpegTheLibraryRefusesShowsNothingAndTheNextPictureFollows) {
  const std::string folder = FreshFolder("viewer_bad_jpeg");
  const std::vector<uint8_t> damaged = JpegWithBadDcTable(kRed);
  ASSERT_FALSE(damaged.empty());
  WriteFileBytes(folder + "damaged.jpg", damaged);
  px::Bitmap24 refused;
  // Our own reader must refuse the file too, which shows that the damage is one the library
  // detects.
  ASSERT_EQ(px::LoadPictureFile(folder + "damaged.jpg", px::SystemLeadBytes(), &refused).status,
            px::LoadStatus::kFailed);
  WriteFileBytes(folder + "good.jpg", SolidJpeg(90, 70, kGreen));
  RunningViewer v;
  StartViewer(ViewerIn(folder), folder + "damaged.jpg", &v);
  // Next moves past the refused picture to good.jpg, and the process stays alive.
  PostMessageA(v.frame, WM_COMMAND, kCmdNext, 0);
  EXPECT_TRUE(ShowsColour(v, kGreen)) << Describe(Centre(v));
  EXPECT_TRUE(v.process.Running());
}

TEST(Viewer, PlacementIsWrittenOnExitAndRestored) {
  const std::string folder = FreshFolder("viewer_placement");
  const std::string viewer = ViewerIn(folder);
  {
    RunningViewer v;
    StartViewer(viewer, "", &v);
    SetWindowPos(v.frame, nullptr, 50, 60, 600, 400, SWP_NOZORDER);
    // 600 x 400 placed at (50, 60) gives the rectangle (50, 60)-(650, 460).
    ASSERT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(v.frame), RECT{50, 60, 650, 460}); }, 3000));
    PostMessageA(v.frame, WM_CLOSE, 0, 0);
    ASSERT_TRUE(v.process.WaitExit(10000));
  }
  const std::vector<uint8_t> ini = ReadFileBytes(folder + "viewer.ini");
  const std::string text(ini.begin(), ini.end());
  EXPECT_NE(text.find("[Main]"), std::string::npos) << text;
  const size_t pos = text.find("Pos=");
  ASSERT_NE(pos, std::string::npos) << text;
  // The Pos value is 90 characters: 11 values of 4 bytes at two hex digits each make 88, plus 2
  // for the checksum.
  EXPECT_EQ(text.find_first_of("\r\n", pos) - (pos + 4), 90u) << text;
  RunningViewer again;
  StartViewer(viewer, "", &again);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(again.frame), RECT{50, 60, 650, 460}); }, 3000));
}

// Writes viewer.ini with the placement record of these eleven values, as the viewer stores it.
void WritePlacement(const std::string& folder, const int32_t (&values)[11]) {
  // Each value is written little-endian, two uppercase hex digits per byte: 44 becomes "2C000000"
  // and -1 becomes "FFFFFFFF". The checksum is the sum of all 44 bytes, kept to its low byte.
  // digits holds two digits and the terminator.
  std::string hex;
  unsigned sum = 0;
  char digits[3];
  for (int32_t v : values)
    for (int i = 0; i < 4; ++i) {
      const unsigned b = (uint32_t(v) >> (8 * i)) & 0xFF;
      sum += b;
      snprintf(digits, sizeof digits, "%02X", b);
      hex += digits;
    }
  snprintf(digits, sizeof digits, "%02X", sum & 0xFF);
  hex += digits;
  WriteTextFile(folder + "viewer.ini", "[Main]\r\nPos=" + hex + "\r\n");
}

TEST(Viewer, MinimisedOffScreenPlacementComesBackNormalOnTheScreen) {
  const std::string folder = FreshFolder("viewer_placement_clamped");
  const std::string viewer = ViewerIn(folder);
  // Minimised (2), normal rectangle 5000,5000 - 5400,5300.
  WritePlacement(folder, {44, 0, 2, -1, -1, -1, -1, 5000, 5000, 5400, 5300});
  RunningViewer v;
  StartViewer(viewer, "", &v);
  // It comes back in the normal state, keeps its 400 x 300 size, and is moved so that it ends
  // inside the work area.
  EXPECT_FALSE(IsIconic(v.frame));
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT r = WindowRectOf(v.frame);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
  EXPECT_LE(r.right, work.right);
  EXPECT_LE(r.bottom, work.bottom);
}

// A placement that cannot be written (a read-only viewer.ini) is said once, even when a
// second close arrives while the box stands, and the old file keeps every byte.
TEST(Viewer, PlacementThatCannotBeWrittenIsReportedOnceAndTheOldFileKept) {
  const std::string folder = FreshFolder("viewer_placement_read_only");
  const std::string ini = folder + "viewer.ini";
  // The read-only attribute is cleared first; DeleteFileA would fail on a read-only file.
  SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);  // left by an earlier run
  DeleteFileA(ini.c_str());
  const std::string viewer = ViewerIn(folder);
  WritePlacement(folder, {44, 0, 1, -1, -1, -1, -1, 40, 50, 640, 450});
  // The file's bytes from before the viewer starts, compared after the failed write.
  const std::vector<uint8_t> old = ReadFileBytes(ini);
  ASSERT_TRUE(SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_READONLY));
  RunningViewer v;
  StartViewer(viewer, "", &v);
  SetWindowPos(v.frame, nullptr, 70, 80, 500, 300, SWP_NOZORDER);
  PostMessageA(v.frame, WM_CLOSE, 0, 0);
  // The second close is posted while the Error box stands. Exactly one box must appear, and the
  // process must end once it is answered.
  HWND box = WaitForDialogTitled(v.process.Id(), "Error", 10000);
  ASSERT_TRUE(box) << "no message box";
  PostMessageA(v.frame, WM_CLOSE, 0, 0);
  const std::string text = AnswerMessageBox(box);
  EXPECT_EQ(text.rfind("Cannot write ", 0), 0u) << text;
  EXPECT_NE(text.find("viewer.ini"), std::string::npos) << text;
  EXPECT_TRUE(v.process.WaitExit(10000)) << "a second message box?";
  EXPECT_EQ(ReadFileBytes(ini), old);
  SetFileAttributesA(ini.c_str(), FILE_ATTRIBUTE_NORMAL);
  WIN32_FIND_DATAA found;
  // No file matching "~px*" may be left in the folder after the failed write.
  HANDLE find = FindFirstFileA((folder + "~px*").c_str(), &found);
  EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "a temporary file is left: " << found.cFileName;
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

TEST(Viewer, RegistersAndCancelsThePackageTypes) {
  const std::string folder = FreshFolder("viewer registry");
  const std::string viewer = ViewerIn(folder);
  RunningViewer v;
  StartViewer(viewer, "", &v);
  PostMessageA(v.frame, WM_COMMAND, kCmdRegisterTypes, 0);
  // The qpu command key signals that registration has finished, after which the qpk keys are read.
  ASSERT_TRUE(WaitUntil([] { return ClassesDefault("qpu.doc\\shell\\open\\command") != "(missing)"; }, 5000));
  // The viewer names itself as Windows started it.
  const std::string command = ClassesDefault("qpk.doc\\shell\\open\\command");
  EXPECT_EQ(command.substr(0, 1), "\"") << command;
  // The command quotes both the viewer's full path and "%1".
  EXPECT_NE(command.find("viewer registry\\Viewer.exe\" \"%1\""), std::string::npos) << command;
  // The icon is the viewer's icon at index 1.
  EXPECT_NE(ClassesDefault("qpk.doc\\DefaultIcon").find("Viewer.exe\",1"), std::string::npos);
  for (const char* type : {"qpk", "qpu"}) {
    const std::string t = type;
    EXPECT_EQ(ClassesDefault("." + t), t + ".doc");
    EXPECT_EQ(ClassesDefault(t + ".doc"), (t == "qpk" ? "QPK" : "QPU") + std::string(" picture package"));
  }
  // The shell adds keys below the extension key; they go with it.
  HKEY progids = nullptr;
  // An OpenWithProgids subkey is created below .qpk. Cancelling must still remove the whole
  // extension key and the command key, while qpk.doc keeps its description.
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, ".qpk\\OpenWithProgids", &progids), ERROR_SUCCESS);
  RegCloseKey(progids);
  PostMessageA(v.frame, WM_COMMAND, kCmdCancelTypes, 0);
  EXPECT_TRUE(WaitUntil([] { return ClassesDefault(".qpu") == "(missing)"; }, 5000));
  EXPECT_EQ(ClassesDefault(".qpk"), "(missing)");
  EXPECT_EQ(ClassesDefault("qpk.doc\\shell\\open\\command"), "(missing)");
  EXPECT_EQ(ClassesDefault("qpk.doc"), "QPK picture package");
}

// A frame closed maximised comes back maximised, and Restore gives its normal rectangle.
TEST(Viewer, MaximisedPlacementComesBackMaximisedAndRestoresToItsRectangle) {
  const std::string folder = FreshFolder("viewer_placement_maximised");
  const std::string viewer = ViewerIn(folder);
  WritePlacement(folder, {44, 0, 3, -1, -1, -1, -1, 50, 60, 650, 460});  // 3: maximised
  RunningViewer v;
  StartViewer(viewer, "", &v);
  // Maximised straight from start-up. Restore must then give the stored normal rectangle.
  EXPECT_TRUE(IsZoomed(v.frame));
  PostMessageA(v.frame, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsZoomed(v.frame); }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(v.frame), RECT{50, 60, 650, 460}); }, 5000));
}

// Types the name into the viewer's Save dialog with the filter at `filter_index` (0 BMP,
// 1 JPEG) and confirms it.
void SaveThroughDialog(RunningViewer& v, const std::string& typed, int filter_index) {
  PostMessageA(v.frame, WM_COMMAND, kCmdSaveAs, 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Save");
  ASSERT_TRUE(dialog);
  HWND types = GetDlgItem(dialog, 0x470);  // the file type box
  ASSERT_TRUE(types);
  // CB_SETCURSEL sends no notification, so CBN_SELENDOK is sent by hand to make the dialog take
  // the new filter.
  SendMessageA(types, CB_SETCURSEL, WPARAM(filter_index), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELENDOK), LPARAM(types));
  // The name is typed into control 0x47C, the same control the Open dialogs below use.
  SetDlgItemTextA(dialog, 0x47C, typed.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // The dialog must close. The helper returns void for ASSERT, and its callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
}

// The bytes of a file once it has been written whole (it reads as a picture of `format`).
bool WrittenAs(const std::string& path, px::PictureFormat format) {
  // Polls for up to 10 s. A missing, empty or half-written file does not decode as the format, so
  // it is read again.
  return WaitUntil([&] {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    px::Bitmap24 decoded;
    return !bytes.empty() &&
           px::DecodePictureBytes(format, bytes.data(), bytes.size(), nullptr, 0, &decoded).status ==
               px::LoadStatus::kLoaded;
  }, 10000);
}

TEST(Viewer, SaveAsWritesJpegNamesAsJpegAndAddsTheFiltersExtensionToOtherNames) {
  const std::string folder = FreshFolder("viewer_save_names");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  const struct {
    const char* typed;
    int filter;
    const char* written;
    px::PictureFormat format;
  } cases[] = {
      {"saved.jpeg", 0, "saved.jpeg", px::PictureFormat::kJpeg},  // the name wins over the filter
      {"saved.jpe", 0, "saved.jpe", px::PictureFormat::kJpeg},
      {"my.holiday", 1, "my.holiday.jpg", px::PictureFormat::kJpeg},
      {"my.holiday", 0, "my.holiday.bmp", px::PictureFormat::kBmp},
  };
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SaveThroughDialog(v, folder + c.typed, c.filter));
    EXPECT_TRUE(WrittenAs(folder + c.written, c.format)) << c.typed;
  }
}

// Save As writes through a temporary file of its own beside the target: a temporary name that
// another writer holds (one that lets nobody read it) is passed over, never truncated or shared.
TEST(Viewer, SaveAsPassesOverATemporaryFileAnotherWriterHolds) {
  const std::string folder = FreshFolder("viewer_save_beside_writer");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  const std::string other = folder + "~px0";
  // Write access with only write sharing, so the viewer cannot open ~px0 to read it. The viewer
  // must use another name, and ~px1 must be gone afterwards.
  HANDLE hold = CreateFileA(other.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  const std::string others_bytes = "another build";
  DWORD put = 0;
  ASSERT_TRUE(::WriteFile(hold, others_bytes.data(), DWORD(others_bytes.size()), &put, nullptr));
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  ASSERT_NO_FATAL_FAILURE(SaveThroughDialog(v, folder + "shot", 1));
  const bool saved = WrittenAs(folder + "shot.jpg", px::PictureFormat::kJpeg);
  // Closed only after the save has been waited for, so the viewer worked while ~px0 was held.
  CloseHandle(hold);
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadFileBytes(other), std::vector<uint8_t>(others_bytes.begin(), others_bytes.end()));
  EXPECT_EQ(GetFileAttributesA((folder + "~px1").c_str()), INVALID_FILE_ATTRIBUTES);  // no leftover
}

// A file that cannot be written is reported, by Release Currently as by Save As.
TEST(Viewer, ReleaseCurrentlySaysWhenTheFileCannotBeWritten) {
  const std::string folder = FreshFolder("viewer_release_locked");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  const std::string locked = folder + "locked.jpg";
  WriteFileBytes(locked, {1, 2, 3});
  // Held open without sharing: no other program can write it meanwhile.
  HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  // 'S' on the picture window opens the Save dialog for Release Currently.
  PostMessageA(v.picture, WM_KEYDOWN, 'S', 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Save");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 0x47C, locked.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  const std::string text = AnswerMessage(v.process);
  CloseHandle(hold);
  EXPECT_NE(text.find("could not be written"), std::string::npos) << text;
  // The locked file keeps its three bytes.
  EXPECT_EQ(ReadFileBytes(locked), (std::vector<uint8_t>{1, 2, 3}));
}

// A greyscale PGM picture (read by the viewer, not among the types it walks through).
std::vector<uint8_t> GreyPgm(int width, int height, uint8_t level) {
  // For 90 x 70 the header is "P5\n90 70\n255\n", followed by 6300 bytes of the level. The size is
  // multiplied in size_t.
  const std::string header = "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), size_t(width) * size_t(height), level);
  return bytes;
}

// The picture the user names is the one shown: its name in another case, or a type the
// viewer reads but does not walk through; the walk goes on from its place in the folder.
TEST(Viewer, TheNamedPictureIsShownWhateverItsCaseOrType) {
  const std::string folder = FreshFolder("viewer_named");
  const px::Rgb grey{90, 90, 90};
  const std::vector<std::pair<std::string, px::Rgb>> files = {
      {"green.jpg", kGreen}, {"red.jpg", kRed}, {"grey.pgm", grey}};
  for (const auto& f : files) {
    if (f.first == "grey.pgm") WriteFileBytes(folder + f.first, GreyPgm(90, 70, 90));
    else WriteFileBytes(folder + f.first, SolidJpeg(90, 70, f.second));
  }
  // Every file is listed, because grey.pgm is not among the browsable types, yet the walk goes on
  // from its place.
  const std::vector<std::string> order = FolderFiles(folder, false);
  ASSERT_EQ(order.size(), 3u);
  auto colour_of = [&](const std::string& name) {
    for (const auto& f : files)
      if (f.first == name) return f.second;
    return px::Rgb{};
  };
  // The name that follows in folder order, wrapping to the first. An empty string comes back for a
  // name that is not listed.
  auto after = [&](const std::string& name) {
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == name) return order[(i + 1) % order.size()];
    return std::string();
  };
  RunningViewer v;
  // Named in upper case; the folder holds red.jpg.
  StartViewer(ViewerIn(folder), folder + "RED.JPG", &v);
  EXPECT_TRUE(ShowsColour(v, kRed)) << Describe(Centre(v));

  PostMessageA(v.frame, WM_COMMAND, kCmdOpenOtherFile, 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Open", 15000);  // slow to list under emulation
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 0x47C, (folder + "Grey.PGM").c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_TRUE(ShowsColour(v, grey)) << Describe(Centre(v));
  PostMessageA(v.frame, WM_COMMAND, kCmdNext, 0);
  // Next goes to the file after grey.pgm in the folder's own order.
  EXPECT_TRUE(ShowsColour(v, colour_of(after("grey.pgm")))) << Describe(Centre(v));
}

// A package dropped on the empty viewer shows its first picture, which stays: start-up's
// first-picture timer no longer advances it.
TEST(Viewer, DroppedPackageShowsItsFirstPictureAndStays) {
  const std::string folder = FreshFolder("viewer_drop");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), "", &v);
  ASSERT_TRUE(PostDroppedFile(v.process.Id(), v.picture, package));
  // The caption changes once the package has been read, which can take a while under emulation.
  EXPECT_TRUE(WaitUntil([&] { return WindowTitle(v.frame) == "Holiday    Ann"; }, 10000)) << WindowTitle(v.frame);
  EXPECT_TRUE(ShowsColour(v, kRed)) << Describe(Centre(v));
  // The timer ticked every 100 ms before the drop; a second picture would follow at once.
  EXPECT_FALSE(WaitUntil([&] { return Near(Centre(v), kGreen); }, 2000)) << "the second picture followed";
}

TEST(Viewer, SaveAsJpegAddsTheFiltersExtensionAndHoldsTheShownSize) {
  const std::string folder = FreshFolder("viewer_save");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  PostMessageA(v.frame, WM_COMMAND, kCmdSaveAs, 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Save");
  ASSERT_TRUE(dialog);
  HWND types = GetDlgItem(dialog, 0x470);  // the file type box
  ASSERT_TRUE(types);
  SendMessageA(types, CB_SETCURSEL, 1, 0);  // "JPEG Images (*.jpg)"
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELENDOK), LPARAM(types));
  SetDlgItemTextA(dialog, 0x47C, (folder + "shot").c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  const std::string saved_path = folder + "shot.jpg";
  px::Bitmap24 saved;  // once the file is written whole
  ASSERT_TRUE(WaitUntil(
      [&] { return px::LoadPictureFile(saved_path, px::SystemLeadBytes(), &saved).status == px::LoadStatus::kLoaded; },
      5000));
  // The saved picture keeps the shown size, 120 x 80 at zoom 1.0.
  EXPECT_EQ(saved.Width(), 120);
  EXPECT_EQ(saved.Height(), 80);
  EXPECT_TRUE(Near(saved.Pixel(60, 40), kRed));
}

TEST(Viewer, WithNothingOpenAboutShowsTheViewersTextAndSaveAsSaysSo) {
  const std::string folder = FreshFolder("viewer_empty");
  RunningViewer v;
  StartViewer(ViewerIn(folder), "", &v);
  EXPECT_EQ(WindowTitle(v.frame), "Viewer");
  PostMessageA(v.frame, WM_COMMAND, kCmdAbout, 0);
  HWND about = WaitForDialog(v.process.Id());
  ASSERT_TRUE(about);
  char text[512] = {};
  // The About text is read from control 401 once it has been filled.
  ASSERT_TRUE(WaitUntil([&] { return GetDlgItemTextA(about, 401, text, sizeof text) > 0; }, 3000));
  EXPECT_EQ(std::string(text).substr(0, 9), "Viewer : ");
  // It starts with "Viewer : " and is exactly 232 characters long.
  EXPECT_EQ(strlen(text), 232u);
  PostMessageA(about, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 3000));
  PostMessageA(v.frame, WM_COMMAND, kCmdSaveAs, 0);
  // With nothing open, Save As gives only this message.
  EXPECT_EQ(AnswerMessage(v.process), "File not opened!");
}

// Chooses path in the viewer's Open dialog.
void OpenWithDialog(RunningViewer& v, const std::string& path) {
  PostMessageA(v.frame, WM_COMMAND, kCmdOpen, 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Open");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 0x47C, path.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
}

TEST(Viewer, OpenKeepsThePackageWhenTheFileIsNoneAndTakesTheNextOneAtOnce) {
  const std::string folder = FreshFolder("viewer_open");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  // A text file with the package extension.
  WriteFileBytes(folder + "notes.qpk", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'c', 'k', 'a', 'g', 'e'});
  WriteFileBytes(folder + "old.qpu", SampleQpu());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  OpenWithDialog(v, folder + "notes.qpk");
  const std::string text = AnswerMessage(v.process);
  // The refused file leaves the open package, its caption and its stepping as they were.
  EXPECT_NE(text.find("not a picture package"), std::string::npos) << text;
  EXPECT_EQ(WindowTitle(v.frame), "Holiday    Ann");
  PostMessageA(v.picture, WM_KEYDOWN, VK_SPACE, 0);  // the package still runs
  EXPECT_TRUE(ShowsColour(v, kGreen)) << Describe(Centre(v));
  OpenWithDialog(v, folder + "old.qpu");
  // The older package replaces the current one as soon as it is chosen.
  EXPECT_TRUE(WaitUntil([&] { return WindowTitle(v.frame) == "Old show    Bea"; }, 3000)) << WindowTitle(v.frame);
  ASSERT_TRUE(ShowsColour(v, kGreen)) << Describe(Centre(v));
  PostMessageA(v.picture, WM_KEYDOWN, VK_SPACE, 0);  // after the first picture of the new package
  EXPECT_TRUE(ShowsColour(v, kRed)) << Describe(Centre(v));
}

TEST(Viewer, ReleaseCurrentlyWritesTheOlderPackagesStoredBytes) {
  const std::string folder = FreshFolder("viewer_release");
  const std::string package = folder + "old.qpu";
  WriteFileBytes(package, SampleQpu());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kGreen));
  PostMessageA(v.picture, WM_KEYDOWN, 'S', 0);
  HWND dialog = WaitForDialogTitled(v.process.Id(), "Save");
  ASSERT_TRUE(dialog);
  const std::string path = folder + "released.jpg";
  SetDlgItemTextA(dialog, 0x47C, path.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // The released file must equal, byte for byte, the JPEG stored for the first shown picture.
  EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(path) == SolidJpeg(100, 60, kGreen); }, 5000));
}

TEST(Viewer, ZoomInGrowsThePictureFromItsDecodedSize) {
  const std::string folder = FreshFolder("viewer_zoom");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  ASSERT_TRUE(ShowsColour(v, kRed));
  const RECT& a = v.area;
  // At 1.0 the picture is 120 wide, so its half-width is 60 and cx + 66 is background. At 1.2 it
  // is 144 wide, so its half-width is 72 and cx + 66 is red, while cx + 76 still lies outside.
  const int cx = (a.right - a.left) / 2, cy = (a.bottom - a.top) / 2;
  // 120 x 80 at 1.0; 144 x 96 at 1.2, centred: 66 pixels right of the centre is red only then.
  EXPECT_FALSE(Near(At(CaptureScreen(a), cx + 66, cy), kRed));
  PostMessageA(v.frame, WM_COMMAND, 40044, 0);
  EXPECT_TRUE(WaitUntil([&] { return Near(At(CaptureScreen(a), cx + 66, cy), kRed); }, 5000));
  EXPECT_FALSE(Near(At(CaptureScreen(a), cx + 76, cy), kRed));
}

TEST(Viewer, PasswordOpensThePackageOrEndsBeforeAnyWindow) {
  const std::string folder = FreshFolder("viewer_password");
  auto options = SampleOptions();
  options.password_on = true;
  options.password = "abc";
  const std::string package = folder + "locked.qpk";
  WriteFileBytes(package, px::BuildQpkFile(options, SamplePictures()));
  const std::string viewer = ViewerIn(folder);
  {
    Process p;
    ASSERT_TRUE(p.Start(viewer, Quoted(package)));
    HWND gate = WaitForDialog(p.Id());
    ASSERT_TRUE(gate);
    // Cancelling the password dialog ends the viewer before any window, and no viewer.ini is
    // written.
    PostMessageA(gate, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(p.WaitExit(10000));
    EXPECT_EQ(GetFileAttributesA((folder + "viewer.ini").c_str()), INVALID_FILE_ATTRIBUTES);
  }
  Process p;
  ASSERT_TRUE(p.Start(viewer, Quoted(package)));
  HWND gate = WaitForDialog(p.Id());
  ASSERT_TRUE(gate);
  // The password is typed into control 1000 of the dialog. With "abc" the package opens with its
  // caption.
  SetDlgItemTextA(gate, 1000, "abc");
  PostMessageA(gate, WM_COMMAND, IDOK, 0);
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  EXPECT_EQ(WindowTitle(frame), "Holiday    Ann");
}

TEST(Viewer, FullScreenAndBackGivesUpTheTopMostPlace) {
  const std::string folder = FreshFolder("viewer_full_screen");
  const std::string package = folder + "show.qpk";
  WriteFileBytes(package, SampleQpk());
  RunningViewer v;
  StartViewer(ViewerIn(folder), package, &v);
  const RECT before = WindowRectOf(v.frame);
  PostMessageA(v.picture, WM_KEYDOWN, VK_RETURN, 0);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  auto top_most = [&] { return (GetWindowLongA(v.frame, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  // Full screen covers the screen and makes the frame top-most. Going back must restore the
  // earlier rectangle, drop the top-most style, and bring back the menu and the caption.
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(v.frame), screen) && top_most(); }, 5000));
  EXPECT_FALSE(GetMenu(v.frame));
  PostMessageA(v.picture, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return SameRect(WindowRectOf(v.frame), before) && !top_most(); }, 5000));
  EXPECT_TRUE(GetMenu(v.frame));
  EXPECT_TRUE(GetWindowLongA(v.frame, GWL_STYLE) & WS_CAPTION);
}

}  // namespace
}  // namespace e2e
