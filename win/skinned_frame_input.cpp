/*
 * Answers the two mouse questions of a skinned frame from the skin's geometry: which non-client
 * part the pointer is over, and what a press on a caption button does. Both send the frame the
 * standard system messages, so the frame's own handlers do the minimizing, maximizing and closing.
 */
#include "win/skinned_frame_input.h"

#include <windowsx.h>

#include "player/core/skin/frame_geometry.h"
#include "win/window_geometry.h"

namespace px {

LRESULT SkinnedFrameHitTest(HWND frame, const LoadedSkin& skin, bool maximized, WPARAM wparam, LPARAM lparam) {
  POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // WM_NCHITTEST carries screen coordinates; the geometry works in client coordinates.
  ScreenToClient(frame, &p);
  const SIZE size = ClientSize(frame);
  const FrameHit hit = FrameHitTest(FrameGeometryOf(skin), size.cx, size.cy, maximized, p.x, p.y);
  // Where the skin has no answer, the system's default hit test decides.
  if (hit == kHitDefault) return DefWindowProcA(frame, WM_NCHITTEST, wparam, lparam);
  return hit;
}

bool PressSkinnedCaptionButton(HWND frame, WPARAM hit, bool* maximized) {
  switch (hit) {
    case HTMINBUTTON:
      SendMessageA(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      return true;
    case HTMAXBUTTON:
      SendMessageA(frame, WM_SYSCOMMAND, *maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
      *maximized = !*maximized;
      return true;
    case HTCLOSE:
      SendMessageA(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace px
