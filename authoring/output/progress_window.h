// The progress window of a build: a small borderless window on top, centred on the
// desktop, with its painted title bar, the build gauge and the thumbnail gauge (shown only
// while the thumbnail block is made). Created once at start-up; shown and hidden by the
// package builder, which runs on the interface thread, so every change repaints at once.
#pragma once

#include <windows.h>

#include "authoring/ui/window.h"

namespace px {

class ProgressWindow : public ui::Window {
 public:
  static constexpr int kWidth = 346, kHeight = 76, kTitleHeight = 25, kThumbnailGaugeHeight = 20;

  bool Create(HWND owner);

  // Shows the window with the build gauge at 0 of `maximum` and the thumbnail gauge hidden.
  void Show(int maximum);
  void Hide();
  void SetBuild(int position, int maximum);
  // Shows the thumbnail gauge ("Create Thumbnail ...") at this position.
  void SetThumbnails(int position, int maximum);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  struct Gauge {
    int position = 0, maximum = 0;
  };
  void Paint(HDC dc) const;
  void Redraw();

  Gauge build_, thumbnails_;
  bool thumbnails_shown_ = false;
};

}  // namespace px
