/*
 * Ties each window to a C++ Window object. CreateWindowOf passes the object as the creation
 * parameter, and WindowProc stores it in GWLP_USERDATA at WM_NCCREATE. From then on, messages go
 * to the virtual OnMessage, and the link is cut at WM_NCDESTROY. Panel keeps its docked children
 * and their DockItem entries in parallel vectors indexed by Dock's return value, lays them out
 * with DockChildren, and forwards its controls' messages to the owner. Splitter changes a panel's
 * dock size while dragged. The free functions create and query common controls; a spin edit and
 * its spin control are paired through ids id and id + 1.
 */
#include "authoring/ui/window.h"

#include "authoring/core/authoring_options.h"

#include <commctrl.h>
#include <windowsx.h>

namespace px::ui {

// Declared outside the unnamed namespace so RegisterOne can name it and Window can befriend it.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

namespace {

// Set by RegisterClasses, which must run before any class is registered or any window made.
HINSTANCE g_instance = nullptr;

void RegisterOne(const char* name, HBRUSH background, LPCSTR cursor) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // CS_DBLCLKS lets windows of these classes receive double-click messages.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = g_instance;
  wc.hCursor = LoadCursor(nullptr, cursor);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  wc.hIcon = LoadIcon(g_instance, MAKEINTRESOURCE(1));
  RegisterClassExA(&wc);
}

// The spin control CreateSpinEdit made beside a number box.
HWND SpinOf(HWND spin_edit) { return GetDlgItem(GetParent(spin_edit), GetDlgCtrlID(spin_edit) + 1); }

}  // namespace

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Messages that arrive before WM_NCCREATE find no object and go to DefWindowProcA.
  Window* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
    self = static_cast<Window*>(cs->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // hwnd_ is set here so OnMessage already has it during creation, before CreateWindowExA
    // returns.
    if (self) self->hwnd_ = hwnd;
  }
  if (!self) return DefWindowProcA(hwnd, msg, wparam, lparam);
  LRESULT result = self->OnMessage(msg, wparam, lparam);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    // A null hwnd_ keeps ~Window from destroying the window a second time.
    self->hwnd_ = nullptr;
  }
  return result;
}

void RegisterClasses(HINSTANCE instance) {
  g_instance = instance;
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RegisterOne(kFormClass, face, IDC_ARROW);
  RegisterOne(kPanelClass, face, IDC_ARROW);
  RegisterOne(kSplitterClass, face, IDC_SIZEWE);
  // No background brush: the hint window paints all of itself.
  RegisterOne(kHintClass, nullptr, IDC_ARROW);
}

HINSTANCE Instance() { return g_instance; }

Window::~Window() {
  if (hwnd_) {
    // The link is cleared first so the messages DestroyWindow sends go to DefWindowProcA, not to
    // an object whose derived part is already destroyed.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool Window::CreateWindowOf(const char* window_class, DWORD ex_style, DWORD style, const std::string& title,
                            int x, int y, int w, int h, HWND parent, UINT_PTR id) {
  HWND created = CreateWindowExA(ex_style, window_class, title.c_str(), style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(id), g_instance, this);
  return created != nullptr;
}

LRESULT Window::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  // Only a window that handles WM_CLOSE itself (the main window) closes. A multi-line edit
  // answers Esc by sending WM_CLOSE to its parent panel, and the default answer would
  // destroy the panel with every control on it.
  if (msg == WM_CLOSE) return 0;
  return DefWindowProcA(hwnd_, msg, wparam, lparam);
}

// ---- Panel ---------------------------------------------------------------------------

bool Panel::Create(HWND parent, HWND owner, UINT_PTR id, bool clip_children) {
  owner_ = owner;
  // WS_EX_CONTROLPARENT lets dialog-style Tab navigation go into the panel's controls.
  return CreateWindowOf(kPanelClass, WS_EX_CONTROLPARENT,
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (clip_children ? WS_CLIPCHILDREN : 0), "", 0, 0,
                        0, 0, parent, id);
}

size_t Panel::Dock(HWND child, px::Dock dock, int size) {
  children_.push_back(child);
  items_.push_back(DockItem{dock, size, true});
  // Indices stay valid because nothing is ever removed; the first docked child gets 0.
  return children_.size() - 1;
}

void Panel::SetDockSize(size_t index, int size) {
  // The index is not checked; it must be one that Dock returned.
  items_[index].size = size;
  Relayout();
  // A splitter moved: the children that fill the rest changed size with the panel unchanged.
  if (owner_ && hwnd_) SendMessageA(owner_, kPanelResized, 0, LPARAM(hwnd_));
}

