// The screensaver's options dialog: the preview with Previous and Next, the settings
// written only by OK, About, Wallpaper, and Release behind the package password.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

constexpr int kDesktop = 1000, kAbout = 1001, kPrevious = 1002, kNext = 1003, kWallpaper = 1004,
              kTimeStep = 1005, kRelease = 1008, kTxStep = 1009, kPreview = 10000;
const char kAboutText[] = "Winter pictures\r\nby Ann";

class ScreensaverOptions : public ::testing::Test {
 protected:
  // Writes the screensaver (no settings file) and opens its options dialog.
  void Open(const std::string& name, const std::string& arguments, const std::string& password = "",
            std::vector<px::PackagePicture> pictures = SamplePictures()) {
    auto options = SampleOptions();
    options.about = kAboutText;
    options.password_on = !password.empty();
    options.password = password;
    pictures_ = std::move(pictures);
    const std::string path = WorkPath(name + ".scr");
    WriteFileBytes(path, px::BuildMusicPackage(ReadFileBytes(DistPath("GazletS.scr")), options, pictures_, {}));
    ini_ = WorkPath(name + ".ini");
    DeleteFileA(ini_.c_str());
    Reopen(path, arguments);
  }
  void Reopen(const std::string& path, const std::string& arguments) {
    process_ = std::make_unique<Process>();
    ASSERT_TRUE(process_->Start(path, arguments));
    dialog_ = WaitForDialogTitled(process_->Id(), "Screensaver Option", 10000);
    ASSERT_TRUE(dialog_) << "no options dialog";
  }
  DWORD Pid() { return process_->Id(); }
  // Presses a button that opens a dialog titled `title`.
  HWND OpenFrom(int button, const std::string& title) {
    PostMessageA(dialog_, WM_COMMAND, WPARAM(button), 0);
    HWND opened = WaitForDialogTitled(Pid(), title);
    EXPECT_TRUE(opened) << "no dialog \"" << title << "\"";
    return opened;
  }
  // Answers the message box with this caption and returns its text.
  std::string AnswerMessage(const std::string& caption) {
    HWND box = WaitForDialogTitled(Pid(), caption);
    return box ? AnswerMessageBox(box) : "(no message box)";
  }
  void EndWith(int button) {
    PostMessageA(dialog_, WM_COMMAND, WPARAM(button), 0);
    DWORD code = 99;
    EXPECT_TRUE(process_->WaitExit(5000, &code));
    EXPECT_EQ(code, 0u);
  }
  px::Bitmap24 PreviewShot() { return CaptureScreen(ClientRectOnScreen(GetDlgItem(dialog_, kPreview))); }
  // Waits until the preview shows what `shows` looks for.
  template <typename Shows>
  bool PreviewTurns(Shows shows) {
    return WaitUntil([&] { return shows(PreviewShot()); }, 5000);
  }

  std::unique_ptr<Process> process_;
  HWND dialog_ = nullptr;
  std::string ini_;
  std::vector<px::PackagePicture> pictures_;
};

