#include "win/transition_player.h"

#include <mmsystem.h>

#include "player/core/transitions/transition_runner.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

// The canvas: a top-down 24-bit DIB section, whose rows have the layout of Bitmap24, selected
// into a memory DC for copying to and from the window.
class DibSurface : public TransitionSurface {
 public:
  DibSurface(HDC window_dc, int width, int height) : window_dc_(window_dc), memory_(window_dc) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_ || !bits || !memory_.Get()) return;
    select_ = SelectObject(memory_.Get(), bitmap_.Get());
    view_ = PixelView{static_cast<uint8_t*>(bits), Bitmap24::StrideFor(width), width, height};
  }
  ~DibSurface() override {
    if (select_) SelectObject(memory_.Get(), select_);
  }
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  bool Ready() const { return view_.bits != nullptr; }
  PixelView Canvas() override { return view_; }
  void LoadShown() override {
    BitBlt(memory_.Get(), 0, 0, view_.width, view_.height, window_dc_, 0, 0, SRCCOPY);
    GdiFlush();
  }
  void Show(const Rect& r) override {
    BitBlt(window_dc_, r.x, r.y, r.w, r.h, memory_.Get(), r.x, r.y, SRCCOPY);
    // GDI may batch the copy; it must have read the section before the next op writes it.
    GdiFlush();
  }

 private:
  HDC window_dc_;
  MemoryDC memory_;
  UniqueBitmap bitmap_;
  HGDIOBJ select_ = nullptr;
  PixelView view_;
};

// Performance-counter time; waits sleep while more than a couple of milliseconds remain
// and spin for the rest, so that short waits are neither skipped nor stretched to a tick.
class CounterClock : public TransitionClock {
 public:
  CounterClock() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    frequency_ = f.QuadPart > 0 ? f.QuadPart : 1;
    timeBeginPeriod(1);
  }
  ~CounterClock() override { timeEndPeriod(1); }
  CounterClock(const CounterClock&) = delete;
  CounterClock& operator=(const CounterClock&) = delete;

  int64_t NowNanoseconds() override {
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    // Split to keep the product in range for counters of any frequency.
    const int64_t ticks = c.QuadPart;
    return (ticks / frequency_) * 1000000000 + (ticks % frequency_) * 1000000000 / frequency_;
  }

  void WaitUntil(int64_t due) override {
    constexpr int64_t kSpinNanoseconds = 2000000;
    for (int64_t now = NowNanoseconds(); now < due; now = NowNanoseconds()) {
      const int64_t left = due - now;
      if (left > kSpinNanoseconds) Sleep(DWORD((left - kSpinNanoseconds) / 1000000));
      else SwitchToThread();
    }
  }

 private:
  int64_t frequency_ = 1;
};

}  // namespace

bool PlayTransition(HDC window_dc, const TransitionPlan& plan, const std::function<bool()>& abort) {
  if (plan.Empty()) return true;
  if (!window_dc || plan.canvas_width < 1 || plan.canvas_height < 1) return false;
  DibSurface surface(window_dc, plan.canvas_width, plan.canvas_height);
  if (!surface.Ready()) return false;
  CounterClock clock;
  RunTransitionPlan(plan, surface, clock, abort);
  return true;
}

}  // namespace px
