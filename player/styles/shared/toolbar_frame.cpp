// The frame "MAINEX" of the full and quick players: a captioned window that holds the
// common-control toolbar (along its top, or in the "TOOLMXS" panel at its bottom) and the
// picture window "MXS", and hands keys and commands to the players' handlers.
#include <windows.h>
#include <commctrl.h>

#include "player/core/builds/player_builds.h"
#include "player/styles/shared/player_app.h"
#include "win/picture_toolbar_control.h"
#include "win/window_class.h"
#include "win/window_geometry.h"

namespace px {
namespace {

bool HasStyle(HWND window, DWORD bit) { return (GetWindowLongA(window, GWL_STYLE) & bit) != 0; }

}  // namespace

// The picture window below the toolbar (or over the whole client area while the toolbar is
// hidden); in the quick player above the panel, which is centred at the bottom.
void LayOutToolbarFrame(HWND frame) {
  PlayerApp& app = App();
  RECT rc;
  GetClientRect(frame, &rc);
  if (app.panel) {
    const ToolPanelLayout l = ComputeToolPanelLayout(rc.right, rc.bottom);
    MoveChild(app.picture, l.picture);
    MoveChild(app.panel, l.panel);
    return;
  }
  RECT bar{};
  if (app.button_bar) GetClientRect(app.button_bar, &bar);
  const bool visible = app.button_bar && HasStyle(app.button_bar, WS_VISIBLE);
  MoveChild(app.picture, ToolbarFramePictureRect(rc.right, rc.bottom, bar.bottom, visible));
  // A toolbar given no size lays itself out along the top edge again.
  if (app.button_bar) MoveWindow(app.button_bar, 0, 0, 0, 0, TRUE);
}

LRESULT CALLBACK ToolbarFrameWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (ForwardInputToPicture(message, wparam)) return 0;
  switch (message) {
    case WM_SIZE:
    case WM_SIZING:
      if (App().picture) LayOutToolbarFrame(window);
      return 0;
    case WM_DESTROY:
      EndPlayer();
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK ToolPanelWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (ForwardInputToPicture(message, wparam)) return 0;
  switch (message) {
    case WM_SIZE:
    case WM_SIZING: {
      const Rect r = ComputeToolPanelLayout(0, 0).toolbar;
      MoveChild(App().button_bar, r);
      return 0;
    }
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

bool CreateToolbarFrameWindows(PlayerApp& app, HICON icon, const Rect& r, const std::string& title) {
  HINSTANCE instance = app.instance;
  const bool quick = app.style.tool_panel;
  HBRUSH window_brush = quick ? CreateSolidBrush(GetSysColor(COLOR_WINDOW)) : nullptr;
  RegisterWindowClass(instance, kToolbarFrameClass, ToolbarFrameWndProc, icon, window_brush,
                    app.style.menu_bar ? "MAIN" : nullptr);
  RegisterWindowClass(instance, kFrameClass, PictureWndProc, nullptr, nullptr, nullptr);
  if (quick) RegisterWindowClass(instance, kToolPanelClass, ToolPanelWndProc, nullptr, window_brush, nullptr);

  const int32_t mode = app.slides.Options().window_mode;
  app.frame = CreateWindowExA(WS_EX_ACCEPTFILES, kToolbarFrameClass, title.c_str(),
                              CaptionedWindowStyle(StyleKindForMode(mode)), r.x, r.y, r.w, r.h, nullptr, nullptr,
                              instance, nullptr);
  if (!app.frame) return false;
  app.menu_bar = GetMenu(app.frame);
  if (quick) {
    app.panel = CreateWindowExA(WS_EX_ACCEPTFILES, kToolPanelClass, title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 0,
                                0, app.frame, nullptr, instance, nullptr);
    app.button_bar = CreatePictureToolbar(app.panel, instance, kPanelToolbarStyle);
  } else {
    app.button_bar = CreatePictureToolbar(app.frame, instance);
  }
  app.picture = CreateWindowExA(WS_EX_ACCEPTFILES, kFrameClass, title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 100,
                                100, app.frame, nullptr, instance, nullptr);
  if (!app.picture) return false;
  SendMessageA(app.frame, WM_SIZE, SIZE_RESTORED, 0);
  for (HWND w : {app.frame, app.picture, app.panel, app.button_bar})
    if (w) ShowWindow(w, SW_SHOW);
  LayOutToolbarFrame(app.frame);

  if (StyleKindForMode(mode) == WindowStyleKind::kPopup) {
    // Full screen from the start: the full player leaves its menu bar and toolbar off.
    app.slides.full_screen = true;
    app.restore_rect = RECT{r.x, r.y, r.Right(), r.Bottom()};
    if (app.menu_bar) {
      SetMenu(app.frame, nullptr);
      if (app.button_bar) ShowWindow(app.button_bar, SW_HIDE);
    }
    SetWindowPos(app.frame, HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    LayOutToolbarFrame(app.frame);
  }
  return true;
}

}  // namespace px
