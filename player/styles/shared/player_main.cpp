// Start-up of a window-style player: find the package at the end of the own program
// file, ask for its password, create the windows where the package says and run the show.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "player/core/frame_placement.h"
#include "player/core/toolbar/text_toolbar.h"
#include "player/show/own_package.h"
#include "player/styles/shared/player_app.h"
#include "player/styles/shared/player_skin.h"
#include "player/styles/shared/thumbnail_strip.h"
#include "win/window_class.h"

namespace px {

// Copies the build traits into the runtime style, one field each, under the style's own names.
PlayerStyle PlayerStyleFor(const PlayerBuildTraits& traits) {
  PlayerStyle style;
  style.layout = traits.layout;
  style.has_toolbar = traits.text_toolbar;
  style.has_strip = traits.thumbnail_strip;
  style.skinned = traits.skinned_dialogs;
  style.frame = traits.frame;
  style.full_screen = traits.full_screen;
  style.owner_drawn_menu = traits.owner_drawn_menu;
  style.check_menus = traits.check_menus;
  style.menu_bar = traits.menu_bar;
  style.tool_panel = traits.tool_panel;
  style.keeps_frame_dc = traits.keeps_frame_dc;
  style.goto_title = traits.goto_title;
  return style;
}

// The single app state of the process, built on the first call.
PlayerApp& App() {
  static PlayerApp app;
  return app;
}

namespace {

ScreenMetrics ReadScreen() {
  ScreenMetrics m;
  m.width = GetSystemMetrics(SM_CXSCREEN);
  m.height = GetSystemMetrics(SM_CYSCREEN);
  // With a taskbar, the frame keeps clear of it wherever it is docked.
  if (FindWindowA("Shell_TrayWnd", nullptr)) {
    RECT work;
    // A failed or empty work area is ignored, and has_work_area stays false.
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && work.right > work.left &&
        work.bottom > work.top) {
      m.has_work_area = true;
      m.work_area = Rect{work.left, work.top, work.right - work.left, work.bottom - work.top};
    }
  }
  return m;
}

HWND CreateChild(const char* cls, HWND frame, HINSTANCE instance) {
  // Children start at zero size; the WM_SIZE sent to the frame after they exist is what places
  // them.
  return CreateWindowExA(WS_EX_ACCEPTFILES, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr,
                         instance, nullptr);
}

// The skinned frame "MXS" with its picture window and, as the build has them, the text
// toolbar and the thumbnail strip.
bool CreateSkinnedWindows(PlayerApp& app, HICON icon, const Rect& r, const std::string& title) {
  const PlayerStyle& style = app.style;
  SlideState& s = app.slides;
  HINSTANCE instance = app.instance;
  RegisterWindowClass(instance, kFrameClass, FrameWndProc, icon);
  RegisterWindowClass(instance, kPictureClass, PictureWndProc, nullptr);
  if (style.has_toolbar) RegisterWindowClass(instance, kToolbarClass, ToolbarWndProc, nullptr);
  if (style.has_strip) RegisterWindowClass(instance, kStripClass, StripWndProc, nullptr);
  // In full-screen mode the computed frame rectangle becomes the restore rectangle, and the flag
  // is set before the frame exists. PlayerMain later makes the actual switch.
  if (s.Options().window_mode == kModeFullScreen) {
    s.full_screen = true;
    app.restore_rect = RECT{r.x, r.y, r.Right(), r.Bottom()};
  }
  app.frame = CreateWindowExA(WS_EX_ACCEPTFILES, kFrameClass, title.c_str(), WS_POPUP | WS_VISIBLE, r.x, r.y,
                              r.w, r.h, nullptr, nullptr, instance, nullptr);
  if (!app.frame) return false;
  app.picture = CreateChild(kPictureClass, app.frame, instance);
  if (style.has_toolbar) app.toolbar = CreateChild(kToolbarClass, app.frame, instance);
  if (style.has_strip) app.strip = CreateChild(kStripClass, app.frame, instance);

  SendMessage(app.frame, WM_SIZE, SIZE_RESTORED, 0);
  for (HWND w : {app.frame, app.picture, app.toolbar, app.strip})
    if (w) ShowWindow(w, SW_SHOW);
  const PackageOptions& o = s.Options();
  // The package colour loses its top byte to form a plain COLORREF, and the hover colour is
  // derived from it. This runs after the toolbar's WM_CREATE, so it replaces that handler's
  // default blues.
  app.toolbar_text = COLORREF(o.toolbar_colour & 0x00FFFFFF);
  app.toolbar_hover = COLORREF(ToolbarHoverColour(app.toolbar_text));
  if (app.toolbar) InvalidateRect(app.toolbar, nullptr, TRUE);
  return true;
}

}  // namespace

DWORD CaptionedWindowStyle(WindowStyleKind kind) {
  switch (kind) {
    case WindowStyleKind::kOverlappedMaximized: return WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE;
    case WindowStyleKind::kPopup: return WS_POPUP | WS_VISIBLE;
    case WindowStyleKind::kOverlappedFixed:
      // The fixed kind removes the resizing border and the maximize box. kOverlapped falls through
      // to the full overlapped style below.
      return (WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX)) | WS_VISIBLE;
    case WindowStyleKind::kOverlapped: break;
  }
  return WS_OVERLAPPEDWINDOW | WS_VISIBLE;
}

