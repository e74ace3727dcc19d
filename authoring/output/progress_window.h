// The progress window of a build: a small borderless window on top, centred on the
// desktop, with its painted title bar, the build gauge and the thumbnail gauge (shown only
// while the thumbnail block is made). Created once at start-up; shown and hidden by the
// package builder, which runs on the interface thread, so every change repaints at once.
#pragma once

#include <windows.h>

namespace px {

class ProgressWindow {
 public:
  ProgressWindow() = default;
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  bool Create(HINSTANCE instance, HWND owner);
  HWND Handle() const { return hwnd_; }

  // Shows the window with the build gauge at 0 of `maximum` and the thumbnail gauge hidden.
  void Show(int maximum);
  void Hide();
  void SetBuild(int position, int maximum);
  // Shows the thumbnail gauge ("Create Thumbnail ...") at this position.
  void SetThumbnails(int position, int maximum);
  void HideThumbnails();

 private:
  HWND hwnd_ = nullptr;
};

}  // namespace px
