// The dialogs of a running GazletQ3: each opens from its command or key, wears the skin,
// does its work and ends as it should. Checked by what the player shows, writes and says.
#include <gtest/gtest.h>

#include <cstdlib>

#include <windows.h>
#include <commctrl.h>

#include "common/byte_source.h"
#include "common/package_file.h"
#include "player/core/skin/dialog_frame_geometry.h"
#include "player/core/skin/loaded_skin.h"
#include "tests/e2e/authoring_fixtures.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/locale_start.h"
#include "tests/e2e/player_fixtures.h"
#include "tests/e2e/skin_fixtures.h"
#include "tests/e2e/wide_names.h"

namespace e2e {
namespace {

const char kAboutText[] = "Pictures of the summer\r\nby Ann";

px::LoadedSkin Skin1() {
  px::LoadedSkin skin;
  EXPECT_TRUE(LoadBuiltInSkin("Skin1.skin", &skin));
  return skin;
}

RECT ClientOf(HWND window) {
  RECT rc{};
  GetClientRect(window, &rc);
  return rc;
}

class PlayerDialogs : public ::testing::Test {
 protected:
  // Each test runs its own copy: the previous test's program may still be ending and hold
  // its file open.
  void Start(px::PackageOptions options, std::string name = "") {
    if (name.empty()) name = std::string("dialogs_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".exe";
    pictures_ = SamplePictures();
    options.about = kAboutText;
    ASSERT_NO_FATAL_FAILURE(StartPlayer(WriteGazletQ3(name, options, pictures_), &player_));
    ASSERT_TRUE(WaitUntil([&] { return Near(Centre(), kRed); }, 5000)) << Describe(Centre());
  }
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(SampleOptions())); }

  DWORD Pid() { return player_.process.Id(); }
  void Command(int command) { PostMessageA(player_.draw, WM_COMMAND, WPARAM(command), 0); }
  void Key(int vk) { PostMessageA(player_.draw, WM_KEYDOWN, WPARAM(vk), 0); }
  px::Rgb Centre() { return CentreColour(player_.area); }
  HWND Open(int command, const std::string& title) {
    Command(command);
    HWND dialog = WaitForDialogTitled(Pid(), title);
    EXPECT_TRUE(dialog) << "no dialog \"" << title << "\"";
    return dialog;
  }
  // Answers the message box that the dialog shows and returns its text.
  std::string AnswerMessage(HWND over) {
    HWND box = WaitForOtherDialog(Pid(), over);
    return box ? AnswerMessageBox(box) : "(no message box)";
  }
  // "Properties" says the picture's size.
  std::string PictureSize() {
    Command(40009);
    HWND box = WaitForDialogTitled(Pid(), "About Image");
    if (!box) return "(no properties)";
    const std::string text = AnswerMessageBox(box);
    return text.substr(0, text.find('\r'));
  }
  // Moves a picture tool (placed over the picture window) off the picture.
  void MoveAside(HWND dialog) {
    const RECT r = WindowRectOf(dialog);
    SetWindowPos(dialog, nullptr, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left),
                 GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The picture window paints what the dialog uncovered.
    RedrawWindow(player_.draw, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // The screen under picture 1 (120 x 80, centred in the picture window).
  px::Bitmap24 FirstPicture() {
    const RECT& a = player_.area;
    const int x = a.left + (a.right - a.left - 120) / 2, y = a.top + (a.bottom - a.top - 80) / 2;
    return CaptureScreen(RECT{x, y, x + 120, y + 80});
  }
  void MoveSlider(HWND dialog, int slider_id, int position, int code = SB_THUMBPOSITION) {
    HWND slider = GetDlgItem(dialog, slider_id);
    ASSERT_TRUE(slider);
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, position), LPARAM(slider));
  }

