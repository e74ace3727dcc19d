// The flat hint window: a small box (cream ground, grey border, navy arrow, 8-point
// "MS Sans Serif") that shows a control's hint when the mouse rests on the control.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "authoring/ui/window.h"
#include "win/gdi_handles.h"

namespace px::ui {

class HintWindow : public Window {
 public:
  // Made hidden; `owner` keeps it above the program's main window.
  bool Create(HWND owner);
  // The hint of a control (anywhere over it or its children), or of one toolbar button.
  void Add(HWND control, const std::string& text);
  void AddButton(HWND toolbar, UINT command, const std::string& text);
  // Every message of the thread's loop passes here before it is dispatched: mouse moves
  // choose the control under the mouse, clicks, keys and the wheel put the hint away.
  void Watch(const MSG& msg);
  // The text on show ("" when hidden).
  const std::string& Shown() const { return shown_; }

  // While the returned guard lives, the messages of the thread's modal loops (a dialog box
  // run by DialogBox, a menu) are watched too: a modal window's hints work without a loop
  // of its own.
  class ModalWatch {
   public:
    explicit ModalWatch(HintWindow* hints);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

   private:
    HintWindow* previous_;
    HHOOK hook_;
  };

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  // A hint's owner: a control, or a toolbar button (button 0: the whole control).
  using Target = std::pair<HWND, UINT>;

  Target TargetAt(HWND window, POINT screen) const;
  Target TargetUnderCursor() const;
  void Track(const Target& target);
  void ShowFor(const Target& target);
  void Hide();
  void Paint(HDC dc);

  std::map<Target, std::string> hints_;
  Target tracked_{nullptr, 0};
  bool dismissed_ = false;  // clicked or timed out: no hint until another control
  std::string shown_;
  DWORD shown_at_ = 0;
  DWORD hidden_at_ = 0;     // when the last hint went away, for the quick follow-up
  UniqueFont font_;
};

}  // namespace px::ui