TEST_F(ScreensaverOptions, CancelWritesNothingAndOkWritesTheTypedValues) {
  ASSERT_NO_FATAL_FAILURE(Open("options", ""));
  // Without a settings file: the dialog's defaults.
  EXPECT_EQ(IsDlgButtonChecked(dialog_, kDesktop), UINT(BST_CHECKED));
  EXPECT_EQ(DialogItemText(dialog_, kTxStep), "5");
  EXPECT_EQ(DialogItemText(dialog_, kTimeStep), "10");
  SetDlgItemTextA(dialog_, kTxStep, "7");
  EndWith(IDCANCEL);
  EXPECT_EQ(GetFileAttributesA(ini_.c_str()), INVALID_FILE_ATTRIBUTES);

  // OK writes what was typed, unchanged; the show alone limits the values.
  ASSERT_NO_FATAL_FAILURE(Reopen(WorkPath("options.scr"), "/c:1234"));
  CheckDlgButton(dialog_, kDesktop, BST_UNCHECKED);
  SetDlgItemTextA(dialog_, kTxStep, "25");
  SetDlgItemTextA(dialog_, kTimeStep, "2");
  EndWith(IDOK);
  const std::vector<uint8_t> bytes = ReadFileBytes(ini_);
  const std::string ini(bytes.begin(), bytes.end());
  EXPECT_NE(ini.find("[Main]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("UseDeskBK=0"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TxStep=25"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TimeStep=2"), std::string::npos) << ini;

  // The next opening shows them as written.
  ASSERT_NO_FATAL_FAILURE(Reopen(WorkPath("options.scr"), "/C"));
  EXPECT_EQ(IsDlgButtonChecked(dialog_, kDesktop), UINT(BST_UNCHECKED));
  EXPECT_EQ(DialogItemText(dialog_, kTxStep), "25");
  EXPECT_EQ(DialogItemText(dialog_, kTimeStep), "2");
  HWND about = OpenFrom(kAbout, "About");
  ASSERT_TRUE(about);
  EXPECT_EQ(DialogItemText(about, 401), kAboutText);
  PressAndExpectClosed(about, IDOK);
  EndWith(IDCANCEL);
}

// A settings file that cannot be written is reported, and the dialog stays for another try.
TEST_F(ScreensaverOptions, UnwritableSettingsAreReported) {
  ASSERT_NO_FATAL_FAILURE(Open("unwritable", ""));
  ASSERT_TRUE(CreateDirectoryA(ini_.c_str(), nullptr));  // a folder in the file's place
  PostMessageA(dialog_, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage("Error").find("cannot be written"), std::string::npos);
  EXPECT_TRUE(IsWindow(dialog_));
  EndWith(IDCANCEL);
  RemoveDirectoryA(ini_.c_str());
}

// A read-only settings file is not written over: OK says so once, the old file keeps every
// byte, and the dialog stays.
TEST_F(ScreensaverOptions, ReadOnlySettingsAreReportedAndKept) {
  ASSERT_NO_FATAL_FAILURE(Open("read_only", ""));
  const std::string old = "; mine\r\n[Main]\r\nUseDeskBK=1\r\nTxStep=3\r\nTimeStep=8\r\n";
  WriteTextFile(ini_, old);
  ASSERT_TRUE(SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_READONLY));
  SetDlgItemTextA(dialog_, kTxStep, "9");
  PostMessageA(dialog_, WM_COMMAND, IDOK, 0);
  const std::string text = AnswerMessage("Error");
  EXPECT_NE(text.find("cannot be written"), std::string::npos) << text;
  EXPECT_NE(text.find("read_only.ini"), std::string::npos) << text;
  EXPECT_TRUE(IsWindow(dialog_));
  EXPECT_FALSE(WaitForOtherDialog(Pid(), dialog_, 1000)) << "a second message box";
  const std::vector<uint8_t> bytes = ReadFileBytes(ini_);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), old);
  EndWith(IDCANCEL);
  SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Picture 1 (120 x 80, red) at its own size in the middle; picture 2 (2000 x 500, green)
// fitted to the preview's width; Previous steps back as the players' Backspace does.
TEST_F(ScreensaverOptions, PreviewStepsThroughThePicturesFitted) {
  ASSERT_NO_FATAL_FAILURE(Open("preview", ""));
  const px::Rgb face = ButtonFace();
  auto shows_red = [&](const px::Bitmap24& shot) {
    const int w = shot.Width(), h = shot.Height();
    return Near(At(shot, w / 2, h / 2), kRed) && Near(At(shot, w / 2 - 58, h / 2), kRed) &&
           Near(At(shot, w / 2 - 64, h / 2), face) && Near(At(shot, 2, h / 2), face);
  };
  auto shows_green = [&](const px::Bitmap24& shot) {
    const int w = shot.Width(), h = shot.Height();
    return Near(At(shot, w / 2, h / 2), kGreen) && Near(At(shot, 1, h / 2), kGreen) &&
           Near(At(shot, w - 2, h / 2), kGreen) && Near(At(shot, w / 2, 3), face);
  };
  EXPECT_TRUE(PreviewTurns(shows_red));
  const px::Bitmap24 shot = PreviewShot();
  SaveScreenshot(shot, "options_preview.bmp");
  PostMessageA(dialog_, WM_COMMAND, kNext, 0);
  EXPECT_TRUE(PreviewTurns(shows_green));
  PostMessageA(dialog_, WM_COMMAND, kNext, 0);  // wraps to picture 1
  EXPECT_TRUE(PreviewTurns(shows_red));
  PostMessageA(dialog_, WM_COMMAND, kPrevious, 0);  // from the first: the last
  EXPECT_TRUE(PreviewTurns(shows_green));
  PostMessageA(dialog_, WM_COMMAND, kPrevious, 0);
  EXPECT_TRUE(PreviewTurns(shows_red));
  // Covering and uncovering the dialog does not wipe the preview out.
  InvalidateRect(dialog_, nullptr, TRUE);
  EXPECT_TRUE(PreviewTurns(shows_red));
  EndWith(IDCANCEL);
}

