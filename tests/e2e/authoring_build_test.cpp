// The authoring program's three build commands driven as a user drives them: pictures
// added through the open dialog, a caption, a commentary and an effect set, then the
// option windows, the save dialog and the questions; the outputs are read back with the
// package reader and opened or started by their own programs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "authoring/main/authoring_ids.h"
#include "authoring/output/output_dialog_ids.h"
#include "common/byte_source.h"
#include "common/package_file.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_files.h"
#include "player/core/skin/dialog_frame_geometry.h"
#include "player/core/skin/loaded_skin.h"
#include "tests/e2e/authoring_fixtures.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/skin_fixtures.h"
#include "tests/e2e/sound_fixtures.h"
#include "win/system_code_page.h"

namespace e2e {
namespace {
namespace ids = px::authoring_ids;

constexpr const char* kExeOptions = "Executable EXE picture package option";
constexpr const char* kNoPictures = "Picture files amount is 0!";
constexpr const char* kReplace = "File already exists,do you want to replace them?";
const px::Rgb kBlue{200, 40, 40};

// A JPEG (red, shown first), a PNG and a BMP (green) in a folder of the work area.
std::string PictureFolder(const std::string& name) {
  const std::string folder = WorkPath(name);
  CreateDirectoryA(folder.c_str(), nullptr);
  WriteFileBytes(folder + "\\sea.jpg", SolidJpeg(160, 120, kRed));
  const std::string png = DistPath("..\\..\\tests\\unit\\imaging\\fixtures\\png_grey16.png");
  EXPECT_TRUE(CopyFileA(png.c_str(), (folder + "\\beach.png").c_str(), FALSE)) << png;
  px::Bitmap24 green(120, 90);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) green.SetPixel(x, y, kGreen);
  std::string error;
  EXPECT_EQ(px::SavePictureAs(folder + "\\dunes.bmp", green, px::SystemLeadBytes(), &error), px::SaveStatus::kWritten)
      << error;
  return folder;
}

// The user's part before a build: three pictures, a caption, a commentary and an effect
// for the first picture. The rows are left as the list shows them.
void FillPackage(AuthoringRun& run, const std::string& folder) {
  ASSERT_NO_FATAL_FAILURE(run.AddThroughOpenDialog(folder, {"sea.jpg", "beach.png", "dunes.bmp"}));
  ASSERT_EQ(run.Paths(), (std::vector<std::string>{run.Path("Background.jpg"), folder + "\\sea.jpg",
                                                   folder + "\\beach.png", folder + "\\dunes.bmp"}));
  SendMessageA(run.Control(ids::kCaptionEdit), WM_SETTEXT, 0, LPARAM("Sea trip"));
  // The click has been handled once the row's (empty) commentary replaced this one.
  SendMessageA(run.Control(ids::kCommentaryEdit), WM_SETTEXT, 0, LPARAM("-"));
  run.ClickRow(1);
  ASSERT_TRUE(WaitUntil([&] { return run.Text(ids::kCommentaryEdit).empty(); }, 3000));
  SendMessageA(run.Control(ids::kEffectCombo), CB_SETCURSEL, 6, 0);  // effect 7
  SendMessageA(run.Main(), WM_COMMAND, MAKEWPARAM(ids::kEffectCombo, CBN_SELCHANGE),
               LPARAM(run.Control(ids::kEffectCombo)));
  SendMessageA(run.Control(ids::kCommentaryEdit), WM_SETTEXT, 0, LPARAM("At the sea"));
  run.Command(ids::kReplaceButton);
  const std::vector<ListRow> rows = run.Rows();
  EXPECT_EQ(rows[1].effect, "7");
  EXPECT_EQ(rows[1].commentary, "At the sea");
}

// An icon for the built programs in the install's Icon folder (before the program starts).
void ProvideIcon(AuthoringRun& run) {
  CreateDirectoryA(run.Path("Icon").c_str(), nullptr);
  WriteFileBytes(run.Path("Icon\\player.ico"), PlayerIconFile());
}

void Post(const AuthoringRun& run, unsigned command) { PostMessageA(run.Main(), WM_COMMAND, command, 0); }

px::LocatedPackage Locate(px::FileByteSource& file, px::PackageLayout layout) {
  px::LocatedPackage package;
  EXPECT_EQ(px::LocatePackage(file, layout, &package), px::PackageError::kNone);
  return package;
}

// Entry `index` of a package and its picture decoded.
px::Bitmap24 ReadEntry(px::FileByteSource& file, const px::LocatedPackage& package, int index,
                       px::PictureEntry* entry, std::vector<uint8_t>* jpeg = nullptr) {
  px::Bitmap24 picture;
  std::vector<uint8_t> data;
  EXPECT_EQ(px::ReadPictureEntry(file, package, index, entry), px::PackageError::kNone);
  EXPECT_EQ(px::ReadPictureData(file, package, *entry, &data), px::PackageError::kNone);
  std::string error;
  EXPECT_TRUE(px::DecodeJpeg(data.data(), data.size(), &picture, &error)) << "entry " << index << ": " << error;
  if (jpeg) *jpeg = data;
  return picture;
}

// The mean difference per channel of two pictures of the same size (JPEG leaves a little).
double MeanDifference(const px::Bitmap24& a, const px::Bitmap24& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Width() == 0) return 255;
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const px::Rgb p = a.Pixel(x, y), q = b.Pixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return sum / (3.0 * a.Width() * a.Height());
}

