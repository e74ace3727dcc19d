// The dialogs of the captioned programs (GazletG, GazletA, GazletM and the viewer): their
// templates as each program carries them, and in GazletG and the viewer each dialog opened
// from its command with its caption, whose close box acts as the dialog's Cancel.
#include <gtest/gtest.h>

#include <windows.h>

#include "player/core/builds/player_builds.h"
#include "player/core/commands/player_commands.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/player_fixtures.h"

namespace e2e {
namespace {

struct DialogTemplate {
  bool found = false;
  DWORD style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
};

// Skips a name-or-ordinal field of an extended dialog template.
const WORD* SkipNameOrOrdinal(const WORD* p) {
  if (*p == 0x0000) return p + 1;
  if (*p == 0xFFFF) return p + 2;
  while (*p) ++p;
  return p + 1;
}

DialogTemplate ReadTemplate(HMODULE program, int id) {
  DialogTemplate t;
  HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
  if (!found) return t;
  const auto* p = static_cast<const WORD*>(LockResource(LoadResource(program, found)));
  if (!p || p[1] != 0xFFFF) return t;  // extended templates only
  t.found = true;
  // dlgVer, signature, helpID (2 words), exStyle (2), style (2), item count, x, y, cx, cy
  t.style = DWORD(p[6]) | DWORD(p[7]) << 16;
  t.x = short(p[9]), t.y = short(p[10]), t.cx = short(p[11]), t.cy = short(p[12]);
  const WORD* text = SkipNameOrOrdinal(SkipNameOrOrdinal(p + 13));  // menu, class
  for (; *text; ++text) t.caption += char(*text);
  return t;
}

struct Expected {
  int id;
  const char* caption;
  int x, y, cx, cy;
  bool captioned, centred;
};

TEST(CaptionedDialogs, EveryCaptionedProgramCarriesTheCaptionedTemplates) {
  const Expected kDialogs[] = {
      {101, "Print", 0, 0, 177, 75, true, true},
      {400, "About", 0, 0, 220, 167, true, true},
      {500, "Help", 0, 0, 227, 197, true, true},
      {600, "Directory", 0, 0, 214, 55, true, true},
      {700, "Goto", 0, 0, 187, 61, true, true},
      {800, "Password", 0, 0, 187, 77, true, true},
      {900, "Set Wallpaper", 0, 0, 211, 125, true, true},
      {103, "Rotate", 10, 10, 244, 31, true, false},
      {104, "Filter", 0, 0, 237, 89, true, false},
      {134, "Brightness/Color/Contrast/Saturation", 0, 0, 200, 193, true, false},
      {102, "", 0, 0, 162, 164, false, false},
  };
  for (const char* name : {"GazletG.exe", "GazletA.exe", "GazletM.exe", "Viewer.exe"}) {
    HMODULE program = LoadLibraryExA(DistPath(name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(program) << name;
    for (const Expected& e : kDialogs) {
      const DialogTemplate t = ReadTemplate(program, e.id);
      ASSERT_TRUE(t.found) << name << " " << e.id;
      EXPECT_EQ(t.caption, e.caption) << name << " " << e.id;
      EXPECT_EQ(t.x, e.x) << name << " " << e.id;
      EXPECT_EQ(t.y, e.y) << name << " " << e.id;
      EXPECT_EQ(t.cx, e.cx) << name << " " << e.id;
      EXPECT_EQ(t.cy, e.cy) << name << " " << e.id;
      const DWORD caption_bits = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
      EXPECT_EQ(t.style & caption_bits, e.captioned ? caption_bits : 0) << name << " " << e.id;
      EXPECT_EQ((t.style & DS_CENTER) != 0, e.centred) << name << " " << e.id;
    }
    FreeLibrary(program);
  }
}

// True when the dialog has handled everything posted to it so far and is still open: a
// default-button change posted behind the earlier messages has arrived.
bool StillOpenAfterPending(HWND dialog) {
  SendMessageA(dialog, DM_SETDEFID, 0, 0);
  PostMessageA(dialog, DM_SETDEFID, IDOK, 0);
  WaitUntil([&] { return !IsWindow(dialog) || LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)) == IDOK; }, 10000);
  return IsWindow(dialog);
}

struct OpenedDialog {
  int command;
  const char* caption;  // as shown; Goto shows its range
  bool close_box_closes;
};

// The dialogs a command opens in both programs. Print is left out: it comes after the
// system's print dialog, and there is no printer here.
const OpenedDialog kOpened[] = {
    {px::kCmdAbout, "About", false},
    {px::kCmdHelp, "Help", false},
    {px::kCmdSetWallpaper, "Set Wallpaper", true},
    {px::kCmdGoto, "Goto page: Range[1-2]", true},
    {px::kCmdReleaseAll, "Directory", true},
    {px::kCmdRandomRotate, "Rotate", false},
    {px::kCmdFilter, "Filter", true},
    {px::kCmdAdjustColour, "Brightness/Color/Contrast/Saturation", true},
};

// Opens each dialog through `target`'s command and presses its caption's close box.
void ExpectEachDialogAndItsCloseBox(Process& process, HWND target) {
  for (const OpenedDialog& d : kOpened) {
    PostMessageA(target, WM_COMMAND, WPARAM(d.command), 0);
    HWND dialog = WaitForDialogTitled(process.Id(), d.caption, 15000);
    ASSERT_TRUE(dialog) << "no dialog \"" << d.caption << "\"";
    EXPECT_NE(GetWindowLongA(dialog, GWL_STYLE) & WS_CAPTION, 0) << d.caption;
    // The close box: the system command that the caption's button sends.
    SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (d.close_box_closes) {
      EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 10000)) << d.caption;
    } else {
      EXPECT_TRUE(StillOpenAfterPending(dialog)) << d.caption << " closes only with OK";
      PressAndExpectClosed(dialog, IDOK);
    }
  }
}