// A picture whose data does not decode is passed over.
TEST_F(ScreensaverOptions, PreviewPassesOverADamagedPicture) {
  std::vector<px::PackagePicture> pictures = SamplePictures();
  pictures.insert(pictures.begin() + 2, px::PackagePicture{"", 1, std::vector<uint8_t>(300, 0x5A)});
  ASSERT_NO_FATAL_FAILURE(Open("damaged", "", "", pictures));
  auto centre = [&] {
    const px::Bitmap24 shot = PreviewShot();
    return At(shot, shot.Width() / 2, shot.Height() / 2);
  };
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000)) << Describe(centre());
  PostMessageA(dialog_, WM_COMMAND, kNext, 0);
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kGreen); }, 5000)) << Describe(centre());
  PostMessageA(dialog_, WM_COMMAND, kNext, 0);
  EXPECT_TRUE(WaitUntil([&] { return Near(centre(), kRed); }, 5000)) << Describe(centre());
  EndWith(IDCANCEL);
}

TEST_F(ScreensaverOptions, ReleaseAsksThePasswordThenWritesTheStoredPictures) {
  ASSERT_NO_FATAL_FAILURE(Open("release", "", "secret"));
  HWND password = OpenFrom(kRelease, "Password");
  ASSERT_TRUE(password);
  SetDlgItemTextA(password, 1000, "Secret");
  PostMessageA(password, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(AnswerMessage("Error"), "Password error!");
  EXPECT_TRUE(IsWindow(password));
  SetDlgItemTextA(password, 1000, "secret");
  PressAndExpectClosed(password, IDOK);
  HWND directory = WaitForDialogTitled(Pid(), "Directory");
  ASSERT_TRUE(directory);

  const std::string folder = WorkPath("saver_released");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string existing = folder + "\\pic1.jpg";
  WriteFileBytes(existing, {1, 2, 3});
  SetDlgItemTextA(directory, 1000, (folder + "\\").c_str());
  PostMessageA(directory, WM_COMMAND, IDOK, 0);
  EXPECT_NE(AnswerMessage("Release All").find("3 pictures"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(directory); }, 5000));
  EXPECT_EQ(ReadFileBytes(existing), (std::vector<uint8_t>{1, 2, 3}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ReadFileBytes(folder + "\\pic" + std::to_string(i + 2) + ".jpg"), pictures_[size_t(i)].jpeg) << i;

  // Exit on the password dialog: no folder dialog.
  password = OpenFrom(kRelease, "Password");
  ASSERT_TRUE(password);
  PressAndExpectClosed(password, IDCANCEL);
  EXPECT_FALSE(WaitForDialogTitled(Pid(), "Directory", 1000));
  EndWith(IDCANCEL);
}

TEST_F(ScreensaverOptions, WallpaperWritesTheChosenModeAndThePreviewPicture) {
  ASSERT_NO_FATAL_FAILURE(Open("wallpaper", ""));
  const std::string bmp = WallpaperPath();
  struct Case { int radio; WallpaperValues want; };
  const Case cases[] = {{1000, {"1", "0", "0", "0"}}, {1002, {"0", "2", "0", "0"}}, {1003, {"0", "0", "10", "20"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    DeleteFileA(bmp.c_str());
    HWND dialog = OpenFrom(kWallpaper, "Set Wallpaper");
    ASSERT_TRUE(dialog);
    CheckRadioButton(dialog, 1000, 1003, c.radio);
    SetDlgItemTextA(dialog, 1004, "10");
    SetDlgItemTextA(dialog, 1005, "20");
    PressAndExpectClosed(dialog, IDOK);
    ExpectWallpaperWritten(c.want);
  }
  EndWith(IDCANCEL);
}

}  // namespace
}  // namespace e2e