// Waits for the centre of the window (its client area, or the whole window) to show the
// colour. A program just started may still move its window, and the authoring program may
// come back over it when its question closes: the place is read again on every look, and
// the window is raised as a user would bring it to the front.
void ExpectCentreShows(HWND window, bool client_area, px::Rgb colour, const std::string& what) {
  auto centre = [&] {
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return CentreColour(client_area ? ClientRectOnScreen(window) : WindowRectOf(window));
  };
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), colour); }, 15000)) << what << ": " << Describe(centre());
}

struct WindowSearch {
  const char* window_class;
  DWORD except;
  DWORD found;
};

BOOL CALLBACK FindOtherProcess(HWND window, LPARAM p) {
  auto* s = reinterpret_cast<WindowSearch*>(p);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == s->except || std::string(name) != s->window_class || !IsWindowVisible(window)) return TRUE;
  s->found = pid;
  return FALSE;
}

// The process of a shown top-level window of the class that is not `except`'s (0: none).
DWORD OtherProcessWithWindow(const char* window_class, DWORD except) {
  WindowSearch search{window_class, except, 0};
  EnumWindows(FindOtherProcess, LPARAM(&search));
  return search.found;
}

// Ends a program that the authoring program started.
void EndProcess(DWORD id) {
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (!process) return;
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

// A copy of the viewer at `path` is the program that opens .qpk files for as long as the
// object lives (as the viewer's own registration would make it); the keys go with it.
class ViewerRegisteredForQpk {
 public:
  explicit ViewerRegisteredForQpk(const std::string& path) {
    EXPECT_TRUE(CopyFileA(DistPath("Viewer.exe").c_str(), path.c_str(), FALSE)) << path;
    Set(".qpk", "qpk.doc");
    Set("qpk.doc\\shell\\open\\command", "\"" + path + "\" \"%1\"");
  }
  ~ViewerRegisteredForQpk() {
    for (const char* key : {"qpk.doc\\shell\\open\\command", "qpk.doc\\shell\\open", "qpk.doc\\shell", "qpk.doc", ".qpk"})
      RegDeleteKeyA(HKEY_CLASSES_ROOT, key);
  }
  ViewerRegisteredForQpk(const ViewerRegisteredForQpk&) = delete;
  ViewerRegisteredForQpk& operator=(const ViewerRegisteredForQpk&) = delete;

 private:
  static void Set(const char* key, const std::string& value) {
    EXPECT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), DWORD(value.size())), ERROR_SUCCESS) << key;
  }
};

