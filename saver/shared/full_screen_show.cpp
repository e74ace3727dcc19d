#include "saver/shared/full_screen_show.h"

#include "player/core/commands/player_keys.h"
#include "player/core/show_exit.h"
#include "player/show/own_package.h"
#include "win/dib_draw.h"
#include "win/module_path.h"
#include "win/screen_capture.h"
#include "win/win_audio_platform.h"
#include "win/gdi_handles.h"

namespace px {

FullScreenShow& Show() {
  static FullScreenShow show;
  return show;
}

namespace {

constexpr UINT_PTR kSlideTimer = 1;
constexpr UINT_PTR kFirstPictureTimer = 2;
// "Screen saver program".
constexpr wchar_t kSaverTitle[] = L"\x5C4F\x5E55\x4FDD\x62A4\x7A0B\x5E8F";
constexpr wchar_t kLanternslideTitle[] = L"Slide";

// The screensaver owns the screen while it runs: no pointer, no other screensaver, and any
// input ends it. The lanternslide leaves all that alone.
bool IsScreensaver(const FullScreenShow& show) { return show.program == ShowProgram::kScreensaver; }

void OnCreate(HWND window) {
  FullScreenShow& show = Show();
  SlideState& s = show.slides;
  s.window_dc = GetDC(window);
  IniFile ini;
  ini.Load(show.settings_path);
  show.settings = ReadShowSettings(ini, s.Options(), show.program);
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
  if (IsScreensaver(show)) {
    ShowCursor(FALSE);
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &show.saver_was_active, 0);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, 0);
  }
  SetTimer(window, kSlideTimer, show.settings.time_step_ms, nullptr);
  SetTimer(window, kFirstPictureTimer, 50, nullptr);
}

// The end of the show on the window system: what the user sees first, the music last.
class WindowShowExit : public ShowExit {
 public:
  WindowShowExit(FullScreenShow& show, HWND window) : show_(show), window_(window) {}
  void EndMusicLoader() override {
    // A loader still reading or searching the music gives up rather than hold up the end.
    show_.music.CancelLoader();
    show_.music.EndLoader();
  }
  void FreePictures() override {
    SlideState& s = show_.slides;
    s.decoded.Clear();
    s.picture.Clear();
    s.fitted.Clear();
    s.tile.Clear();
    s.snapshot.Clear();
  }
  void ShowCursorAgain() override {
    if (IsScreensaver(show_)) ShowCursor(TRUE);
  }
  void RestoreSaverSetting() override {
    if (IsScreensaver(show_)) SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, show_.saver_was_active, nullptr, 0);
  }
  void RemoveWindow() override {
    // An empty window region takes the window off the screen at once. Destroying it would
    // run this destroy handling again, and hiding it waits for the window system (under
    // Wine without a window manager a full second).
    show_.slides.painting_off = true;
    SetWindowRgn(window_, CreateRectRgn(0, 0, 0, 0), TRUE);  // the window owns the region
  }
  void StopMusic(unsigned milliseconds) override { show_.music.StopMusic(milliseconds); }

 private:
  FullScreenShow& show_;
  HWND window_;
};

void OnDestroy(HWND window) {
  WindowShowExit exit(Show(), window);
  EndShow(exit);
  ExitProcess(0);
}

// The change ran on this thread, so a slide tick that fell due meanwhile is waiting in the
// queue now: it is dropped, as a tick that finds a change running is.
void DropTicksDueDuringTheChange(HWND window) {
  MSG tick;
  while (PeekMessageW(&tick, window, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    if (tick.wParam != kSlideTimer) DispatchMessageW(&tick);
  }
}

// One picture change on demand or on a tick; none while one runs.
void ChangePicture(HWND window, SlideState& s) {
  if (s.busy) return;
  ShowNextSlide(window, s);
  DropTicksDueDuringTheChange(window);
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
      PaintDC dc(window);
      if (!s.painting_off) DrawBitmap(dc.Get(), s.x0, s.y0, s.Displayed());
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
        DropTicksDueDuringTheChange(window);
      } else if (wparam == kSlideTimer) {
        ChangePicture(window, s);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (!IsScreensaver(show)) break;
      EndOnInput(window);
      return 0;
    case WM_CLOSE:
      // Closing the window (Alt+F4 reaches it as this) ends the program, never leaving it
      // running without its window.
      SendMessageW(window, WM_DESTROY, 0, 0);
      return 0;
    case WM_MOUSEMOVE: {
      if (!IsScreensaver(show)) break;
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
      OnDestroy(window);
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

HWND CreateShowWindow(HINSTANCE instance, ShowProgram program) {
  FullScreenShow& show = Show();
  show.instance = instance;
  show.program = program;
  WNDCLASSW wc{};
  wc.lpfnWndProc = FullScreenWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, "mainicon");
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = L"MXS";
  RegisterClassW(&wc);
  const wchar_t* title = IsScreensaver(show) ? kSaverTitle : kLanternslideTitle;
  show.window = CreateWindowExW(0, L"MXS", title, WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  if (!show.window) return nullptr;
  ShowWindow(show.window, SW_SHOW);
  SetWindowPos(show.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return show.window;
}

int RunShowMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

int RunFullScreenShow(HINSTANCE instance) {
  if (!OpenOwnPackage(Show())) return 2;
  if (!CreateShowWindow(instance, ShowProgram::kScreensaver)) return 3;
  return RunShowMessageLoop();
}

void StartSlideTimer() {
  FullScreenShow& show = Show();
  SetTimer(show.window, kSlideTimer, show.settings.time_step_ms, nullptr);
}

void StopSlideTimer() { KillTimer(Show().window, kSlideTimer); }

void ShowNextPicture() { ChangePicture(Show().window, Show().slides); }

void ShowPreviousPicture() {
  SlideState& s = Show().slides;
  if (s.busy) return;
  s.index = PreviousSlideIndex(s.index, s.Count());
  ChangePicture(Show().window, s);
}

void EndShowProgram() { SendMessageW(Show().window, WM_DESTROY, 0, 0); }

}  // namespace px