  std::vector<px::PackagePicture> pictures_;
  RunningPlayer player_;
};

TEST_F(PlayerDialogs, AboutShowsThePackageTextInTheSkinnedFrame) {
  HWND about = Open(40005, "About         ");
  ASSERT_TRUE(about);
  char text[2048] = {};
  GetDlgItemTextA(about, 401, text, sizeof text);
  EXPECT_STREQ(text, kAboutText);

  // The frame is drawn from the skin: title piece and left border, over the dialog's own
  // background.
  const px::LoadedSkin skin = Skin1();
  const px::FrameGeometry g = px::FrameGeometryOf(skin);
  const px::Bitmap24& title = skin.Piece(px::kSkinTitle);
  const int tx = g.title_width - 3, ty = g.title_height / 2;
  px::Bitmap24 shot;
  WaitUntil([&] {  // until the frame is painted
    shot = CaptureScreen(WindowRectOf(about));
    return Near(At(shot, tx, ty), title.Pixel(tx, ty), 16);
  }, 5000);
  SaveScreenshot(shot, "about.bmp");
  EXPECT_TRUE(Near(At(shot, tx, ty), title.Pixel(tx, ty), 16)) << Describe(At(shot, tx, ty));
  const px::Bitmap24& left = skin.Piece(px::kSkinLeftBorder);
  const int lx = g.left_width / 2, ly = g.title_height + 10;
  EXPECT_TRUE(Near(At(shot, lx, ly), left.Pixel(lx, 10 % left.Height()), 16)) << Describe(At(shot, lx, ly));

  // The skin's round shape gives the dialog a window region.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(about, region), ERROR);
  DeleteObject(region);

  // The close button ends it.
  const RECT client = ClientOf(about);
  const int close_x = px::DialogCloseLeft(g, client.right) + 3;
  PostMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close_x, 10));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 5000));
}

TEST_F(PlayerDialogs, HelpAndAboutOpenFromTheirKeysAndEndWithOk) {
  Key(VK_F1);
  HWND help = WaitForDialogTitled(Pid(), "Help          ");
  ASSERT_TRUE(help);
  PressAndExpectClosed(help, IDOK);
  Key(VK_F2);
  HWND about = WaitForDialogTitled(Pid(), "About         ");
  ASSERT_TRUE(about);
  PressAndExpectClosed(about, IDOK);
}

TEST_F(PlayerDialogs, GotoShowsTheTypedPictureAndIgnoresNumbersOutsideTheRange) {
  // Picture 1 (red) is on screen; the package holds two pictures.
  for (const char* typed : {"0", "3", "", "-1"}) {
    HWND go = Open(40013, "Goto page: Range[1-2]");
    ASSERT_TRUE(go);
    SetDlgItemTextA(go, 2000, typed);
    PressAndExpectClosed(go, IDOK);
    Sleep(300);  // no picture change may start
    EXPECT_TRUE(Near(Centre(), kRed)) << "typed " << typed;
  }
  Key('X');  // move mode: Goto still shows the picture instead of starting a drag
  Key(VK_F3);
  HWND go = WaitForDialogTitled(Pid(), "Goto page: Range[1-2]");
  ASSERT_TRUE(go);
  SetDlgItemTextA(go, 2000, "2");
  PressAndExpectClosed(go, IDOK);
  EXPECT_TRUE(WaitUntil([&] { return Near(Centre(), kGreen); }, 5000)) << Describe(Centre());
}