TEST(AuthoringBuild, QpkOfThreeKindsOfPictureAsksBeforeReplacingAndOpensInTheViewer) {
  AuthoringRun run("build_qpk");
  ASSERT_TRUE(run.Start());
  Post(run, ids::kCreateQpk);  // only the background row
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint(kNoPictures, IDOK));

  const std::string folder = PictureFolder("build_qpk_pictures");
  ASSERT_NO_FATAL_FAILURE(FillPackage(run, folder));
  const std::vector<ListRow> rows = run.Rows();
  const std::string out = run.Path("album.qpk");
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", out));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Open the file!", IDNO));

  {
    px::FileByteSource file;
    ASSERT_TRUE(file.Open(out));
    const px::LocatedPackage package = Locate(file, px::PackageLayout::kQpk);
    ASSERT_EQ(package.count, 4);
    EXPECT_EQ(package.options.caption, "Sea trip");
    px::PictureEntry entry;
    px::Bitmap24 sea = ReadEntry(file, package, 1, &entry);
    EXPECT_EQ(entry.commentary, "At the sea");
    EXPECT_EQ(entry.effect_style, 7);
    EXPECT_EQ(sea.Width(), 160);
    EXPECT_TRUE(Near(sea.Pixel(80, 60), kRed)) << Describe(sea.Pixel(80, 60));
    // The PNG and the BMP are stored as JPEG re-encodings of what they show.
    px::Bitmap24 png;
    ASSERT_EQ(px::LoadPictureFile(folder + "\\beach.png", px::SystemLeadBytes(), &png).status, px::LoadStatus::kLoaded);
    px::Bitmap24 beach = ReadEntry(file, package, 2, &entry);
    EXPECT_EQ(beach.Width(), png.Width());
    EXPECT_EQ(beach.Height(), png.Height());
    EXPECT_LT(MeanDifference(beach, png), 8.0);
    px::Bitmap24 dunes = ReadEntry(file, package, 3, &entry);
    EXPECT_EQ(dunes.Width(), 120);
    EXPECT_TRUE(Near(dunes.Pixel(60, 45), kGreen)) << Describe(dunes.Pixel(60, 45));
  }

  // A second build to the same name asks first; No writes nothing and asks nothing more.
  const std::vector<uint8_t> first = ReadFileBytes(out);
  WriteFileBytes(out, std::vector<uint8_t>(100, 0x42));
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", out));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint(kReplace, IDNO));
  EXPECT_FALSE(WaitForDialogTitled(run.Program().Id(), "Hint", 1500));
  EXPECT_EQ(ReadFileBytes(out), std::vector<uint8_t>(100, 0x42));
  // Yes replaces it, and the package is opened by the program registered for it: the viewer.
  const ViewerRegisteredForQpk viewer(run.Path("Viewer.exe"));
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", out));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint(kReplace, IDYES));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Open the file!", IDYES));
  EXPECT_EQ(ReadFileBytes(out), first);
  EXPECT_EQ(run.Rows().size(), rows.size());
  DWORD opened = 0;
  EXPECT_TRUE(WaitUntil([&] { return (opened = OtherProcessWithWindow("MAINEX", run.Program().Id())) != 0; },
                        20000)) << "no viewer";
  if (opened) {
    HWND frame = WaitForWindow(opened, "MAINEX");
    HWND picture = frame ? FindChild(frame, "MXS") : nullptr;
    EXPECT_TRUE(picture) << "no picture window in the viewer";
    if (picture) ExpectCentreShows(picture, true, kRed, "viewer");
    EndProcess(opened);
  }
  EXPECT_TRUE(run.Close());
}

