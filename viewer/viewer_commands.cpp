// The viewer's differences in the players' picture window, keys and commands: picture
// mode, dropped files, the guards in front of the commands, and its own commands.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "common/byte_source.h"
#include "imaging/picture_files.h"
#include "player/core/commands/player_commands.h"
#include "player/core/commands/player_keys.h"
#include "player/core/commands/virtual_keys.h"
#include "player/core/toolbar/picture_toolbar.h"
#include "player/core/viewer/background_picture.h"
#include "player/core/viewer/folder_walk.h"
#include "player/core/viewer/save_names.h"
#include "viewer/viewer_app.h"
#include "win/file_dialogs.h"
#include "win/file_type_keys.h"
#include "win/module_path.h"
#include "win/owner_drawn_menu.h"
#include "win/system_code_page.h"

namespace px {
namespace {

// Zero-based positions, as GetSubMenu and SetMenuDefaultItem with TRUE read them: 2 is the third
// menu of the frame's bar, 10 the eleventh item in that menu, and 1 the second item in that menu.
constexpr int kOptionMenuPosition = 2;
constexpr int kRegisterSubmenuPosition = 10;
constexpr int kEffectStyleSubmenuPosition = 1;

// The About text with no package open.
constexpr char kViewerAbout[] =
    "Viewer : \r\n\r\nSupport imeges:\r\n*.bw, *.rgb, *.rgba, *.sgi;*.cel, *.pic;\r\n"
    "*.tif, *.tiff;*.eps;*.tga; *.vst; *.icb; *.vda; *.win;\r\n"
    "*.pcx; *.dcx, *.pcc; *.scr;*.pcd;*.ppm, *.pgm, *.pbm;\r\n"
    "*.cut;*.gif;*.rla, *.rpf;*.psd, *.pdd;*.psp;*.png";

// A picture counts as shown when a package is open or picture mode is on. HasPicture also needs a
// decoded picture in the slides. The hooks below return true to end the handling here, and false
// to leave the key or command to the players' code.
bool Shown() { return Viewer().package_open || Viewer().picture_mode; }
bool HasPicture() { return Shown() && !App().slides.picture.Empty(); }

void SayNotOpened(HWND picture) { MessageBoxA(picture, "File not opened!", "Error", MB_OK | MB_ICONEXCLAMATION); }

// Replaces the slides' background tile with a 100 by 100 bitmap of one colour, converted from the
// COLORREF form.
void PlainTile(SlideState& s, COLORREF colour) {
  s.tile.Create(100, 100);
  s.tile.Fill(RgbFromColorRef(colour));
}

// The create hook of the picture window. The background colour starts as the button-face system
// colour. With a package open, the package's background entry is loaded; otherwise the tile is a
// plain square of that colour.
void OnCreate(HWND picture) {
  PlayerApp& app = App();
  SlideState& s = app.slides;
  ViewerState& v = Viewer();
  v.background = GetSysColor(COLOR_BTNFACE);
  if (v.package_open) LoadBackgroundEntry(s);
  else PlainTile(s, v.background);
  s.fitted_flag = true;
  s.fixed_size = s.show_commentary = s.scrollable = s.move_mode = false;

  // The first submenu of MAINMENU becomes the shown popup menu, drawn by its owner. If the load
  // fails, menu_shown stays null and the owner-drawn step is skipped.
  HMENU popup_bar = LoadMenuA(app.instance, "MAINMENU");
  app.popup_bars[0] = popup_bar;  // freed by the Exit command's clean-up
  app.menu_shown = popup_bar ? GetSubMenu(popup_bar, 0) : nullptr;
  if (app.menu_shown) MakeMenuOwnerDrawn(app.menu_shown);
  // On the frame's own bar, the menu at kOptionMenuPosition becomes menu_plain. Its item at
  // kRegisterSubmenuPosition is made the default, and its submenu at kEffectStyleSubmenuPosition
  // is kept as the effect menu. If that menu is missing, all of this is skipped.
  HMENU bar = GetMenu(GetParent(picture));
  app.menu_plain = GetSubMenu(bar, kOptionMenuPosition);
  if (app.menu_plain) {
    SetMenuDefaultItem(app.menu_plain, kRegisterSubmenuPosition, TRUE);
    app.effect_menu = GetSubMenu(app.menu_plain, kEffectStyleSubmenuPosition);
  }
  if (HMENU file = GetSubMenu(bar, 0)) SetMenuDefaultItem(file, 0, TRUE);
  MarkEffectStyle(0);  // "Random", whatever the package says
  if (s.rim) SetMenuChecked(kCmdRim, true);
  // Effects start on only when a package is open and its options ask for them; the menu check
  // follows the same value.
  s.effects_on = v.package_open && s.Options().effects_on;
  SetMenuChecked(kCmdEffect, s.effects_on);
  // Before each slide the zoom goes back to 1.0; the lambda ignores its argument.
  s.before_slide = [](bool) { App().zoom = 1.0f; };
}

void LoadFolderPicture(HWND picture, int index) {
  ViewerState& v = Viewer();
  // The index is stored before the range and existence checks, so the next Next or Previous step
  // counts from it even when nothing was loaded.
  v.folder_index = index;
  if (index < 0 || size_t(index) >= v.folder_list.size()) return;
  const std::string& path = v.folder_list[size_t(index)];
  // A file that has gone since the scan is passed over silently.
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  LoadPictureFile(picture, path);
}

// With no package open, a click is handled here. In picture mode it loads the next picture of the
// folder list; outside picture mode it does nothing.
bool OnClick(HWND picture) {
  ViewerState& v = Viewer();
  if (v.package_open) return false;  // the players' slide change
  if (v.picture_mode) LoadFolderPicture(picture, NextFolderIndex(v.folder_index, int(v.folder_list.size())));
  return true;
}

// Only the first-picture timer is handled here. Once a package is open, a synthetic left click
// shows the first picture and the timer is killed, so it acts once.
bool OnTimer(HWND picture, UINT_PTR id) {
  if (id != kFirstPictureTimer) return false;
  ViewerState& v = Viewer();
  if (!v.package_open) return true;  // keeps ticking until a package is opened
  SendMessage(picture, WM_LBUTTONDOWN, 0, 0);
  KillTimer(picture, kFirstPictureTimer);
  // Set after the click, so the package's effect style applies only to the pictures after the
  // first. An older package keeps the current style.
  if (!v.older) App().slides.effect_style = App().slides.Options().effect_style;
  return true;
}

// Only the first dropped file is used. The name is copied into the buffer before DragFinish frees
// the drop handle. A zero length, or one that does not fit the 256-byte buffer, ends the drop.
void OnDrop(HWND picture, HDROP drop) {
  char name[256] = {};
  const UINT n = DragQueryFileA(drop, 0, name, sizeof name);
  DragFinish(drop);
  if (n == 0 || n >= sizeof name) return;
  const std::string path(name, n);
  // The extension is compared upper-cased, using the system code page's lead bytes. Any other
  // extension is shown as a picture together with its folder.
  if (UpperExtension(path, SystemLeadBytes()) == ".QPK") OpenPackageFile(path, OpenCaller::kDrop);
  else ShowPictureAndItsFolder(picture, path, false);
}

// Magnifier keys are swallowed unless a picture is shown. The Goto and release-all dialog keys
// need an open package, colour adjustment and wallpaper need a picture, and any other dialog key
// passes on. Of the remaining keys, O and P run the open commands.
bool OnKey(HWND picture, int key) {
  ViewerState& v = Viewer();
  const PlayerKey mapped = MapPlayerKey(key);
  if (mapped.action == KeyAction::kMagnifier) return !HasPicture();
  if (mapped.action == KeyAction::kDialog) {
    switch (mapped.value) {
      case kDialogGoto:
      case kDialogReleaseAll:
        return !v.package_open;
      case kDialogAdjustColour:
      case kDialogWallpaper:
        return !HasPicture();
    }
    return false;
  }
  switch (key) {
    case 'O':
      HandlePlayerCommand(picture, kCmdOpen);
      return true;
    case 'P':
      HandlePlayerCommand(picture, kCmdOpenOtherFile);
      return true;
    case vk::kBack:
    case 'Z':
      // Backspace and Z step back through the folder only in picture mode with no package open.
      // With a package open, the players' code handles them.
      if (v.package_open) return false;
      if (v.picture_mode) LoadFolderPicture(picture, PreviousFolderIndex(v.folder_index, int(v.folder_list.size())));
      return true;
  }
  return false;
}

void OpenPackageCommand(HWND picture) {
  std::string path;
  // Both package kinds can be chosen. A name typed without an extension gets .qpk, and a cancelled
  // dialog does nothing.
  if (!AskOpenFileName(picture, "Open", "Image package (*.QPK)|*.qpk|Old Image package (*.QPU)|*.qpu", "qpk", &path))
    return;
  OpenPackageFile(path, OpenCaller::kOpenCommand);
}

void OpenOtherFileCommand(HWND picture) {
  std::string filter;
  // Joins each filter's description and patterns into one |-separated string. For example, two
  // filters give "A|*.a|B|*.b", which FileDialogFilter turns into the dialog's list.
  for (const FileFilter& f : OpenPictureFilters()) {
    if (!filter.empty()) filter += '|';
    filter += std::string(f.description) + "|" + f.patterns;
  }
  std::string path;
  if (!AskOpenFileName(picture, "Open", filter, "", &path)) return;
  ShowPictureAndItsFolder(picture, path, true);
}

void SaveAsCommand(HWND picture) {
  std::string path;
  int filter = 1;
  // The dialog adds no extension of its own: the one of the chosen filter is added below.
  if (!AskSaveFileName(picture, "Save", "Bitmap Images(*.bmp)|*.bmp|JPEG Images (*.jpg)|*.jpg", "", &path, &filter))
    return;
  // filter holds the chosen filter's 1-based index (1 for BMP, 2 for JPEG), from which SaveAsPath
  // adds the extension.
  path = SaveAsPath(path, filter, SystemLeadBytes());
  std::string error;
  // kIgnored gets its own message; kFailed keeps the error text that SavePictureAs filled in.
  switch (SavePictureAs(path, App().slides.Displayed(), SystemLeadBytes(), &error)) {
    case SaveStatus::kWritten:
      return;
    case SaveStatus::kIgnored:
      error = "The name names no picture type that can be written.";
      break;
    case SaveStatus::kFailed:
      break;
  }
  SayNotWritten(picture, path, error);
}

void FileTypesCommand(HWND picture, bool register_types) {
  const std::string viewer = OwnProgramPath();
  std::string error;
  // Cancelling goes on to the second type when the first could not be removed completely.
  for (PackageFileType type : {PackageFileType::kQpk, PackageFileType::kQpu}) {
    // Both package types are tied to this program's own path, or both are removed.
    const bool ok = register_types ? RegisterPackageType(type, viewer, &error) : UnregisterPackageType(type, &error);
    if (!ok) {
      MessageBoxA(picture, error.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
      // When registering, the first failure is reported and the loop stops, so QPU is not
      // registered after a QPK failure.
      if (register_types) return;
    }
  }
}

void BackgroundColourCommand(HWND picture) {
  ViewerState& v = Viewer();
  // Static, so the 16 custom colours kept by the dialog last between calls for the life of the
  // process.
  static COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = picture;
  cc.rgbResult = v.background;
  cc.lpCustColors = custom;
  cc.Flags = CC_FULLOPEN | CC_RGBINIT;
  // On OK the chosen colour becomes a new plain tile, replacing any background picture. The window
  // is repainted either way.
  if (ChooseColorA(&cc)) {
    v.background = cc.rgbResult;
    PlainTile(App().slides, v.background);
  }
  InvalidateRect(picture, nullptr, TRUE);
}

// A picture file as the background tile: a BMP file of 24 bits per pixel, or a JPEG file.
void BackgroundPictureCommand(HWND picture) {
  std::string path;
  if (!AskOpenFileName(picture, "Open", "Bitmap Images(*.bmp)|*.bmp|JPEG Images (*.jpg)|*.jpg", "bmp", &path))
    return;
  Bitmap24 tile;
  std::string message;
  // The tile changes only on success; on failure the old tile stays and the loader's message is
  // shown.
  if (LoadBackgroundPicture(path, SystemLeadBytes(), &tile, &message)) App().slides.tile = std::move(tile);
  else MessageBoxA(picture, message.c_str(), "Prompt", MB_OK | MB_ICONEXCLAMATION);
  InvalidateRect(picture, nullptr, TRUE);
}

// The commands that change, reload, print or magnify the decoded picture. OnCommand passes them on
// only while HasPicture holds.
bool IsPictureTool(int command) {
  switch (command) {
    case kCmdRotateCcw: case kCmdRotateCw: case kCmdRotate180: case kCmdRandomRotate:
    case kCmdHighlight: case kCmdAdjustColour: case kCmdReload: case kCmdFlip: case kCmdFlop:
    case kCmdInvert: case kCmdMagnifier: case kCmdFilter: case kCmdPrint:
    case kCmdResize20: case kCmdResize50: case kCmdResize75: case kCmdResize100:
    case kCmdResize120: case kCmdResize150: case kCmdResize200:
      return true;
  }
  return false;
}

bool OnCommand(HWND picture, int command) {
  ViewerState& v = Viewer();
  // Picture tools act only on a decoded picture; otherwise nothing happens.
  if (IsPictureTool(command)) return !HasPicture();
  switch (command) {
    case kCmdOpen:
      OpenPackageCommand(picture);
      return true;
    case kCmdOpenOtherFile:
      OpenOtherFileCommand(picture);
      return true;
    case kCmdSaveAs:
      // Save As is done entirely here; without a picture it reports that no file is open.
      if (!HasPicture()) SayNotOpened(picture);
      else SaveAsCommand(picture);
      return true;
    case kCmdSetWallpaper:
      // Wallpaper passes to the players' code only with a picture.
      if (HasPicture()) return false;
      SayNotOpened(picture);
      return true;
    case kCmdReleaseCurrent:
    case kCmdReleaseAll:
      // The release commands pass on only with a package open.
      if (v.package_open) return false;
      SayNotOpened(picture);
      return true;
    case kCmdGoto:
      return !v.package_open;

    case kCmdSlideEveryFiveSeconds:
      return !v.package_open;  // the players' timer, once a package is open
    case kCmdZoomOut:
    case kCmdZoomIn:
      return !HasPicture();  // the players' zoom, once a picture is shown
    case kCmdExit:
      DestroyWindow(picture);
      return true;
    case kCmdRegisterTypes:
    case kCmdCancelTypes:
      FileTypesCommand(picture, command == kCmdRegisterTypes);
      return true;
    case kCmdBackgroundColour:
      BackgroundColourCommand(picture);
      return true;
    case kCmdProperties:
      // Only the decoded picture is tested here, not package or picture mode. Without one, the box
      // reports a size of zero.
      if (!App().slides.picture.Empty()) return false;
      MessageBoxA(picture, "Image size:0 x 0\rColor bit:0", "About Image", MB_OK | MB_ICONEXCLAMATION);
      return true;
    case kCmdBackgroundPicture:
      BackgroundPictureCommand(picture);
      return true;
  }
  return false;
}

// The dialogs: the viewer's own About text while no package is open, and the background
// colour in the corners of a free rotation.
void AdjustDialogHost(DialogHost& host) {
  if (!Viewer().package_open) host.about_text = kViewerAbout;
  host.rotation_fill = RgbFromColorRef(Viewer().background);
}

}  // namespace

// Must run before the picture window exists, because OnCreate is its create hook; ViewerMain calls
// it first.
void InstallViewerHooks() {
  PlayerHooks& h = App().hooks;
  h.create = OnCreate;
  h.click = OnClick;
  h.timer = OnTimer;
  h.drop = OnDrop;
  h.key = OnKey;
  h.command = OnCommand;
  h.dialog_host = AdjustDialogHost;
  h.effect_on_keeps_style = true;
}

}  // namespace px