TEST_F(PlayerDialogs, SetWallpaperWritesTheDesktopValuesAndTheDecodedPicture) {
  const std::string bmp = WallpaperPath();
  struct Case { int radio; const char* left; const char* top; WallpaperValues want; };
  const Case cases[] = {
      {1000, "1", "1", {"1", "0", "0", "0"}},
      {1001, "1", "1", {"0", "0", "0", "0"}},
      {1002, "1", "1", {"0", "2", "0", "0"}},
      {1003, "12", "", {"0", "0", "12", "0"}},
      {1003, "-7x", "123456789", {"0", "0", "-7", "123456"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    DeleteFileA(bmp.c_str());
    HWND dialog = Open(40012, "Wallpaper     ");
    ASSERT_TRUE(dialog);
    CheckRadioButton(dialog, 1000, 1003, c.radio);
    SetDlgItemTextA(dialog, 1004, c.left);
    SetDlgItemTextA(dialog, 1005, c.top);
    PressAndExpectClosed(dialog, IDOK);
    ExpectWallpaperWritten(c.want);
  }
  // Cancel writes nothing.
  DeleteFileA(bmp.c_str());
  HWND dialog = Open(40012, "Wallpaper     ");
  ASSERT_TRUE(dialog);
  PressAndExpectClosed(dialog, IDCANCEL);
  EXPECT_EQ(GetFileAttributesA(bmp.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PlayerDialogs, ReleaseAllWritesTheStoredBytesUnderFreeNames) {
  const std::string folder = WorkPath("released");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string existing = folder + "\\pic1.jpg";
  WriteFileBytes(existing, {1, 2, 3});
  HWND dialog = Open(40004, "Release file  ");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 1000, (folder + "\\").c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage(dialog).find("3 pictures"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_EQ(ReadFileBytes(existing), (std::vector<uint8_t>{1, 2, 3}));  // never overwritten
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ReadFileBytes(folder + "\\pic" + std::to_string(i + 2) + ".jpg"), pictures_[size_t(i)].jpeg) << i;

  // A folder that does not exist yet is created with its parents.
  const std::string fresh = WorkPath("released_new\\deeper");
  dialog = Open(40004, "Release file  ");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 1000, fresh.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage(dialog).find("3 pictures"), std::string::npos);
  // The dialog closes after its message; until then the next one could be mistaken for it.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_EQ(ReadFileBytes(fresh + "\\pic1.jpg"), pictures_[0].jpeg);

  // That folder stays the current one: an empty field writes there again.
  dialog = Open(40004, "Release file  ");
  ASSERT_TRUE(dialog);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage(dialog).find("3 pictures"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_EQ(ReadFileBytes(fresh + "\\pic6.jpg"), pictures_[2].jpeg);

  // An over-long path is refused and the dialog stays open.
  dialog = Open(40004, "Release file  ");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 1000, (folder + "\\" + std::string(200, 'x')).c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage(dialog).find("too long"), std::string::npos);
  EXPECT_TRUE(IsWindow(dialog));

  // "..." opens the folder picker centred on the screen; cancelling it changes nothing.
  SetDlgItemTextA(dialog, 1000, "C:\\kept\\");
  PostMessageA(dialog, WM_COMMAND, 1001, 0);
  HWND picker = WaitForOtherDialog(Pid(), dialog);
  ASSERT_TRUE(picker);
  // The picker belongs to the dialog: the dialog cannot be confirmed behind it.
  EXPECT_EQ(GetWindow(picker, GW_OWNER), dialog);
  EXPECT_FALSE(IsWindowEnabled(dialog));
  const auto centred = [&] {
    const RECT r = WindowRectOf(picker);
    return std::abs(r.left - (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2) <= 1 &&
           std::abs(r.top - (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2) <= 1;
  };
  EXPECT_TRUE(WaitUntil(centred, 5000));
  PostMessageA(picker, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(picker); }, 5000));
  char kept[64] = {};
  GetDlgItemTextA(dialog, 1000, kept, sizeof kept);
  EXPECT_STREQ(kept, "C:\\kept\\");
  PressAndExpectClosed(dialog, IDCANCEL);
}

// An entry whose data lies outside the file is skipped and counted; the others are written.
TEST(PlayerDialogsReleaseAll, DamagedEntryIsSkipped) {
  const std::vector<px::PackagePicture> pictures = SamplePictures();
  std::vector<uint8_t> bytes = ReadFileBytes(WriteGazletQ3("release_whole.exe", SampleOptions(), pictures));
  px::LocatedPackage package;
  {
    px::MemoryByteSource source(bytes);
    ASSERT_EQ(px::LocatePackage(source, px::PackageLayout::kSkinnedWithThumbnails, &package), px::PackageError::kNone);
  }
  const size_t record = size_t(package.base) + 1544 + 280 * 2;
  px::PictureEntry entry = px::PictureEntry::Parse(&bytes[record]);
  entry.data_size = 1 << 30;
  entry.Serialize(&bytes[record]);
  const std::string path = WorkPath("release_damaged.exe");
  WriteFileBytes(path, bytes);

  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(path, &player));
  // Keys count once the show runs: the first picture (red) is on screen.
  ASSERT_TRUE(WaitUntil([&] { return Near(CentreColour(player.area), kRed); }, 10000));
  PostMessageA(player.draw, WM_KEYDOWN, 'A', 0);
  HWND dialog = WaitForDialogTitled(player.process.Id(), "Release file  ");
  ASSERT_TRUE(dialog);
  const std::string folder = WorkPath("released_damaged");
  SetDlgItemTextA(dialog, 1000, folder.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  HWND box = WaitForOtherDialog(player.process.Id(), dialog);
  ASSERT_TRUE(box);
  const std::string text = MessageBoxText(box);
  EXPECT_NE(text.find("2 pictures"), std::string::npos) << text;
  EXPECT_NE(text.find("1 damaged"), std::string::npos) << text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(ReadFileBytes(folder + "\\pic1.jpg"), pictures[0].jpeg);
  EXPECT_EQ(ReadFileBytes(folder + "\\pic2.jpg"), pictures[1].jpeg);
  EXPECT_EQ(GetFileAttributesA((folder + "\\pic3.jpg").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Under code page 932 a folder's last character may end in the backslash's code ("表" is
// 95 5C, "ソ" 83 5C): the pictures go into the folder named, typed without a backslash or
// chosen in the picker, existing or made, and nothing lands beside it.
TEST(PlayerDialogsReleaseAll, WritesIntoFoldersNamedInDoubleByteCharacters) {
  ASSERT_NO_FATAL_FAILURE(RequireJapaneseCodePages());
  const std::vector<px::PackagePicture> pictures = SamplePictures();
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayerUnderLocale(
      kJapaneseLocale, WriteGazletQ3("release_932.exe", SampleOptions(), pictures), &player));
  ASSERT_TRUE(WaitUntil([&] { return Near(CentreColour(player.area), kRed); }, 10000));
  const DWORD pid = player.process.Id();
  const std::wstring root = Wide(WorkPath("released_932"));
  ASSERT_NO_FATAL_FAILURE(RemoveWideFolder(root));
  ASSERT_TRUE(CreateDirectoryW(root.c_str(), nullptr));
  const struct {
    const wchar_t* parent;
    std::wstring leaf;
    bool exists, picked;
  } cases[] = {
      {L"plain", L"plain", true, false},
      {L"typed", kHyou, true, false},
      {L"made", kSo, false, false},
      {L"picked", kHyou, true, true},
  };
  for (const auto& c : cases) {
    const std::wstring parent = root + L"\\" + c.parent, folder = parent + L"\\" + c.leaf;
    SCOPED_TRACE(Utf8(folder));
    ASSERT_TRUE(CreateDirectoryW(parent.c_str(), nullptr));
    if (c.exists) ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    PostMessageA(player.draw, WM_KEYDOWN, 'A', 0);
    HWND dialog = WaitForDialogTitled(pid, "Release file  ");
    ASSERT_TRUE(dialog);
    std::wstring named = folder;
    if (c.picked) {
      PostMessageA(dialog, WM_COMMAND, 1001, 0);
      HWND picker = WaitForOtherDialog(pid, dialog);
      ASSERT_TRUE(picker);
      ASSERT_NO_FATAL_FAILURE(ChooseInFolderPicker(pid, picker, ShiftJis(folder), ShiftJis(c.leaf)));
      named += L"\\";  // the field shows the chosen folder with its backslash
      EXPECT_EQ(Utf8(WideDialogItemText(dialog, 1000)), Utf8(named));
    } else {
      SetWideDialogItemText(dialog, 1000, folder);
    }
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    HWND box = WaitForOtherDialog(pid, dialog);
    ASSERT_TRUE(box);
    const std::wstring said = WideDialogItemText(box, 0xFFFF);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000)) << Utf8(said);
    EXPECT_EQ(Utf8(said), Utf8(L"3 pictures written to " + named));
    for (size_t i = 0; i < pictures.size(); ++i)
      EXPECT_EQ(ReadWideFile(folder + L"\\pic" + std::to_wstring(i + 1) + L".jpg"), pictures[i].jpeg) << i;
    EXPECT_EQ(WideFolderNames(parent), std::vector<std::string>{Utf8(c.leaf)});
  }
}

TEST_F(PlayerDialogs, RotateTurnsThePictureAndKeepsIt) {
  EXPECT_EQ(PictureSize(), "Image size:120 x 80");
  HWND rotate = Open(40018, "Rotate        ");
  ASSERT_TRUE(rotate);
  MoveSlider(rotate, 1000, 90, SB_THUMBPOSITION);  // only dragging the thumb turns it
  MoveSlider(rotate, 1000, 90, SB_THUMBTRACK);
  SendMessageA(rotate, WM_COMMAND, IDCANCEL, 0);    // Esc does nothing
  ASSERT_TRUE(IsWindow(rotate));
  PressAndExpectClosed(rotate, IDOK);
  EXPECT_EQ(PictureSize(), "Image size:80 x 120");
}

TEST_F(PlayerDialogs, AdjustChangesThePictureAndCancelRestoresIt) {
  HWND adjust = Open(40021, "Adjust Image  ");
  ASSERT_TRUE(adjust);
  MoveAside(adjust);
  MoveSlider(adjust, 1000, 255 + 100);  // brightness +100
  EXPECT_TRUE(WaitUntil([&] { return !Near(Centre(), kRed, 30); }, 3000)) << Describe(Centre());
  char label[16] = {};
  GetDlgItemTextA(adjust, 1006, label, sizeof label);
  EXPECT_STREQ(label, "100");
  // Moving the slider back gives the original again: previews never add up.
  MoveSlider(adjust, 1000, 255);
  EXPECT_TRUE(WaitUntil([&] { return Near(Centre(), kRed); }, 3000)) << Describe(Centre());
  MoveSlider(adjust, 1000, 255 + 100);
  PressAndExpectClosed(adjust, IDCANCEL);
  EXPECT_TRUE(WaitUntil([&] { return Near(Centre(), kRed); }, 3000)) << Describe(Centre());

  adjust = Open(40021, "Adjust Image  ");
  ASSERT_TRUE(adjust);
  MoveAside(adjust);
  MoveSlider(adjust, 1000, 0);  // brightness -255: black
  PressAndExpectClosed(adjust, IDOK);
  EXPECT_TRUE(Near(Centre(), px::Rgb{0, 0, 0})) << Describe(Centre());
}

TEST_F(PlayerDialogs, FilterPreviewsAndCancelRestores) {
  const px::Bitmap24 before = FirstPicture();
  HWND filter = Open(40030, "Effect        ");
  ASSERT_TRUE(filter);
  MoveAside(filter);
  SetDlgItemTextA(filter, 1000, "MonoNoise");
  MoveSlider(filter, 1001, 60);
  EXPECT_TRUE(WaitUntil([&] { return FirstPicture() != before; }, 5000));
  char label[16] = {};
  GetDlgItemTextA(filter, 1002, label, sizeof label);
  EXPECT_STREQ(label, "60");
  PressAndExpectClosed(filter, IDCANCEL);
  EXPECT_TRUE(WaitUntil([&] { return FirstPicture() == before; }, 5000));
}

TEST_F(PlayerDialogs, MagnifierOpensClosesAndOpensAgain) {
  auto lens = [&] {
    HWND found = nullptr;
    WaitUntil([&] {
      HWND d = WaitForDialogTitled(Pid(), "", 100);
      if (d) {
        RECT r = WindowRectOf(d);
        if (r.right - r.left == 200 && r.bottom - r.top == 200) found = d;
      }
      return found != nullptr;
    }, 5000);
    return found;
  };
  Key(VK_F4);
  HWND first = lens();
  ASSERT_TRUE(first);
  EXPECT_TRUE(GetWindowLongA(first, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // At the screen's corner it shows the picture's top-left square, enlarged.
  px::Bitmap24 shot;
  EXPECT_TRUE(WaitUntil([&] {
    shot = CaptureScreen(WindowRectOf(first));
    return Near(At(shot, 100, 100), kRed);
  }, 5000)) << Describe(At(shot, 100, 100));
  Key(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(first); }, 5000));
  Command(40028);
  HWND second = lens();
  ASSERT_TRUE(second);
  PostMessageA(second, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(second); }, 5000));
}

// While a picture tool is open the slide timer leaves the picture alone.
TEST(PlayerDialogsSlideTimer, PictureToolHoldsTheShow) {
  auto options = SampleOptions();
  options.slide_interval_ms = 700;
  RunningPlayer player;
  ASSERT_NO_FATAL_FAILURE(StartPlayer(WriteGazletQ3("timer.exe", options, SamplePictures()), &player));
  auto centre = [&] { return CentreColour(player.area); };
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000));
  PostMessageA(player.draw, WM_COMMAND, 40021, 0);
  HWND adjust = WaitForDialogTitled(player.process.Id(), "Adjust Image  ");
  ASSERT_TRUE(adjust);
  const RECT r = WindowRectOf(adjust);
  SetWindowPos(adjust, nullptr, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left),
               GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RedrawWindow(player.draw, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ASSERT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000)) << Describe(centre());
  Sleep(2000);  // nearly three intervals, in which the picture must stay
  EXPECT_TRUE(Near(centre(), kRed)) << Describe(centre());
  PostMessageA(adjust, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(adjust); }, 5000));
}

}  // namespace
}  // namespace e2e