// Chooses the style in the EXE options window and goes on; the skinned styles show the
// skin chooser, where `skin` is selected (-1: keep the selection).
void ChooseExeOptions(AuthoringRun& run, int style, int skin) {
  HWND options = WaitForDialogTitled(run.Program().Id(), kExeOptions, 10000);
  ASSERT_TRUE(options) << "no EXE options window";
  SendMessageA(GetDlgItem(options, IDC_STYLE_BASE + style), BM_CLICK, 0, 0);
  PressAndExpectClosed(options, IDOK);
  if (style == 1 || style == 2 || style == 3) return;
  HWND chooser = WaitForDialogTitled(run.Program().Id(), "Select Skin", 10000);
  if (!chooser) {
    HWND hint = WaitForDialogTitled(run.Program().Id(), "Hint", 0);
    FAIL() << "no skin chooser for style " << style << (hint ? ": " + MessageBoxText(hint) : std::string());
  }
  if (skin >= 0) {
    HWND list = GetDlgItem(chooser, IDC_SKIN_LIST);
    SendMessageA(list, LB_SETCURSEL, WPARAM(skin), 0);
    PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(IDC_SKIN_LIST, LBN_SELCHANGE), LPARAM(list));
    // The user's skin has no preview picture: said, and the choice stands.
    if (skin >= 2) run.AnswerHint("Cannot load the preview picture " + run.Path("Skins\\sea_preview.jpg"), IDOK);
  }
  PressAndExpectClosed(chooser, IDOK);
}

// The picture area of a started EXE package of a style: the picture window of the skinned
// frame, the picture child of the toolbar frames, the one window of the general style.
void ExpectShowsPicture(DWORD process, int style, px::Rgb colour) {
  const bool toolbar_frame = style == 1 || style == 2;
  HWND frame = WaitForWindow(process, toolbar_frame ? "MAINEX" : "MXS", 20000);
  ASSERT_TRUE(frame) << "no window of style " << style;
  HWND picture = style == 3 ? frame : FindChild(frame, toolbar_frame ? "MXS" : "Draw");
  ASSERT_TRUE(picture) << "no picture window of style " << style;
  ExpectCentreShows(picture, true, colour, "style " + std::to_string(style));
}

// A skin of the user's in skins.ini, with its own blue background picture and a preview
// picture that is missing.
std::vector<uint8_t> ProvideUserSkin(AuthoringRun& run) {
  CreateDirectoryA(run.Path("Skins").c_str(), nullptr);
  WriteFileBytes(run.Path("Skins\\sea.skin"), BuiltInSkin("Skin2.skin"));
  const std::vector<uint8_t> background = SolidJpeg(64, 64, kBlue);
  WriteFileBytes(run.Path("Skins\\sea_bk.jpg"), background);
  const std::string ini =
      "[Skins]\r\nSkinsCount=1\r\n[Skin1]\r\nName=Sea\r\nskin=sea.skin\r\nJpg=sea_preview.jpg\r\nBk=sea_bk.jpg\r\n";
  WriteTextFile(run.Path("Skins\\skins.ini"), ini);
  return background;
}

// A save name that is one of the build's own pictures, or a read-only file, is refused
// with a message; nothing in the folder changes. A picture whose header the players would
// refuse, or that has gone, is taken out of the list with what happened.
TEST(AuthoringBuild, RefusedTargetsAndPicturesLeaveTheFilesAlone) {
  AuthoringRun run("build_refused");
  ASSERT_TRUE(run.Start());
  const std::string folder = PictureFolder("build_refused_pictures");
  ASSERT_NO_FATAL_FAILURE(FillPackage(run, folder));
  const std::vector<uint8_t> sea = ReadFileBytes(folder + "\\sea.jpg");

  std::string upper = folder + "\\SEA.JPG";
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", upper));
  HWND box = WaitForDialogTitled(run.Program().Id(), "Hint");
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("the build reads that file"), std::string::npos) << MessageBoxText(box);
  AnswerMessageBox(box);
  EXPECT_EQ(ReadFileBytes(folder + "\\sea.jpg"), sea);

  const std::string locked = run.Path("locked.qpk");
  WriteFileBytes(locked, {1, 2, 3});
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", locked));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint(kReplace, IDYES));
  box = WaitForDialogTitled(run.Program().Id(), "Hint");
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("read-only"), std::string::npos) << MessageBoxText(box);
  AnswerMessageBox(box);
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFileBytes(locked), (std::vector<uint8_t>{1, 2, 3}));
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA(run.Path("~px*").c_str(), &found);
  EXPECT_EQ(find, INVALID_HANDLE_VALUE) << "a temporary file was left behind";
  if (find != INVALID_HANDLE_VALUE) FindClose(find);

  // A JPEG that is only its start marker and one that is gone.
  WriteFileBytes(folder + "\\start.jpg", {0xFF, 0xD8, 0xFF, 0xD9});
  WriteFileBytes(folder + "\\gone.jpg", sea);
  ASSERT_NO_FATAL_FAILURE(run.AddThroughOpenDialog(folder, {"start.jpg", "gone.jpg"}));
  DeleteFileA((folder + "\\gone.jpg").c_str());
  Post(run, ids::kCreateQpk);
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint("File:" + folder + "\\start.jpg error JPEG file", IDOK));
  ASSERT_NO_FATAL_FAILURE(
      run.AnswerHint("File:" + folder + "\\gone.jpg cannot be read (it may have been moved or deleted)", IDOK));
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", run.Path("kept.qpk")));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Open the file!", IDNO));
  EXPECT_EQ(run.Rows().size(), 4u);
}

