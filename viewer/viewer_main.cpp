// Start-up of the viewer and the opening of packages for its three callers.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "common/old_package.h"
#include "player/core/commands/player_commands.h"
#include "player/core/frame_placement.h"
#include "player/dialogs/player_dialogs.h"
#include "viewer/viewer_app.h"
#include "win/picture_toolbar_control.h"
#include "win/window_class.h"

namespace px {

// A function-local static, made on the first call and shared by all the viewer code.
ViewerState& Viewer() {
  static ViewerState state;
  return state;
}

// "Viewer" with no package. For an older package, the title and author go through
// OlderPackageCaption, which also learns whether this is start-up. Otherwise the frame title comes
// from the package options.
std::string PackageCaption(bool at_start_up) {
  const ViewerState& v = Viewer();
  if (!v.package_open) return "Viewer";
  if (v.older) return OlderPackageCaption(v.older_options.title, v.older_options.author, at_start_up);
  return BuildFrameTitle(App().slides.Options());
}

namespace {

// What Probe learned about one file. probe stays kUnreadable when the file cannot be opened or
// read. The open file is kept so it can be handed to the slide source.
struct ProbedFile {
  PackageProbe probe = PackageProbe::kUnreadable;
  std::unique_ptr<FileByteSource> file;
  LocatedPackage package;
  OldPackageOptions older;
  PackageError error = PackageError::kNone;
};

// Opens the file, reads its magic and checks the whole package of that kind.
ProbedFile Probe(const std::string& path) {
  ProbedFile p;
  p.file = std::make_unique<FileByteSource>();
  if (!p.file->Open(path)) return p;
  uint8_t magic[4] = {};
  // A file shorter than 4 bytes is classified on what it has. For example, a 2-byte file gives n =
  // 2, and an empty file reads nothing and gives n = 0.
  const size_t n = p.file->Size() >= 4 ? 4 : size_t(p.file->Size());
  if (n > 0 && !p.file->ReadAt(0, magic, n)) return p;
  p.probe = ClassifyMagic(magic, n);
  if (p.probe == PackageProbe::kPackage) {
    p.error = LocatePackage(*p.file, PackageLayout::kQpk, &p.package);
    if (p.error == PackageError::kNone) p.error = CheckPackageEntries(*p.file, p.package);
  } else if (p.probe == PackageProbe::kOlderPackage) {
    p.error = LocateOldPackage(*p.file, &p.older, &p.package);
  }
  // Any locate or check error turns the probe into kDamaged, whatever kind the magic named; the
  // error is kept for the message.
  if (p.error != PackageError::kNone) p.probe = PackageProbe::kDamaged;
  return p;
}

void ShowFirstPicture(HWND picture) {
  SlideState& s = App().slides;
  // Move mode is off only for the length of the synthetic click, then restored.
  const bool move = s.move_mode;
  s.move_mode = false;
  SendMessage(picture, WM_LBUTTONDOWN, 0, 0);
  s.move_mode = move;
}

// When the taskbar's top is below 0, the frame fills the screen above it; for example, a tray at
// top 738 on a 1024-wide screen gives 0,0,1024,738. Otherwise the frame is inset 5 pixels on three
// sides and 35 at the bottom.
RECT StartUpRect() {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  if (HWND tray = FindWindowA("Shell_TrayWnd", nullptr)) {
    RECT r;
    GetWindowRect(tray, &r);
    if (r.top > 0) return RECT{0, 0, sw, r.top};
  }
  return RECT{5, 5, sw - 5, sh - 35};
}

}  // namespace

// Returns true only when the package was adopted. At start-up no window exists yet, so messages
// have no owner and the function returns right after the state is set.
bool OpenPackageFile(const std::string& path, OpenCaller caller) {
  PlayerApp& app = App();
  SlideState& s = app.slides;
  ViewerState& v = Viewer();
  ProbedFile p = Probe(path);
  const HWND owner = caller == OpenCaller::kStartUp ? nullptr : app.picture;

  PasswordOutcome password = PasswordOutcome::kNotAsked;
  // For a dropped file, only a current package is asked for its password. Any other dropped probe
  // reaches DecideOpenSteps with kNotAsked.
  if (NeedsPassword(p.probe, p.package.options.password_on) && (caller != OpenCaller::kDrop ||
                                                                 p.probe == PackageProbe::kPackage)) {
    password = AskPackagePassword(app.instance, nullptr, p.package.options.password, owner)
                   ? PasswordOutcome::kAccepted
                   : PasswordOutcome::kRefused;
  }
  // The action and its follow-up steps depend on the caller, the probe, the password outcome and
  // whether a package is already open.
  const OpenSteps steps = DecideOpenSteps(caller, p.probe, password, v.package_open);
  switch (steps.action) {
    case OpenAction::kTreatAsPicture:
      // The path is only recorded here; ViewerMain shows picture_argument once its windows exist.
      v.picture_argument = path;
      return false;
    case OpenAction::kReportAndKeep: {
      std::string text = steps.message + "\r\n" + path;
      if (p.error != PackageError::kNone) text += "\r\n(" + std::string(DescribePackageError(p.error)) + ")";
      MessageBoxA(owner, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    case OpenAction::kEndProcess:
      // ExitProcess does not return, so control never falls into kDestroyFrame.
      ExitProcess(0);
    case OpenAction::kDestroyFrame:
      DestroyWindow(app.frame);
      return false;
    case OpenAction::kOpen:
      break;
  }

  const bool older = p.probe == PackageProbe::kOlderPackage;
  s.source.Adopt(std::move(p.file), p.package);
  v.older = older;
  if (older) v.older_options = p.older;
  if (steps.clear_picture_mode) v.picture_mode = false;
  const PackageOptions& o = s.Options();
  s.index = 1;
  s.effects_on = o.effects_on;
  s.rim = o.rim;
  // The effect step comes from the options only for a current package; an older package keeps the
  // speed already set.
  if (!older) s.speed = o.effect_step;
  v.package_open = true;
  if (caller == OpenCaller::kStartUp) return true;

  // For a package opened after start-up: the background is reloaded, WM_SIZE redoes the layout,
  // and the frame gets the new caption.
  if (steps.refresh_window) {
    LoadBackgroundEntry(s);
    SendMessage(app.picture, WM_SIZE, SIZE_RESTORED, 0);
    v.caption = PackageCaption(false);
    SetWindowTextA(app.frame, v.caption.c_str());
    InvalidateRect(app.picture, nullptr, TRUE);
  }
  if (steps.apply_default_style) s.effect_style = o.effect_style;
  if (steps.show_first_now) {
    // Start-up's first-picture timer may still be waiting for a package: it would show the
    // second picture right after this one.
    KillTimer(app.picture, kFirstPictureTimer);
    ShowFirstPicture(app.picture);
  }
  // The slide timer follows the package interval only while the Slide item is checked; an interval
  // of 0 or less stops it.
  if (steps.slide_timer_from_menu && IsMenuChecked(kCmdSlide)) {
    if (o.slide_interval_ms > 0) SetTimer(app.picture, kSlideTimer, UINT(o.slide_interval_ms), nullptr);
    else KillTimer(app.picture, kSlideTimer);
  }
  if (steps.update_menu_checks) {
    SetMenuChecked(kCmdRim, s.rim);
    SetMenuChecked(kCmdEffect, s.effects_on);
  }
  return true;
}

// The order matters here. The hooks go in before any window. A package named on the command line
// is opened before the windows, so the caption and timers can use it. Returns 3 when a window
// cannot be made, and 0 when the loop ends.
int ViewerMain(HINSTANCE instance, const std::string& argument) {
  PlayerApp& app = App();
  app.instance = instance;
  app.style.skinned = false;  // captioned dialogs
  app.style.filters = FilterSet::kViewer;
  app.style.frame = FrameKind::kToolbarFrame;  // laid out as the full player's frame
  SlideState& s = app.slides;
  s.effect_variant.paced_vertical_soft_curtains = true;
  ViewerState& v = Viewer();
  InstallViewerHooks();

  // The argument must name an existing file, not a folder.
  if (!argument.empty() && GetFileAttributesA(argument.c_str()) != INVALID_FILE_ATTRIBUTES &&
      !(GetFileAttributesA(argument.c_str()) & FILE_ATTRIBUTE_DIRECTORY)) {
    OpenPackageFile(argument, OpenCaller::kStartUp);
  }

  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  RegisterWindowClass(instance, kToolbarFrameClass, ViewerFrameWndProc, LoadIconA(instance, "MAINICON"), nullptr,
                      "MAIN");
  RegisterWindowClass(instance, kFrameClass, PictureWndProc, nullptr, GetSysColorBrush(COLOR_BTNFACE),
                      nullptr);

  const RECT r = StartUpRect();
  v.caption = PackageCaption(true);
  app.frame = CreateWindowExA(WS_EX_ACCEPTFILES, kToolbarFrameClass, v.caption.c_str(),
                              WS_OVERLAPPEDWINDOW, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              nullptr, nullptr, instance, nullptr);
  if (!app.frame) return 3;
  // Placed before it is first shown: a frame closed maximised comes back maximised over
  // its stored normal rectangle, so that Restore gives that rectangle.
  ApplyStoredPlacement(app.frame);
  app.menu_bar = GetMenu(app.frame);
  app.button_bar = CreatePictureToolbar(app.frame, instance);
  app.picture = CreateWindowExA(WS_EX_ACCEPTFILES, kFrameClass, v.caption.c_str(), WS_CHILD | WS_VISIBLE, 0,
                                0, 100, 100, app.frame, nullptr, instance, nullptr);
  if (!app.picture) return 3;
  // A toolbar that failed to be made is skipped.
  for (HWND w : {app.frame, app.picture, app.button_bar})
    if (w) ShowWindow(w, SW_SHOW);
  s.window_dc = GetDC(app.picture);
  LayOutToolbarFrame(app.frame);

  // A picture argument can be shown only now, once the picture window and its DC exist.
  if (!v.picture_argument.empty()) {
    ShowPictureAndItsFolder(app.picture, v.picture_argument, false);
    v.picture_mode = true;
  }

  OleInitialize(nullptr);  // apartment-threaded COM for the shell's folder picker
  // With a package interval set, the slide timer runs. Otherwise the 100 ms first-picture timer
  // runs, and OnTimer keeps it going until a package opens.
  const int interval = v.package_open ? s.Options().slide_interval_ms : 0;
  if (interval > 0) SetTimer(app.picture, kSlideTimer, UINT(interval), nullptr);
  else SetTimer(app.picture, kFirstPictureTimer, 100, nullptr);

  MSG msg;
  // GetMessageA returns -1 on error, so testing for greater than 0 ends the loop on an error as
  // well as on WM_QUIT.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}

}  // namespace px
