// The picture tools: Filter (104), Adjust (134) and Rotate (103). Each keeps a backup of
// the bitmap it changes and computes every preview afresh from it, so that moving a slider
// back and forth never adds changes up. While one is open the slide timer leaves the
// picture alone: a new slide under the dialog would make Cancel restore the old one.
#include <windows.h>
#include <commctrl.h>

#include "imaging/adjust/colour_adjust.h"
#include "imaging/adjust/free_rotation.h"
#include "imaging/adjust/named_filters.h"
#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/framed_dialog.h"
#include "player/dialogs/player_dialogs.h"
#include "win/dib_draw.h"

namespace px {
namespace {

bool IsThumbMove(WPARAM wparam) {
  return LOWORD(wparam) == SB_THUMBTRACK || LOWORD(wparam) == SB_THUMBPOSITION;
}

int SliderPosition(HWND dialog, int control) {
  return int(SendDlgItemMessageA(dialog, control, TBM_GETPOS, 0, 0));
}

void SetSlider(HWND dialog, int control, int low, int high, int position) {
  SendDlgItemMessageA(dialog, control, TBM_SETRANGE, FALSE, MAKELPARAM(low, high));
  SendDlgItemMessageA(dialog, control, TBM_SETPOS, TRUE, position);
}

void ShowSigned(HWND dialog, int control, int value) { SetDlgItemInt(dialog, control, UINT(value), TRUE); }

// A preview without memory for its work: the slider's drag ends with the message, since
// each further move would only ask again.
void SayPreviewNotEnoughMemory(HWND dialog) {
  ReleaseCapture();
  SayNotEnoughMemory(dialog);
}

// Runs a picture tool with the slide timer held off for its lifetime.
INT_PTR RunPictureTool(const DialogHost& host, int resource, const char* title, DialogBody body) {
  DialogHost copy = host;
  SlideState& s = *host.slides;
  const bool was_open = s.picture_tool_open;
  s.picture_tool_open = true;
  const DialogFrame frame{host.skin, title};
  const INT_PTR result = RunFramedDialog(host.instance, resource, host.picture, frame, body, &copy);
  s.picture_tool_open = was_open;
  return result;
}

INT_PTR FilterDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  const auto* host = static_cast<const DialogHost*>(data);
  SlideState& s = *host->slides;
  switch (message) {
    case WM_INITDIALOG:
      for (const std::string& name : FilterNames(host->filters))
        SendDlgItemMessageA(dialog, IDC_FILTER_NAME, CB_ADDSTRING, 0, LPARAM(name.c_str()));
      SendDlgItemMessageA(dialog, IDC_FILTER_NAME, CB_SETCURSEL, 0, 0);
      SetSlider(dialog, IDC_FILTER_AMOUNT, 0, 100, 0);
      s.backup = s.Displayed();
      break;
    case WM_HSCROLL: {
      if (!IsThumbMove(wparam)) break;
      const int amount = SliderPosition(dialog, IDC_FILTER_AMOUNT);
      char name[64] = {};
      GetDlgItemTextA(dialog, IDC_FILTER_NAME, name, sizeof name);
      if (HWND(lparam) == GetDlgItem(dialog, IDC_FILTER_AMOUNT))
        ShowSigned(dialog, IDC_FILTER_VALUE, short(HIWORD(wparam)));
      // Each preview starts again from the backup, in the buffer the last one used.
      Bitmap24& target = s.Displayed();
      if (!target.CopyPixelsFrom(s.backup)) {
        SayPreviewNotEnoughMemory(dialog);
        break;
      }
      SeededRandom random(GetTickCount());
      const FilterResult result = ApplyNamedFilter(host->filters, name, amount, target, random);
      // Without memory for the filter the picture is shown as the backup has it.
      if (result != FilterResult::kUnknownName) DrawBitmap(s.window_dc, s.x0, s.y0, target);
      if (result == FilterResult::kNotEnoughMemory) SayPreviewNotEnoughMemory(dialog);
      break;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          EndDialog(dialog, 1);
          break;
        case IDCANCEL:
          s.Displayed() = s.backup;
          FitAndRedraw(host->picture, s);
          EndDialog(dialog, 0);
          break;
        case IDC_FILTER_RELOAD:
          SendMessageA(host->picture, WM_COMMAND, 40022, 0);  // Reload
          break;
      }
      break;
  }
  return FALSE;
}

INT_PTR AdjustDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  const auto* host = static_cast<const DialogHost*>(data);
  SlideState& s = *host->slides;
  switch (message) {
    case WM_INITDIALOG:
      for (int i = 0; i < 6; ++i) SetSlider(dialog, IDC_ADJUST_FIRST_SLIDER + i, 0, 510, 255);
      s.backup = s.picture;
      break;
    case WM_HSCROLL: {
      if (!IsThumbMove(wparam)) break;
      int v[6];
      for (int i = 0; i < 6; ++i) v[i] = SliderPosition(dialog, IDC_ADJUST_FIRST_SLIDER + i);
      const PictureAdjustment a = AdjustmentFromSliders(v[0], v[1], v[2], v[3], v[4], v[5]);
      // Each preview starts again from the backup, in the buffer the last one used.
      if (!s.picture.CopyPixelsFrom(s.backup) || !ApplyPictureAdjustment(s.picture, a)) {
        SayPreviewNotEnoughMemory(dialog);
        break;
      }
      FitAndRedraw(host->picture, s);
      const int shown[6] = {a.brightness, a.contrast, a.saturation, a.red, a.green, a.blue};
      for (int i = 0; i < 6; ++i)
        if (HWND(lparam) == GetDlgItem(dialog, IDC_ADJUST_FIRST_SLIDER + i))
          ShowSigned(dialog, IDC_ADJUST_FIRST_LABEL + i, shown[i]);
      break;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        EndDialog(dialog, 1);
      } else if (LOWORD(wparam) == IDCANCEL) {
        s.picture = s.backup;
        FitAndRedraw(host->picture, s);
        EndDialog(dialog, 0);
      }
      break;
  }
  return FALSE;
}