TEST(AuthoringBuild, ExeOfEveryStyleShowsItsFirstPicture) {
  AuthoringRun run("build_exe");
  ProvideIcon(run);
  const std::vector<uint8_t> skin_background = ProvideUserSkin(run);
  ASSERT_TRUE(run.Start());
  ASSERT_NO_FATAL_FAILURE(FillPackage(run, PictureFolder("build_exe_pictures")));
  const std::string background = run.Paths()[0];

  for (int style : {0, 4, 5, 1, 2, 3}) {  // as the window lists them
    SCOPED_TRACE("style " + std::to_string(style));
    const std::string out = run.Path("style" + std::to_string(style) + ".exe");
    Post(run, ids::kCreateExe);
    // Style 0 takes the user's skin with its own background; the others the first built-in one.
    ASSERT_NO_FATAL_FAILURE(ChooseExeOptions(run, style, style == 0 ? 2 : 0));
    ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", out));

    if (style != 3) {
      // The question marks the end of the build: only then is the file whole and in place.
      ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Run the file!", IDNO));
      if (style == 0) {
        // The package carries the skin's background; the list keeps its own.
        px::FileByteSource file;
        ASSERT_TRUE(file.Open(out));
        const px::LocatedPackage package = Locate(file, px::PackageLayout::kSkinned);
        px::PictureEntry entry;
        std::vector<uint8_t> jpeg;
        ReadEntry(file, package, 0, &entry, &jpeg);
        EXPECT_EQ(jpeg, skin_background);
        std::vector<uint8_t> skin;
        EXPECT_EQ(px::ReadSkinBlock(file, package, &skin), px::PackageError::kNone);
        EXPECT_EQ(skin, BuiltInSkin("Skin2.skin"));
        EXPECT_EQ(run.Paths()[0], background);
      }
      Process player;
      ASSERT_TRUE(player.Start(out));
      ExpectShowsPicture(player.Id(), style, kRed);
    } else {
      // The last one is started by the authoring program itself.
      ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Run the file!", IDYES));
      DWORD started = 0;
      ASSERT_TRUE(WaitUntil([&] { return (started = OtherProcessWithWindow("MXS", run.Program().Id())) != 0; },
                            20000));
      ExpectShowsPicture(started, style, kRed);
      EndProcess(started);
    }
  }
  ASSERT_TRUE(run.Close());
  // The window's choices are kept: the last style, the default state, the first icon.
  const px::IniFile ini = run.Settings();
  EXPECT_EQ(ini.GetInt("USE", "Exe", -1), 3);
  EXPECT_EQ(ini.GetInt("USE", "st", -1), 1);
  EXPECT_EQ(ini.GetInt("USE", "icon", -1), 0);
}

// The four boxes in placement order (they stand on screen as 0, 2, 1, 3).
std::vector<std::string> Boxes(HWND options) {
  std::vector<std::string> boxes;
  for (int i = 0; i < 4; ++i) boxes.push_back(DialogItemText(options, IDC_BOX_BASE + i));
  return boxes;
}

void ClickState(HWND options, int state) {
  SendMessageA(GetDlgItem(options, IDC_STATE_BASE + state), BM_CLICK, 0, 0);
}

constexpr int kMaximize = 1, kSpecifySize = 2, kSpecifyMargins = 4;

