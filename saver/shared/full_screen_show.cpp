#include "saver/shared/full_screen_show.h"

#include "player/show/own_package.h"
#include "win/dib_draw.h"
#include "win/module_path.h"
#include "win/screen_capture.h"
#include "win/win_audio_platform.h"

namespace px {

FullScreenShow& Show() {
  static FullScreenShow show;
  return show;
}

namespace {

constexpr UINT_PTR kSlideTimer = 1;
constexpr UINT_PTR kFirstPictureTimer = 2;
// "Screen saver program".
constexpr wchar_t kWindowTitle[] = L"\x5C4F\x5E55\x4FDD\x62A4\x7A0B\x5E8F";

void OnCreate(HWND window) {
  FullScreenShow& show = Show();
  SlideState& s = show.slides;
  s.window_dc = GetDC(window);
  IniFile ini;
  ini.Load(show.settings_path);
  show.settings = ReadShowSettings(ini, s.Options());
  if (show.settings.use_desktop) {
    s.tile = CaptureScreenArea(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  }
  if (s.tile.Empty()) LoadBackgroundEntry(s);
  // Zoom: pictures keep their own size and are never fitted.
  s.fitted_flag = false;
  s.fixed_size = show.settings.zoom;
  s.speed = show.settings.transition_step;
  s.rim = s.Options().rim;
  s.effects_on = true;
  s.started = true;
  s.show_commentary = s.Options().show_commentary;
  s.index = 1;
  ShowCursor(FALSE);
  SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &show.saver_was_active, 0);
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, 0);
  SetTimer(window, kSlideTimer, UINT(show.settings.time_step_seconds) * 1000, nullptr);
  SetTimer(window, kFirstPictureTimer, 50, nullptr);
}

void OnDestroy() {
  FullScreenShow& show = Show();
  // The loader first, then the player: neither may be cut off while it holds the file.
  show.music.Finish();
  ShowCursor(TRUE);
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, show.saver_was_active, nullptr, 0);
  ExitProcess(0);
}

void EndOnInput(HWND window) {
  Show().slides.transition_abort = true;
  // The destroy handling ends the process; the window goes with it.
  SendMessageW(window, WM_DESTROY, 0, 0);
}

LRESULT CALLBACK FullScreenWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  FullScreenShow& show = Show();
  SlideState& s = show.slides;
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (!s.painting_off) DrawBitmap(dc, s.x0, s.y0, s.Displayed());
      EndPaint(window, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(window, &rc);
      TileBackground(reinterpret_cast<HDC>(wparam), s, rc);
      return 1;
    }
    case WM_TIMER:
      if (wparam == kFirstPictureTimer) {
        KillTimer(window, kFirstPictureTimer);
        show.music.Start(s.source.File(), s.source.Package(), SystemAudioPlatform());
        ShowNextSlide(window, s);
        s.effect_style = s.Options().effect_style;
      } else if (wparam == kSlideTimer && !s.busy) {
        ShowNextSlide(window, s);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      EndOnInput(window);
      return 0;
    case WM_MOUSEMOVE: {
      POINT p{short(LOWORD(lparam)), short(HIWORD(lparam))};
      if (show.first_move) {
        show.first_move = false;
        show.move_origin = p;
      } else if (p.x != show.move_origin.x || p.y != show.move_origin.y) {
        EndOnInput(window);
      }
      return 0;
    }
    case WM_DESTROY:
      OnDestroy();
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

bool OpenOwnPackage(FullScreenShow& show) {
  const std::string own = OwnProgramPath();
  show.settings_path = SaverSettingsPath(own);
  return OpenOwnPackageOrSay(show.slides.source, PackageLayout::kWithMusic);
}

int RunFullScreenShow(HINSTANCE instance) {
  FullScreenShow& show = Show();
  show.instance = instance;
  if (!OpenOwnPackage(show)) return 2;
  WNDCLASSW wc{};
  wc.lpfnWndProc = FullScreenWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, "mainicon");
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = L"MXS";
  RegisterClassW(&wc);
  show.window = CreateWindowExW(0, L"MXS", kWindowTitle, WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  if (!show.window) return 3;
  ShowWindow(show.window, SW_SHOW);
  SetWindowPos(show.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace px
