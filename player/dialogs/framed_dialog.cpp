#include "player/dialogs/framed_dialog.h"

#include <windowsx.h>

#include "player/core/skin/dialog_frame_geometry.h"
#include "win/skin_painting.h"
#include "win/gdi_handles.h"
#include "win/window_geometry.h"

namespace px {
namespace {

struct FramedDialog {
  const DialogFrame* frame;
  DialogBody body;
  void* data;
};

FramedDialog* Of(HWND dialog) { return reinterpret_cast<FramedDialog*>(GetWindowLongPtrA(dialog, DWLP_USER)); }

void ApplyRegion(HWND dialog, const LoadedSkin& skin) {
  const SIZE size = ClientSize(dialog);
  const FrameRegion region = ComputeFrameRegion(FrameGeometryOf(skin), size.cx, size.cy);
  if (region.set)
    SetWindowRgn(dialog, CreateRoundRectRgn(0, 0, region.right, region.bottom, region.ellipse, region.ellipse), TRUE);
}

// A captioned template under a skin: the same content inside the skin's borders.
void DressSkinnedDialog(HWND dialog, const LoadedSkin& skin) {
  const LONG_PTR style = GetWindowLongPtrA(dialog, GWL_STYLE);
  if (!(style & WS_CAPTION)) return;  // a template made for the skinned frame
  const FrameGeometry g = FrameGeometryOf(skin);
  const SIZE client = ClientSize(dialog);
  RECT outer;
  GetWindowRect(dialog, &outer);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(child, nullptr, r.left + g.left_width, r.top + g.title_height, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowLongPtrA(dialog, GWL_STYLE, (style & ~LONG_PTR(WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME)) | WS_POPUP);
  const LONG_PTR ex = GetWindowLongPtrA(dialog, GWL_EXSTYLE);
  SetWindowLongPtrA(dialog, GWL_EXSTYLE, ex & ~LONG_PTR(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE));
  const int w = client.cx + g.left_width + g.right_width, h = client.cy + g.title_height + g.bottom_height;
  const int x = (outer.left + outer.right - w) / 2, y = (outer.top + outer.bottom - h) / 2;
  SetWindowPos(dialog, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The dialog background with the skin over it. Both erasing and painting draw the whole
// frame, so that whichever of them the system runs last, the frame is what stays.
void PaintSkinned(HWND dialog, HDC dc, const FramedDialog& fd, bool erase) {
  const SIZE size = ClientSize(dialog);
  if (erase) {
    RECT rc{0, 0, size.cx, size.cy};
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  }
  PaintDialogFrame(dc, *fd.frame->skin, size.cx, size.cy, fd.frame->title);
}

// Answers a frame message of a skinned dialog; true when the frame took it.
bool HandleSkinnedFrame(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, const FramedDialog& fd) {
  const LoadedSkin& skin = *fd.frame->skin;
  switch (message) {
    case WM_SIZE:
      // A dialog that changes its size keeps the skin's shape; the dialog lays itself out.
      ApplyRegion(dialog, skin);
      InvalidateRect(dialog, nullptr, TRUE);
      return false;
    case WM_ERASEBKGND:
      PaintSkinned(dialog, reinterpret_cast<HDC>(wparam), fd, true);
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
      return true;
    case WM_PAINT: {
      PaintDC dc(dialog);
      PaintSkinned(dialog, dc.Get(), fd, dc.Erase());
      return true;
    }
    case WM_MOUSEMOVE: {
      const int x = int(LOWORD(lparam)), y = int(HIWORD(lparam));
      const int width = ClientSize(dialog).cx;
      const DialogFrameZone zone = DialogFrameZoneAt(FrameGeometryOf(skin), width, x, y);
      HDC dc = GetDC(dialog);
      PaintDialogCloseButton(dc, skin, width, zone == DialogFrameZone::kClose);
      ReleaseDC(dialog, dc);
      if (zone == DialogFrameZone::kTitle && wparam == MK_LBUTTON) {
        ReleaseCapture();
        SendMessageA(dialog, WM_SYSCOMMAND, 0xF012, 0);  // move by the caption
      }
      return true;
    }
    case WM_LBUTTONDOWN: {
      const int x = int(LOWORD(lparam)), y = int(HIWORD(lparam));
      if (DialogFrameZoneAt(FrameGeometryOf(skin), ClientSize(dialog).cx, x, y) == DialogFrameZone::kClose) {
        EndDialog(dialog, 0);
        return true;
      }
      return false;
    }
  }
  return false;
}

INT_PTR CALLBACK FramedDialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* fd = reinterpret_cast<FramedDialog*>(lparam);
    SetWindowLongPtrA(dialog, DWLP_USER, lparam);
    // The skinned frame draws the title itself; the window text names the dialog all the same.
    // A captioned template that brings its own caption keeps it.
    if (fd->frame->skin || GetWindowTextLengthA(dialog) == 0) SetWindowTextA(dialog, fd->frame->title.c_str());
    if (fd->frame->skin) {
      DressSkinnedDialog(dialog, *fd->frame->skin);
      ApplyRegion(dialog, *fd->frame->skin);
    }
    return fd->body(dialog, message, wparam, LPARAM(fd->data), fd->data);
  }
  FramedDialog* fd = Of(dialog);
  if (!fd) return FALSE;
  if (fd->frame->skin && HandleSkinnedFrame(dialog, message, wparam, lparam, *fd)) return TRUE;
  return fd->body(dialog, message, wparam, lparam, fd->data);
}

}  // namespace

INT_PTR RunFramedDialog(HINSTANCE instance, int resource, HWND owner, const DialogFrame& frame, DialogBody body,
                        void* data) {
  FramedDialog fd{&frame, body, data};
  return DialogBoxParamA(instance, MAKEINTRESOURCEA(resource), owner, FramedDialogProc, LPARAM(&fd));
}

void* FramedDialogData(HWND dialog) {
  FramedDialog* fd = Of(dialog);
  return fd ? fd->data : nullptr;
}

}  // namespace px
