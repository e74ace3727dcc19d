// The frame window "MXS": a borderless popup that draws its own title bar, borders and
// caption buttons from the skin, answers the non-client hit test itself so that it can be
// moved, sized, maximized, minimized and closed, and lays out its children inside the
// skin's borders.
#include "player/styles/shared/player_app.h"

#include <windowsx.h>

#include "player/core/skin/frame_geometry.h"
#include "player/styles/shared/player_resources.h"
#include "player/styles/shared/player_skin.h"
#include "win/owner_drawn_menu.h"
#include "win/skin_painting.h"
#include "win/skinned_frame_input.h"
#include "win/window_geometry.h"

namespace px {

LoadedSkin& PlayerSkin() {
  static LoadedSkin skin;
  return skin;
}

namespace {

// Changed only by the frame's own maximize button.
bool g_maximized = false;
// Kept from creation to destruction when the build keeps it; all skin drawing of the
// frame goes through it.
HDC g_frame_dc = nullptr;
bool g_frame_created = false;

// The device context the frame draws its skin with: the kept one, or (a build that keeps
// none) one taken for the message that draws and given back at its end.
class FrameDc {
 public:
  explicit FrameDc(HWND frame) : frame_(frame), dc_(g_frame_dc) {
    if (!dc_ && g_frame_created) {
      dc_ = GetDC(frame);
      owned_ = true;
    }
  }
  ~FrameDc() {
    if (owned_ && dc_) ReleaseDC(frame_, dc_);
  }
  FrameDc(const FrameDc&) = delete;
  FrameDc& operator=(const FrameDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND frame_;
  HDC dc_;
  bool owned_ = false;
};

FrameChildren ChildrenOf(const PlayerStyle& style) {
  if (!style.has_toolbar) return FrameChildren::kPictureOnly;
  return style.has_strip ? FrameChildren::kPictureToolbarAndStrip : FrameChildren::kPictureAndToolbar;
}

}  // namespace

bool LoadPlayerSkinOrSay(HWND frame) {
  if (PlayerSkin().Loaded()) return true;
  SlideSource& source = App().slides.source;
  const SkinLoadResult loaded = LoadSkinFromPackage(source.File(), source.Package(), &PlayerSkin());
  if (loaded.ok()) return true;
  MessageBoxA(frame, DescribeSkinError(loaded).c_str(), "Error", MB_OK | MB_ICONERROR);
  return false;
}

namespace {

void PaintSkin(HWND frame) {
  if (App().slides.full_screen) return;
  FrameDc dc(frame);
  if (!dc.get()) return;
  const SIZE size = ClientSize(frame);
  char caption[256] = {};
  GetWindowTextA(frame, caption, sizeof caption);
  PaintSkinnedFrame(dc.get(), PlayerSkin(), size.cx, size.cy, g_maximized, caption);
}

LRESULT ButtonDown(HWND frame, WPARAM hit, LPARAM lparam) {
  if (hit == HTSYSMENU) {
    // The icon opens the effect-style menu; its messages come back to the frame.
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (App().effect_menu) TrackPopupMenu(App().effect_menu, TPM_VERTICAL, p.x, p.y, 0, frame, nullptr);
    return 0;
  }
  if (PressSkinnedCaptionButton(frame, hit, &g_maximized)) {
    if (hit == HTMAXBUTTON) PaintSkin(frame);  // the other strip
    return 0;
  }
  return DefWindowProcA(frame, WM_NCLBUTTONDOWN, hit, lparam);
}

}  // namespace

void LayOutChildren(HWND frame) {
  PlayerApp& app = App();
  if (app.style.frame == FrameKind::kToolbarFrame) return LayOutToolbarFrame(frame);
  const FrameGeometry g = FrameGeometryOf(PlayerSkin());
  const SIZE size = ClientSize(frame);
  const FrameRegion region = ComputeFrameRegion(g, size.cx, size.cy);
  if (region.set)
    SetWindowRgn(frame, CreateRoundRectRgn(0, 0, region.right, region.bottom, region.ellipse, region.ellipse), TRUE);
  const FrameLayout layout = ComputeFrameLayout(g, size.cx, size.cy, app.toolbar_width, ChildrenOf(app.style));
  if (!layout.placed) return;  // a skin of unknown shape leaves the children where they are
  app.strip_height = kThumbnailStripHeight;
  MoveChild(app.picture, layout.picture);
  if (app.style.has_strip) MoveChild(app.strip, layout.strip);
  if (app.style.has_toolbar) MoveChild(app.toolbar, layout.toolbar);
  if (app.toolbar) InvalidateRect(app.toolbar, nullptr, FALSE);
  if (app.strip) InvalidateRect(app.strip, nullptr, FALSE);
}

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // A damaged skin leaves nothing to draw the window with: say so and end.
      if (!LoadPlayerSkinOrSay(window)) ExitProcess(2);
      if (App().style.keeps_frame_dc) g_frame_dc = GetDC(window);
      g_frame_created = true;
      return 0;
    case WM_SIZE:
    case WM_SIZING:
      LayOutChildren(window);
      return 0;
    case WM_ERASEBKGND:
      PaintSkin(window);
      return 1;
    case WM_NCHITTEST:
      return SkinnedFrameHitTest(window, PlayerSkin(), g_maximized, wparam, lparam);
    case WM_NCMOUSEMOVE: {
      FrameDc dc(window);
      if (dc.get()) PaintCaptionButtons(dc.get(), PlayerSkin(), ClientSize(window).cx, g_maximized, int(wparam));
      return 0;
    }
    case WM_NCLBUTTONDOWN:
      return ButtonDown(window, wparam, lparam);
    case WM_KEYDOWN:
    case WM_COMMAND:
      ForwardInputToPicture(message, wparam);
      return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      AnswerMenuItemMessage(message, lparam);
      return 0;
    case WM_DESTROY:
      PlayerSkin() = LoadedSkin{};
      if (g_frame_dc) ReleaseDC(window, g_frame_dc);
      g_frame_dc = nullptr;
      g_frame_created = false;
      // Closing the frame ends the player at once.
      ExitProcess(0);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