INT_PTR RotateDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, void* data) {
  const auto* host = static_cast<const DialogHost*>(data);
  SlideState& s = *host->slides;
  switch (message) {
    case WM_INITDIALOG:
      SetSlider(dialog, IDC_ROTATE_ANGLE, 0, 360, 0);
      s.backup = s.picture;
      break;
    case WM_HSCROLL:
      // Only dragging the thumb turns the picture; keys and clicks on the channel do not.
      if (LOWORD(wparam) != SB_THUMBTRACK) break;
      {
        Bitmap24 turned = RotateFree(s.backup, double(HIWORD(wparam)),
                                     IsDlgButtonChecked(dialog, IDC_ROTATE_SMOOTH) == BST_CHECKED, host->rotation_fill);
        if (turned.Empty()) break;  // too large to hold: the picture stays as it is
        s.picture = std::move(turned);
      }
      FitAndRedraw(host->picture, s);
      break;
    case WM_COMMAND:
      // There is no Cancel: Esc does nothing.
      if (LOWORD(wparam) == IDOK) EndDialog(dialog, 1);
      break;
  }
  return FALSE;
}

}  // namespace

void SayNotEnoughMemory(HWND owner) {
  MessageBoxA(owner, kNotEnoughMemory, "Error", MB_OK | MB_ICONEXCLAMATION);
}

void ShowFilterDialog(const DialogHost& host) {
  RunPictureTool(host, IDD_FILTER, "Effect        ", FilterDlgProc);
}

void ShowAdjustDialog(const DialogHost& host) {
  RunPictureTool(host, IDD_ADJUST, "Adjust Image  ", AdjustDlgProc);
}

void ShowRotateDialog(const DialogHost& host) {
  RunPictureTool(host, IDD_ROTATE, "Rotate        ", RotateDlgProc);
}

}  // namespace px
