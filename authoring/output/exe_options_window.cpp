/*
 * Runs the EXE options dialog over an ExeWindow that holds the choices being edited, the icon list
 * and the hints. WM_INITDIALOG copies the choices into the controls, a click on a state button
 * refills the four boxes for that state, and WM_DESTROY reads every control back into the choices,
 * so they hold what was on screen however the window closes. The "..." button opens the size
 * window, whose rectangle fills the boxes.
 */
#include "authoring/output/exe_options_window.h"

#include "authoring/output/icon_list_box.h"
#include "authoring/output/output_dialog_ids.h"
#include "authoring/output/window_size_window.h"
#include "authoring/ui/hint_window.h"
#include "authoring/ui/window.h"
#include "builder/output_kinds.h"
#include "player/dialogs/framed_dialog.h"

namespace px {
namespace {

constexpr const char* kCaption = "Executable EXE picture package option";
// Five state buttons at IDC_STATE_BASE + 0 to 4; the offset is cast straight to WindowStateChoice.
constexpr int kStateCount = 5;

// Lives on RunExeOptionsWindow's stack for the whole modal run; the icon list frees its icons when
// it goes.
struct ExeWindow {
  HINSTANCE instance;
  const std::vector<std::string>* icons;
  ExeChoices* choices;
  IconListBox icon_list;
  ui::HintWindow hints;
};

void SetBoxes(HWND window, const std::array<std::string, 4>& boxes) {
  for (int i = 0; i < 4; ++i) SetDlgItemTextA(window, IDC_BOX_BASE + i, boxes[size_t(i)].c_str());
}

// "..." only for a given size; the boxes are typed into only for margins.
void EnableForState(HWND window, WindowStateChoice state) {
  EnableWindow(GetDlgItem(window, IDC_SET_SIZE), state == WindowStateChoice::kSpecifySize);
  const bool typed = state == WindowStateChoice::kSpecifyMargins;
  for (int i = 0; i < 4; ++i) SendDlgItemMessageA(window, IDC_BOX_BASE + i, EM_SETREADONLY, typed ? FALSE : TRUE, 0);
}

// A style or state group with no checked button keeps the earlier choice, and the icon stays when
// the list has no selection (-1).
void ReadChoices(HWND window, ExeWindow* w) {
  ExeChoices& c = *w->choices;
  for (int style = 0; style < kWindowStyleCount; ++style)
    if (IsDlgButtonChecked(window, IDC_STYLE_BASE + style) == BST_CHECKED) c.window_style = style;
  for (int state = 0; state < kStateCount; ++state)
    if (IsDlgButtonChecked(window, IDC_STATE_BASE + state) == BST_CHECKED) c.state = WindowStateChoice(state);
  c.fix_size = IsDlgButtonChecked(window, IDC_FIX_SIZE) == BST_CHECKED;
  for (int i = 0; i < 4; ++i) c.boxes[size_t(i)] = ui::TextOf(GetDlgItem(window, IDC_BOX_BASE + i));
  const int icon = w->icon_list.Selected();
  if (icon >= 0) c.icon = icon;
}

void Init(HWND window, ExeWindow* w) {
  const ExeChoices& c = *w->choices;
  for (int style = 0; style < kWindowStyleCount; ++style)
    SetDlgItemTextA(window, IDC_STYLE_BASE + style, DescribeWindowStyle(style).caption);
  // A stored style that is not a window style checks the first one instead.
  CheckDlgButton(window, IDC_STYLE_BASE + (IsWindowStyle(c.window_style) ? c.window_style : 0), BST_CHECKED);
  CheckDlgButton(window, IDC_STATE_BASE + int(c.state), BST_CHECKED);
  CheckDlgButton(window, IDC_FIX_SIZE, c.fix_size ? BST_CHECKED : BST_UNCHECKED);
  EnableForState(window, c.state);
  SetBoxes(window, c.boxes);
  w->icon_list.Attach(GetDlgItem(window, IDC_ICON_LIST), *w->icons, c.icon);
  w->hints.Create(window);
  w->hints.Add(GetDlgItem(window, IDC_SET_SIZE), "Set size");
}

void OnStateClicked(HWND window, WindowStateChoice state) {
  EnableForState(window, state);
  SetBoxes(window, BoxesForState(state, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
}

INT_PTR ExeWindowBody(HWND window, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  auto* w = static_cast<ExeWindow*>(data);
  switch (message) {
    case WM_INITDIALOG:
      Init(window, w);
      return TRUE;
    case WM_DRAWITEM:
      return w->icon_list.DrawInDialog(window, lparam);
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // Only a click that leaves the button checked refills the boxes, overwriting anything typed
      // there; e.g. choosing margins puts BoxesForState's values in for the user to edit.
      if (id >= IDC_STATE_BASE && id < IDC_STATE_BASE + kStateCount) {
        if (HIWORD(wparam) == BN_CLICKED && IsDlgButtonChecked(window, id) == BST_CHECKED)
          OnStateClicked(window, WindowStateChoice(id - IDC_STATE_BASE));
        return TRUE;
      }
      if (id == IDC_SET_SIZE) {
        RunWindowSizeWindow(w->instance, window, [window](const RECT& r) {
          // Placement order: left, top, width, height.
          SetBoxes(window, {std::to_string(r.left), std::to_string(r.top), std::to_string(r.right - r.left),
                            std::to_string(r.bottom - r.top)});
        });
        return TRUE;
      }
      // Cancel also ends with IDOK: the window has no way to drop the choices.
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(window, IDOK);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:  // every way out, the skinned close button too
      ReadChoices(window, w);
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void RunExeOptionsWindow(HINSTANCE instance, HWND owner, const LoadedSkin* skin,
                         const std::vector<std::string>& icons, ExeChoices* choices) {
  ExeWindow w{instance, &icons, choices, {}, {}};
  // The blanks keep the centred title clear of the close button.
  const std::string title = skin ? std::string(kCaption) + std::string(7, ' ') : std::string(kCaption);
  const ui::HintWindow::ModalWatch watch(&w.hints);
  RunFramedDialog(instance, IDD_EXE_OPTIONS, owner, DialogFrame{skin, title}, ExeWindowBody, &w);
}

}  // namespace px