TEST(CaptionedDialogs, GeneralBuildOpensEachAndItsCloseBoxActsAsCancel) {
  Process p;
  ASSERT_TRUE(p.Start(WritePlayerPackage(px::PlayerBuild::kGazletG, "captioned_g.exe", SampleOptions(),
                                         SamplePictures())));
  HWND window = WaitForWindow(p.Id(), "MXS");
  ASSERT_TRUE(window);
  ASSERT_TRUE(WaitUntil([&] { return Near(CentreColour(ClientRectOnScreen(window)), kRed); }, 15000));
  ExpectEachDialogAndItsCloseBox(p, window);
}

TEST(CaptionedDialogs, ViewerOpensEachAndItsCloseBoxActsAsCancel) {
  const std::string folder = WorkPath("captioned_viewer");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string viewer = folder + "\\Viewer.exe";
  ASSERT_TRUE(CopyFileA(DistPath("Viewer.exe").c_str(), viewer.c_str(), FALSE));
  const std::string package = folder + "\\show.qpk";
  WriteFileBytes(package, px::BuildQpkFile(SampleOptions(), SamplePictures()));
  Process p;
  ASSERT_TRUE(p.Start(viewer, "\"" + package + "\""));
  HWND frame = WaitForWindow(p.Id(), "MAINEX");
  ASSERT_TRUE(frame);
  HWND picture = FindChild(frame, "MXS");
  ASSERT_TRUE(picture);
  ASSERT_TRUE(WaitUntil([&] { return Near(CentreColour(ClientRectOnScreen(picture)), kRed); }, 15000));
  ExpectEachDialogAndItsCloseBox(p, frame);
}

// The password question at start-up: its close box is Exit, which ends the program.
TEST(CaptionedDialogs, PasswordCloseBoxEndsTheProgram) {
  auto options = SampleOptions();
  options.password_on = true;
  options.password = "abc";
  Process p;
  ASSERT_TRUE(p.Start(WritePlayerPackage(px::PlayerBuild::kGazletG, "captioned_password.exe", options,
                                         SamplePictures())));
  HWND dialog = WaitForDialogTitled(p.Id(), "Password", 15000);
  ASSERT_TRUE(dialog);
  PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  DWORD code = 99;
  EXPECT_TRUE(p.WaitExit(10000, &code));
  EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace e2e