// A control's place in its dialog's client area.
POINT PlaceInDialog(HWND dialog, int id) {
  RECT r = WindowRectOf(GetDlgItem(dialog, id));
  POINT p{r.left, r.top};
  ScreenToClient(dialog, &p);
  return p;
}

SIZE ClientSize(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return SIZE{r.right, r.bottom};
}

TEST(AuthoringBuild, ExeWindowStatesAndRefusedChoicesWriteNothing) {
  AuthoringRun run("build_exe_refused");  // no icon in its Icon folder
  WriteFileBytes(run.Path("Blue.skin"), BuiltInSkin("Skin1.skin"));
  ASSERT_TRUE(run.Start());
  ASSERT_NO_FATAL_FAILURE(FillPackage(run, PictureFolder("build_refused_pictures")));
  const DWORD pid = run.Program().Id();

  // Margins that are not numbers are refused before anything is asked or written.
  Post(run, ids::kCreateExe);
  HWND options = WaitForDialogTitled(pid, kExeOptions, 10000);
  ASSERT_TRUE(options);
  SendMessageA(GetDlgItem(options, IDC_STYLE_BASE + 3), BM_CLICK, 0, 0);
  ClickState(options, kSpecifyMargins);
  EXPECT_EQ(Boxes(options), (std::vector<std::string>{"5", "5", "5", "40"}));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(options, IDC_SET_SIZE)));
  SendDlgItemMessageA(options, IDC_BOX_BASE + 2, WM_SETTEXT, 0, LPARAM("abc"));
  const SIZE plain_size = ClientSize(options);
  const POINT plain_button = PlaceInDialog(options, IDOK);
  PressAndExpectClosed(options, IDOK);
  HWND box = WaitForDialogTitled(pid, "Hint", 10000);
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("\"abc\""), std::string::npos) << MessageBoxText(box);
  PressAndExpectClosed(box, IDOK);
  EXPECT_FALSE(WaitForDialogTitled(pid, "Save As", 1000));

  // With the authoring window's skin the window wears the skinned frame around the same
  // content. It comes back as it was left; a given size is picked in the size window.
  run.ChooseInOpenDialog(ids::kLoadSkin, run.Path("Blue.skin"));
  px::LoadedSkin skin;
  ASSERT_TRUE(LoadBuiltInSkin("Skin1.skin", &skin));
  const px::FrameGeometry g = px::FrameGeometryOf(skin);
  Post(run, ids::kCreateExe);
  options = WaitForDialogTitled(pid, std::string(kExeOptions) + "       ", 10000);
  ASSERT_TRUE(options) << "no skinned EXE options window";
  EXPECT_FALSE(GetWindowLongA(options, GWL_STYLE) & WS_CAPTION);
  const SIZE skinned_size = ClientSize(options);
  EXPECT_EQ(skinned_size.cx, plain_size.cx + g.left_width + g.right_width);
  EXPECT_EQ(skinned_size.cy, plain_size.cy + g.title_height + g.bottom_height);
  const POINT skinned_button = PlaceInDialog(options, IDOK);
  EXPECT_EQ(skinned_button.x, plain_button.x + g.left_width);
  EXPECT_EQ(skinned_button.y, plain_button.y + g.title_height);
  EXPECT_EQ(SendDlgItemMessageA(options, IDC_STATE_BASE + kSpecifyMargins, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(DialogItemText(options, IDC_BOX_BASE + 2), "abc");
  ClickState(options, kMaximize);
  EXPECT_EQ(Boxes(options), (std::vector<std::string>{"", "", "", ""}));
  ClickState(options, kSpecifySize);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(Boxes(options), (std::vector<std::string>{std::to_string((sw - 720) / 2), std::to_string((sh - 500) / 2),
                                                      "720", "500"}));
  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(options, IDC_SET_SIZE)));
  PostMessageA(options, WM_COMMAND, IDC_SET_SIZE, 0);
  HWND sizer = WaitForDialogTitled(pid, "Adjust window size", 10000);
  ASSERT_TRUE(sizer);
  const RECT first = WindowRectOf(sizer);
  EXPECT_EQ(first.right - first.left, 771);
  EXPECT_EQ(first.bottom - first.top, 554);
  SetWindowPos(sizer, nullptr, 10, 20, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(WaitUntil([&] { return Boxes(options) == std::vector<std::string>{"10", "20", "300", "200"}; }, 3000));
  EXPECT_EQ(DialogItemText(sizer, IDC_SIZE_LABEL), "Size: 300 x 200");
  EXPECT_EQ(DialogItemText(sizer, IDC_POSITION_LABEL), "Position: 10 x 20");
  PressAndExpectClosed(sizer, IDCANCEL);
  // The skin's close button goes on like "Continue".
  const LPARAM close = MAKELPARAM(px::DialogCloseLeft(g, skinned_size.cx) + 3, g.title_height / 2);
  PostMessageA(options, WM_LBUTTONDOWN, MK_LBUTTON, close);
  PostMessageA(options, WM_LBUTTONUP, 0, close);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(options); }, 5000));

  // Without an icon nothing is written either.
  box = WaitForDialogTitled(pid, "Hint", 10000);
  ASSERT_TRUE(box);
  EXPECT_NE(MessageBoxText(box).find("Icon folder"), std::string::npos) << MessageBoxText(box);
  PressAndExpectClosed(box, IDOK);
  EXPECT_FALSE(WaitForDialogTitled(pid, "Save As", 1000));
  ASSERT_TRUE(run.Close());
  EXPECT_EQ(run.Settings().GetInt("USE", "st", -1), 3);
  EXPECT_EQ(run.Settings().GetInt("USE", "Exe", -1), 3);
}

