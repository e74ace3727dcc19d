/*
 * Shows a small popup hint for a registered control or toolbar button once the mouse rests on it.
 * Watch sees every message of the thread's loop, and a ModalWatch hook also passes it the messages
 * of modal loops. Mouse moves resolve a Target through TargetAt, and Track restarts the show timer
 * whenever the target changes. When the show timer fires with the mouse still on the same target,
 * ShowFor measures the text, places and shows the window, and starts the check timer. The check
 * timer hides the hint once the mouse leaves or after kHidePause. Clicks and keys hide it and set
 * dismissed_ until the target changes.
 */
#include "authoring/ui/hint_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "authoring/core/hint_layout.h"
#include "win/gdi_handles.h"

namespace px::ui {
namespace {

// Both timers belong to the hint window; WM_TIMER tells them apart by wparam.
constexpr UINT_PTR kShowTimer = 1, kCheckTimer = 2;
constexpr UINT kShowPause = 500;       // the mouse rests this long before a hint shows
constexpr UINT kQuickPause = 50;       // ... or this long right after another hint
// A hint that follows within this many milliseconds of the last one hiding uses kQuickPause.
constexpr DWORD kQuickWindow = 300;
constexpr DWORD kHidePause = 5000;     // a hint stays this long at most
constexpr UINT kCheckInterval = 100;   // how often a shown hint checks that the mouse stayed

constexpr COLORREF kCream = RGB(255, 251, 240), kGrey = RGB(128, 128, 128), kNavy = RGB(0, 0, 128);

bool IsButtonDownOrKey(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// The hint window that watches the modal loops of this (the window) thread.
HintWindow* g_modal_hints = nullptr;

LRESULT CALLBACK ModalLoopHook(int code, WPARAM wparam, LPARAM lparam) {
  // A negative code must be passed on without handling; for WH_MSGFILTER, lparam points to the
  // MSG. The Handle check skips a hint window that no longer exists.
  if (code >= 0 && g_modal_hints && g_modal_hints->Handle()) g_modal_hints->Watch(*reinterpret_cast<const MSG*>(lparam));
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

// Keeps the earlier watched hints so that nested guards, destroyed in reverse order of creation,
// restore each other. The hook is local to this thread, so it needs no module handle.
HintWindow::ModalWatch::ModalWatch(HintWindow* hints)
    : previous_(g_modal_hints),
      hook_(SetWindowsHookExA(WH_MSGFILTER, ModalLoopHook, nullptr, GetCurrentThreadId())) {
  g_modal_hints = hints;
}

HintWindow::ModalWatch::~ModalWatch() {
  // The global is restored before the hook is removed.
  g_modal_hints = previous_;
  if (hook_) UnhookWindowsHookEx(hook_);
}

bool HintWindow::Create(HWND owner) {
  if (!CreateWindowOf(kHintClass, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP, "", 0, 0, 0, 0,
                      owner, 0))
    return false;
  HDC dc = GetDC(hwnd_);
  // The height is negative to ask for character height in points: 8 points at 96 dots per inch
  // gives -MulDiv(8, 96, 72) = -11.
  const int height = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(hwnd_, dc);
  font_.Reset(CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
  return true;
}

void HintWindow::Add(HWND control, const std::string& text) {
  // A null control is ignored; adding a control again replaces its text.
  if (control) hints_[Target{control, 0}] = text;
}

void HintWindow::AddButton(HWND toolbar, UINT command, const std::string& text) {
  // Command 0 is refused because button 0 stands for the whole control.
  if (toolbar && command) hints_[Target{toolbar, command}] = text;
}

HintWindow::Target HintWindow::TargetAt(HWND window, POINT screen) const {
  const Target none{nullptr, 0};
  if (!window || window == hwnd_) return none;
  // Down to the deepest visible child under the point: disabled controls and labels that
  // let the mouse through have their hints too.
  HWND deepest = window;
  for (;;) {
    POINT c = screen;
    ScreenToClient(deepest, &c);
    HWND child = ChildWindowFromPointEx(deepest, c, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    // ChildWindowFromPointEx returns the window itself when no child lies under the point, which
    // ends the descent.
    if (!child || child == deepest) break;
    deepest = child;
  }
  for (HWND w = deepest; w; w = GetParent(w)) {
    // Target{w, 1} sorts before every button entry of w, so any entry found for w marks w as a
    // toolbar with button hints. Such a toolbar answers only through its buttons, never through a
    // whole-control hint.
    auto buttons = hints_.lower_bound(Target{w, 1});
    if (buttons != hints_.end() && buttons->first.first == w) {
      POINT c = screen;
      ScreenToClient(w, &c);
      const int index = int(SendMessageA(w, TB_HITTEST, 0, LPARAM(&c)));
      // A negative hit-test index means no button is under the point.
      if (index < 0) return none;
      TBBUTTON button{};
      SendMessageA(w, TB_GETBUTTON, WPARAM(index), LPARAM(&button));
      const Target t{w, UINT(button.idCommand)};
      return hints_.count(t) ? t : none;
    }
    if (hints_.count(Target{w, 0})) return Target{w, 0};
    // GetParent of a top-level window returns its owner, so the climb stops at the first non-child
    // window instead of reaching the owner's hints.
    if (!(GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD)) break;
  }
  return none;
}

HintWindow::Target HintWindow::TargetUnderCursor() const {
  POINT p;
  if (!GetCursorPos(&p)) return Target{nullptr, 0};
  HWND w = WindowFromPoint(p);
  // A window of another thread gives no target.
  if (!w || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) return Target{nullptr, 0};
  return TargetAt(w, p);
}

void HintWindow::Watch(const MSG& msg) {
  if (!hwnd_ || msg.hwnd == hwnd_) return;
  if (msg.message == WM_MOUSEMOVE) {
    POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &p);
    Track(TargetAt(msg.hwnd, p));
  } else if (msg.message == WM_NCMOUSEMOVE) {
    // WM_NCMOUSEMOVE already carries screen coordinates, unlike WM_MOUSEMOVE.
    Track(TargetAt(msg.hwnd, POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)}));
  } else if (IsButtonDownOrKey(msg.message)) {
    KillTimer(hwnd_, kShowTimer);
    Hide();
    dismissed_ = true;
  }
}

void HintWindow::Track(const Target& target) {
  // Moves within the same target leave the running timer alone.
  if (target == tracked_) return;
  // Computed before Hide, which clears shown_ and resets hidden_at_. The unsigned tick difference
  // still works when the tick count wraps.
  const bool quick = !shown_.empty() || GetTickCount() - hidden_at_ < kQuickWindow;
  Hide();
  KillTimer(hwnd_, kShowTimer);
  tracked_ = target;
  dismissed_ = false;
  // A null target only hides; no timer starts.
  if (target.first) SetTimer(hwnd_, kShowTimer, quick ? kQuickPause : kShowPause, nullptr);
}

void HintWindow::ShowFor(const Target& target) {
  auto found = hints_.find(target);
  if (found == hints_.end() || !IsWindowVisible(target.first)) return;
  const std::string& text = found->second;
  RECT measured{0, 0, 0, 0};
  TEXTMETRICA tm{};
  HDC dc = GetDC(hwnd_);
  {
    SelectGuard font(dc, font_.Get());
    // DT_CALCRECT on an empty rectangle only measures: right and bottom become the text's width
    // and height.
    DrawTextA(dc, text.c_str(), int(text.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
    GetTextMetricsA(dc, &tm);
  }
  ReleaseDC(hwnd_, dc);
  const HintBox box = LayoutHintBox(measured.right, measured.bottom, tm.tmHeight);

  POINT cursor;
  GetCursorPos(&cursor);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& wa = monitor.rcWork;
  // The arrow cursor's picture fills about the upper two thirds of its cell.
  const int cursor_height = GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
  const HintPoint at = PlaceHintBox(cursor.x, cursor.y, cursor_height, box.width, box.height,
                                    Rect{int(wa.left), int(wa.top), int(wa.right - wa.left), int(wa.bottom - wa.top)});
  // Paint draws shown_, so it is set before the window is shown and invalidated.
  shown_ = text;
  SetWindowTextA(hwnd_, text.c_str());
  SetWindowPos(hwnd_, HWND_TOPMOST, at.x, at.y, box.width, box.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hwnd_, nullptr, TRUE);
  shown_at_ = GetTickCount();
  SetTimer(hwnd_, kCheckTimer, kCheckInterval, nullptr);
}

void HintWindow::Hide() {
  // The check timer is killed even when nothing is shown. hidden_at_ moves only when a hint was
  // actually on show, so the quick follow-up comes only after a real hint.
  KillTimer(hwnd_, kCheckTimer);
  if (shown_.empty()) return;
  ShowWindow(hwnd_, SW_HIDE);
  shown_.clear();
  hidden_at_ = GetTickCount();
}

void HintWindow::Paint(HDC dc) {
  RECT rc;
  GetClientRect(hwnd_, &rc);
  UniqueBrush ground(CreateSolidBrush(kCream)), border(CreateSolidBrush(kGrey)), arrow(CreateSolidBrush(kNavy));
  FillRect(dc, &rc, ground.Get());
  FrameRect(dc, &rc, border.Get());
  SelectGuard font(dc, font_.Get());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // Called with zero text size because only the arrow and the text offsets are read here; ShowFor
  // has already set the window's size.
  const HintBox box = LayoutHintBox(0, 0, tm.tmHeight);
  // A right-pointing triangle: each column two pixels shorter than the one before.
  for (int i = 0; 2 * i < box.arrow.h && i < box.arrow.w; ++i) {
    RECT column{box.arrow.x + i, box.arrow.y + i, box.arrow.x + i + 1, box.arrow.Bottom() - i};
    FillRect(dc, &column, arrow.Get());
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT text{box.text_x, box.text_y, rc.right, rc.bottom};
  DrawTextA(dc, shown_.c_str(), int(shown_.size()), &text, DT_NOPREFIX);
}

LRESULT HintWindow::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT: {
      PaintDC dc(hwnd_);
      Paint(dc.Get());
      return 0;
    }
    case WM_ERASEBKGND:
      // The class has no background brush and Paint covers the whole window.
      return 1;
    case WM_NCHITTEST:
      // The mouse passes through the hint to the window under it, so Watch keeps seeing the
      // control.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (wparam == kShowTimer) {
        KillTimer(hwnd_, kShowTimer);
        // The show timer fires once. Clearing tracked_ on failure lets a later move onto the same
        // target start it again, since Track ignores an unchanged target.
        if (!dismissed_ && tracked_.first && TargetUnderCursor() == tracked_) ShowFor(tracked_);
        else tracked_ = Target{nullptr, 0};
      } else if (wparam == kCheckTimer) {
        if (TargetUnderCursor() != tracked_) {
          Hide();
          tracked_ = Target{nullptr, 0};
        } else if (GetTickCount() - shown_at_ >= kHidePause) {
          Hide();
          dismissed_ = true;
        }
      }
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

}  // namespace px::ui
