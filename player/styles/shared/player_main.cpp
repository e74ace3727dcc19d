// Start-up of a window-style player: find the package at the end of the own program
// file, ask for its password, create the windows where the package says and run the show.
#include <windows.h>
#include <commctrl.h>

#include "player/core/frame_placement.h"
#include "player/core/toolbar/text_toolbar.h"
#include "player/show/own_package.h"
#include "player/styles/shared/player_app.h"
#include "player/styles/shared/player_skin.h"
#include "player/styles/shared/thumbnail_strip.h"

namespace px {

PlayerApp& App() {
  static PlayerApp app;
  return app;
}

namespace {

void RegisterPlayerClass(HINSTANCE instance, const char* name, WNDPROC proc, HICON icon) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

ScreenMetrics ReadScreen() {
  ScreenMetrics m;
  m.width = GetSystemMetrics(SM_CXSCREEN);
  m.height = GetSystemMetrics(SM_CYSCREEN);
  // With a taskbar, the frame keeps clear of it wherever it is docked.
  if (FindWindowA("Shell_TrayWnd", nullptr)) {
    RECT work;
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && work.right > work.left &&
        work.bottom > work.top) {
      m.has_work_area = true;
      m.work_area = Rect{work.left, work.top, work.right - work.left, work.bottom - work.top};
    }
  }
  return m;
}

HWND CreateChild(const char* cls, HWND frame, HINSTANCE instance) {
  return CreateWindowExA(WS_EX_ACCEPTFILES, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame, nullptr,
                         instance, nullptr);
}

}  // namespace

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
    s.before_slide = RefillStripBeforeSlide;
  }
  const PackageOptions& o = s.Options();
  s.rim = o.rim;
  s.speed = o.effect_step;

  if (o.password_on) {
    // The gate wears the skin too, so it is loaded before the frame exists.
    if (style.skinned && !LoadPlayerSkinOrSay(nullptr)) return 2;
    if (!AskPackagePassword(instance, style.skinned ? &PlayerSkin() : nullptr, o.password)) return 0;
  }

  HICON icon = LoadIconA(instance, "mainicon");
  RegisterPlayerClass(instance, kFrameClass, FrameWndProc, icon);
  RegisterPlayerClass(instance, kPictureClass, PictureWndProc, nullptr);
  if (style.has_toolbar) RegisterPlayerClass(instance, kToolbarClass, ToolbarWndProc, nullptr);
  if (style.has_strip) RegisterPlayerClass(instance, kStripClass, StripWndProc, nullptr);

  Rect r = ComputeFrameRect(o.window_mode, o.placement, ReadScreen());
  if (o.window_mode == kModeFullScreen) {
    s.full_screen = true;
    app.restore_rect = RECT{r.x, r.y, r.Right(), r.Bottom()};
  }
  std::string title = BuildFrameTitle(o);
  app.frame = CreateWindowExA(WS_EX_ACCEPTFILES, kFrameClass, title.c_str(), WS_POPUP | WS_VISIBLE, r.x, r.y,
                              r.w, r.h, nullptr, nullptr, instance, nullptr);
  if (!app.frame) return 3;
  app.picture = CreateChild(kPictureClass, app.frame, instance);
  if (style.has_toolbar) app.toolbar = CreateChild(kToolbarClass, app.frame, instance);
  if (style.has_strip) app.strip = CreateChild(kStripClass, app.frame, instance);

  SendMessage(app.frame, WM_SIZE, SIZE_RESTORED, 0);
  for (HWND w : {app.frame, app.picture, app.toolbar, app.strip})
    if (w) ShowWindow(w, SW_SHOW);
  app.toolbar_text = COLORREF(o.toolbar_colour & 0x00FFFFFF);
  app.toolbar_hover = COLORREF(ToolbarHoverColour(app.toolbar_text));
  if (app.toolbar) InvalidateRect(app.toolbar, nullptr, TRUE);

  s.window_dc = GetDC(app.picture);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  s.index = 1;

  if (s.full_screen) {
    s.full_screen = false;
    SendMessage(app.picture, WM_KEYDOWN, VK_RETURN, 0);
    s.full_screen = true;
  }

  SetTimer(app.picture, kFirstPictureTimer, 50, nullptr);
  if (o.slide_interval_ms > 0) SetTimer(app.picture, kSlideTimer, UINT(o.slide_interval_ms), nullptr);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 1;
}

}  // namespace px
