// The authoring program's small window layer: a window object behind each window
// procedure, docking panels that lay their children out with the core's arithmetic, a
// splitter, and helpers to create the common controls.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "authoring/core/window_layout.h"
#include "win/window_geometry.h"

namespace px::ui {

// Registers the layer's window classes once (panel, splitter, hint window, forms).
void RegisterClasses(HINSTANCE instance);
HINSTANCE Instance();

constexpr const char* kFormClass = "PixoluneForm";
constexpr const char* kPanelClass = "PixolunePanel";
constexpr const char* kSplitterClass = "PixoluneSplitter";
constexpr const char* kHintClass = "PixoluneHint";

// Sent by a panel to its owner after it was resized, or after a changed dock size (a
// splitter's drag) laid its children out anew (lparam: the panel's window).
constexpr UINT kPanelResized = WM_APP + 1;

// A window whose messages go to a C++ object. The object must outlive its window.
class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }

 protected:
  bool CreateWindowOf(const char* window_class, DWORD ex_style, DWORD style, const std::string& title,
                      int x, int y, int w, int h, HWND parent, UINT_PTR id);
  virtual LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;

 private:
  friend LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
};

// A panel: a plain child window that docks its children and hands the notifications of
// its controls (commands, notifications, owner drawing, colours) to its owner window.
class Panel : public Window {
 public:
  // `clip_children` off for a panel holding a group box: a group box leaves its inside to
  // its parent's painting.
  bool Create(HWND parent, HWND owner, UINT_PTR id = 0, bool clip_children = true);
  // Docks a child; returns its index for later size or visibility changes.
  size_t Dock(HWND child, px::Dock dock, int size);
  void SetDockSize(size_t index, int size);
  int DockSize(size_t index) const { return items_[index].size; }
  px::Dock DockSide(size_t index) const { return items_[index].dock; }
  void SetDockVisible(size_t index, bool visible);
  void Relayout();
  // Static text colours for labels on this panel.
  void SetLabelColour(HWND label, COLORREF colour);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND owner_ = nullptr;
  std::vector<HWND> children_;
  std::vector<DockItem> items_;
  std::map<HWND, COLORREF> label_colours_;
};

// A splitter docked in a panel beside the child it resizes.
class Splitter : public Window {
 public:
  // `target` is the index of the docked child it resizes in `panel`, on either side of the
  // splitter; `vertical_bar`: a bar between left and right neighbours (sizes widths).
  bool Create(Panel* panel, size_t target, bool vertical_bar, int min_size, int other_min);

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  Panel* panel_ = nullptr;
  size_t target_ = 0;
  bool vertical_bar_ = true;
  int min_size_ = 0, other_min_ = 0;
  int grab_ = 0, start_size_ = 0;
  bool dragging_ = false;
};

// ---- Controls ------------------------------------------------------------------------

HWND CreateControl(HWND parent, const char* window_class, const std::string& text, DWORD style,
                   int x, int y, int w, int h, UINT_PTR id, DWORD ex_style = 0);
HWND CreateLabel(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id = 0,
                 DWORD extra_style = 0);
HWND CreateButton(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id);
HWND CreateCheckBox(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id);
HWND CreateEdit(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id,
                int limit, DWORD extra_style = 0);
// A number box with a spin control (numbered id + 1); returns the edit.
HWND CreateSpinEdit(HWND parent, int x, int y, int w, int h, UINT_PTR id, int low, int high, int value);
// The value of such a box: its text brought into the spin control's range; the box is
// made to show it.
int SpinValue(HWND spin_edit);
void SetSpinValue(HWND spin_edit, int value);
HWND CreateDropList(HWND parent, int x, int y, int w, int h, UINT_PTR id, DWORD extra_style = 0);

void SetFont(HWND window, HFONT font);
// Applies the font to the window and every child below it.
void SetFontAll(HWND root, HFONT font);
std::string TextOf(HWND window);
bool IsChecked(HWND button);
void SetChecked(HWND button, bool checked);
void Show(HWND window, bool visible);

}  // namespace px::ui