TEST(AuthoringBuild, ScreensaverWithMusicShowsItsFirstPicture) {
  AuthoringRun run("build_saver");
  ProvideIcon(run);
  ASSERT_TRUE(run.Start());
  ASSERT_NO_FATAL_FAILURE(FillPackage(run, PictureFolder("build_saver_pictures")));
  const std::string music = TestPiecePath();

  Post(run, ids::kCreateSlideshow);
  HWND options = WaitForDialogTitled(run.Program().Id(), "Create screensaver procedure or lanternslide", 10000);
  ASSERT_TRUE(options);
  auto music_box = [&] { return DialogItemText(options, IDC_MUSIC); };
  // A chosen piece can be taken off again, and chosen again.
  for (int pass = 0; pass < 2; ++pass) {
    PostMessageA(options, WM_COMMAND, IDC_MUSIC_BROWSE, 0);
    ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Open", music));
    EXPECT_TRUE(WaitUntil([&] { return music_box() == music; }, 3000)) << music_box();
    if (pass == 0) {
      SendMessageA(options, WM_COMMAND, IDC_MUSIC_CLEAR, 0);
      EXPECT_EQ(music_box(), "");
    }
  }
  PressAndExpectClosed(options, IDOK);
  const std::string out = run.Path("show.scr");
  ASSERT_NO_FATAL_FAILURE(run.AnswerFileDialog("Save As", out));
  ASSERT_NO_FATAL_FAILURE(run.AnswerHint("Test Screen savers?", IDNO));

  {
    px::FileByteSource file;
    ASSERT_TRUE(file.Open(out));
    const px::LocatedPackage package = Locate(file, px::PackageLayout::kWithMusic);
    EXPECT_EQ(package.count, 4);
    EXPECT_TRUE(package.has_music);
    EXPECT_EQ(package.music.size, ReadFileBytes(music).size());
  }
  const std::string ini = "[Main]\r\nZoom=1\r\nUseDeskBK=0\r\nTxStep=10\r\nTimeStep=5\r\n";
  WriteTextFile(run.Path("show.ini"), ini);
  Process saver;
  ASSERT_TRUE(saver.Start(out, "/s"));
  HWND window = WaitForWindow(saver.Id(), "MXS");
  ASSERT_TRUE(window);
  ExpectCentreShows(window, false, kRed, "screensaver");
  saver.Kill();
  EXPECT_TRUE(run.Close());
}

}  // namespace
}  // namespace e2e