void Panel::SetDockVisible(size_t index, bool visible) {
  items_[index].visible = visible;
  // A hidden child keeps its old place: Relayout moves only visible children, and DockChildren
  // sees the flag in items_.
  ShowWindow(children_[index], visible ? SW_SHOW : SW_HIDE);
  Relayout();
}

void Panel::Relayout() {
  if (!hwnd_) return;
  RECT rc;
  GetClientRect(hwnd_, &rc);
  // DockChildren gives one rectangle per item in docking order, matching children_.
  std::vector<Rect> rects = DockChildren(Rect{0, 0, rc.right, rc.bottom}, items_);
  for (size_t i = 0; i < children_.size(); ++i)
    if (items_[i].visible) MoveChild(children_[i], rects[i]);
}

void Panel::SetLabelColour(HWND label, COLORREF colour) { label_colours_[label] = colour; }

LRESULT Panel::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SIZE:
      Relayout();
      if (owner_) SendMessageA(owner_, kPanelResized, 0, LPARAM(hwnd_));
      // Children that moved leave their old place and borders behind unless the panel and
      // everything on it paint anew.
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return 0;
    case WM_CTLCOLORSTATIC: {
      // The label's colour is set first, so an owner that returns its own brush keeps it; a
      // nonzero answer from the owner wins over the button-face ground.
      auto it = label_colours_.find(reinterpret_cast<HWND>(lparam));
      HDC dc = reinterpret_cast<HDC>(wparam);
      if (it != label_colours_.end()) SetTextColor(dc, it->second);
      if (owner_) {
        LRESULT r = SendMessageA(owner_, msg, wparam, lparam);
        if (r) return r;
      }
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLOREDIT:
    case WM_VSCROLL:
    case WM_CONTEXTMENU:
      // Without an owner, these messages fall to the default handling.
      if (owner_) return SendMessageA(owner_, msg, wparam, lparam);
      break;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

// ---- Splitter ------------------------------------------------------------------------

bool Splitter::Create(Panel* panel, size_t target, bool vertical_bar, int min_size, int other_min) {
  panel_ = panel;
  target_ = target;
  vertical_bar_ = vertical_bar;
  min_size_ = min_size;
  other_min_ = other_min;
  // The splitter is a child of the panel, so the panel must already exist.
  return CreateWindowOf(kSplitterClass, 0, WS_CHILD | WS_VISIBLE, "", 0, 0, 0, 0, panel->Handle(), 0);
}

LRESULT Splitter::OnMessage(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_SETCURSOR:
      SetCursor(LoadCursor(nullptr, vertical_bar_ ? IDC_SIZEWE : IDC_SIZENS));
      // TRUE stops the default handler from putting the class cursor back, which is the west-east
      // arrow even for a horizontal bar.
      return TRUE;
    case WM_LBUTTONDOWN: {
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ClientToScreen(hwnd_, &p);
      // Screen coordinates keep the delta right while the splitter itself moves under the mouse
      // during the drag.
      grab_ = vertical_bar_ ? p.x : p.y;
      start_size_ = panel_->DockSize(target_);
      dragging_ = true;
      SetCapture(hwnd_);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_) {
        POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        ClientToScreen(hwnd_, &p);
        RECT rc;
        GetClientRect(panel_->Handle(), &rc);
        // For a left target of start size 200, a bar dragged 30 to the right asks for 230; for a
        // right target, it asks for 170. Both go through ClampSplitter.
        const int delta = (vertical_bar_ ? p.x : p.y) - grab_;
        // Dragging toward the target shrinks it: a target on the near side (left or top)
        // grows as the bar moves right or down, one on the far side shrinks.
        const px::Dock side = panel_->DockSide(target_);
        const bool near_side = side == px::Dock::kLeft || side == px::Dock::kTop;
        const int available = vertical_bar_ ? rc.right : rc.bottom;
        panel_->SetDockSize(target_, ClampSplitter(near_side ? start_size_ + delta : start_size_ - delta, min_size_,
                                                   other_min_, available));
      }
      return 0;
    case WM_LBUTTONUP:
    // Losing the capture to another window also ends a drag. ReleaseCapture in the button-up case
    // sends WM_CAPTURECHANGED, which then finds dragging_ already false.
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (GetCapture() == hwnd_) ReleaseCapture();
      }
      return 0;
  }
  return Window::OnMessage(msg, wparam, lparam);
}

// ---- Controls ------------------------------------------------------------------------