namespace {

// The general build: one captioned "MXS" window that is the picture window itself. In
// full-screen mode it starts as a top-most popup over the screen and returns to the
// work-area rectangle.
bool CreateCaptionedPicture(PlayerApp& app, HICON icon, const Rect& r, const Rect& work_area,
                            const std::string& title) {
  SlideState& s = app.slides;
  // The frame class is registered with the picture procedure, so the one window serves as both
  // frame and picture.
  RegisterWindowClass(app.instance, kFrameClass, PictureWndProc, icon, GetSysColorBrush(COLOR_BTNFACE));
  const int32_t mode = s.Options().window_mode;
  // Only a mode whose style kind is popup counts as full screen.
  const bool full = StyleKindForMode(mode) == WindowStyleKind::kPopup;
  if (full) {
    s.full_screen = true;
    app.restore_rect = RECT{work_area.x, work_area.y, work_area.Right(), work_area.Bottom()};
  }
  HWND window = CreateWindowExA(WS_EX_ACCEPTFILES, kFrameClass, title.c_str(), CaptionedWindowStyle(StyleKindForMode(mode)),
                                r.x, r.y, r.w, r.h, nullptr, nullptr, app.instance, nullptr);
  if (!window) return false;
  app.frame = app.picture = window;
  ShowWindow(window, SW_SHOW);
  // The popup is then stretched over the whole screen and made top-most.
  if (full)
    SetWindowPos(window, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
  return true;
}

}  // namespace

// Returns 2 when the package or its thumbnails fail, 0 when the password is refused, 3 when the
// windows cannot be created, and 1 after the message loop ends.
int PlayerMain(HINSTANCE instance, const PlayerStyle& style) {
  PlayerApp& app = App();
  app.instance = instance;
  app.style = style;
  SlideState& s = app.slides;

  if (!OpenOwnPackageOrSay(s.source, style.layout)) return 2;
  if (style.has_strip) {
    std::string error;
    if (!LoadThumbnailBlock(s.source.File(), s.source.Package(), &error)) {
      std::string text = "The thumbnails of this program's picture package are damaged: " + error;
      MessageBoxA(nullptr, text.c_str(), "Error", MB_OK | MB_ICONERROR);
      return 2;
    }
    // The thumbnail strip is refilled before every slide.
    s.before_slide = RefillStripBeforeSlide;
  }
  const PackageOptions& o = s.Options();
  s.rim = o.rim;
  s.speed = o.effect_step;

  if (o.password_on) {
    // The gate wears the skin too, so it is loaded before the frame exists.
    if (style.skinned && !LoadPlayerSkinOrSay(nullptr)) return 2;
    // A refused password quits with 0 before any window exists.
    if (!AskPackagePassword(instance, style.skinned ? &PlayerSkin() : nullptr, o.password)) return 0;
  }

  HICON icon = LoadIconA(instance, "mainicon");
  const ScreenMetrics screen = ReadScreen();
  Rect r = ComputeFrameRect(o.window_mode, o.placement, screen);
  std::string title = BuildFrameTitle(o);
  if (style.frame == FrameKind::kPictureWindow) {
    // The general build also gets the work-area rectangle, which it returns to when it leaves full
    // screen.
    if (!CreateCaptionedPicture(app, icon, r, ComputeFrameRect(kModeWorkArea, o.placement, screen), title))
      return 3;
  } else if (style.frame == FrameKind::kToolbarFrame) {
    // The zoom buttons start every picture at its own size.
    s.before_slide = [](bool) { App().zoom = 1.0f; };
    if (!CreateToolbarFrameWindows(app, icon, r, title)) return 3;
  } else {
    if (!CreateSkinnedWindows(app, icon, r, title)) return 3;
  }

  // One DC is kept for the picture window and used for all its drawing; EndPlayer releases it.
  s.window_dc = GetDC(app.picture);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  OleInitialize(nullptr);  // apartment-threaded COM for the shell's folder picker
  // The show starts from index 1. The first picture is shown by the 50 ms timer once the loop
  // runs.
  s.index = 1;

  if (s.full_screen && style.frame == FrameKind::kSkinned) {
    // The skinned frame was created with the flag already set. Clearing it makes the Return key
    // enter full screen instead of leaving it, and the flag is then set again.
    s.full_screen = false;
    SendMessage(app.picture, WM_KEYDOWN, VK_RETURN, 0);
    s.full_screen = true;
  }

  SetTimer(app.picture, kFirstPictureTimer, 50, nullptr);
  // The slide timer starts only with a positive interval.
  if (o.slide_interval_ms > 0) SetTimer(app.picture, kSlideTimer, UINT(o.slide_interval_ms), nullptr);

  MSG msg;
  // GetMessage returns 0 on WM_QUIT and -1 on an error, and either value ends the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 1;
}

}  // namespace px