HWND CreateControl(HWND parent, const char* window_class, const std::string& text, DWORD style, int x, int y,
                   int w, int h, UINT_PTR id, DWORD ex_style) {
  // No creation parameter is passed, so these controls are not tied to Window objects.
  return CreateWindowExA(ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                         reinterpret_cast<HMENU>(id), g_instance, nullptr);
}

HWND CreateLabel(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id, DWORD extra) {
  // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
  return CreateControl(parent, "STATIC", text, SS_LEFT | SS_NOPREFIX | extra, x, y, w, h, id);
}

HWND CreateButton(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id) {
  return CreateControl(parent, "BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, x, y, w, h, id);
}

HWND CreateCheckBox(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id) {
  return CreateControl(parent, "BUTTON", text, WS_TABSTOP | BS_AUTOCHECKBOX, x, y, w, h, id);
}

HWND CreateEdit(HWND parent, const std::string& text, int x, int y, int w, int h, UINT_PTR id, int limit,
                DWORD extra) {
  HWND edit = CreateControl(parent, "EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL | extra, x, y, w, h, id,
                            WS_EX_CLIENTEDGE);
  // A limit of zero or less keeps the edit's default limit.
  if (limit > 0) SendMessageA(edit, EM_LIMITTEXT, WPARAM(limit), 0);
  return edit;
}

HWND CreateSpinEdit(HWND parent, int x, int y, int w, int h, UINT_PTR id, int low, int high, int value) {
  // At most four characters; ES_NUMBER accepts digits only, so a minus sign cannot be typed.
  HWND edit = CreateEdit(parent, std::to_string(value), x, y, w, h, id, 4, ES_NUMBER);
  // Made with zero size: UDS_ALIGNRIGHT places and sizes it beside its buddy when UDM_SETBUDDY
  // names the edit. UDS_SETBUDDYINT makes the spin control write its position into the edit. The
  // id id + 1 must not be taken by another control on the parent, since SpinOf finds the spin
  // control by it.
  HWND spin = CreateControl(parent, UPDOWN_CLASSA, "",
                            UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
                            id + 1);
  SendMessageA(spin, UDM_SETBUDDY, WPARAM(edit), 0);
  SendMessageA(spin, UDM_SETRANGE32, WPARAM(low), LPARAM(high));
  SendMessageA(spin, UDM_SETPOS32, 0, LPARAM(value));
  return edit;
}

int SpinValue(HWND spin_edit) {
  HWND spin = SpinOf(spin_edit);
  int low = 0, high = 0;
  SendMessageA(spin, UDM_GETRANGE32, WPARAM(&low), LPARAM(&high));
  const int current = int(SendMessageA(spin, UDM_GETPOS32, 0, 0));
  const int value = SpinBoxValue(TextOf(spin_edit), low, high, current);
  // What the box shows is what is used.
  if (TextOf(spin_edit) != std::to_string(value)) SetWindowTextA(spin_edit, std::to_string(value).c_str());
  if (value != current) SendMessageA(spin, UDM_SETPOS32, 0, LPARAM(value));
  return value;
}

void SetSpinValue(HWND spin_edit, int value) { SendMessageA(SpinOf(spin_edit), UDM_SETPOS32, 0, LPARAM(value)); }

HWND CreateDropList(HWND parent, int x, int y, int w, int h, UINT_PTR id, DWORD extra) {
  return CreateControl(parent, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | extra, x, y, w, h, id);
}

// Returning TRUE continues the enumeration.
BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  SendMessageA(child, WM_SETFONT, WPARAM(font), FALSE);
  return TRUE;
}

void SetFont(HWND window, HFONT font) { SendMessageA(window, WM_SETFONT, WPARAM(font), FALSE); }

void SetFontAll(HWND root, HFONT font) {
  SetFont(root, font);
  // EnumChildWindows visits every descendant, not just direct children; fonts are set without a
  // redraw.
  EnumChildWindows(root, SetFontOnChild, LPARAM(font));
}

std::string TextOf(HWND window) {
  int n = GetWindowTextLengthA(window);
  // One extra char for the terminating null that GetWindowTextA writes.
  std::string text(size_t(n) + 1, '\0');
  n = GetWindowTextA(window, &text[0], n + 1);
  // Trimmed to the count actually copied; a failed call gives an empty string.
  text.resize(size_t(n > 0 ? n : 0));
  return text;
}

// An indeterminate check box counts as unchecked.
bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void SetChecked(HWND button, bool checked) {
  SendMessageA(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}
void Show(HWND window, bool visible) { ShowWindow(window, visible ? SW_SHOW : SW_HIDE); }

}  // namespace px::ui
