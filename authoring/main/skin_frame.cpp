// The skinned frame of the main window: its own border, title bar and caption buttons,
// drawn from the pieces of a `.skin` file, with its own hit testing.
#include <windows.h>

#include "authoring/dialogs/about_window.h"
#include "authoring/main/authoring_ids.h"
#include "authoring/main/main_window.h"
#include "common/byte_source.h"
#include "player/core/skin/frame_geometry.h"
#include "win/file_dialogs.h"
#include "win/skin_painting.h"
#include "win/skinned_frame_input.h"
#include "win/window_geometry.h"

namespace px {
namespace ids = authoring_ids;
namespace {

constexpr DWORD kSystemFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kSkinnedStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace

bool MainWindow::LoadSkinFromFile(const std::string& path, bool quiet_when_missing) {
  std::vector<uint8_t> bytes;
  if (path.empty() || !ReadWholeFile(path, &bytes)) {
    if (!quiet_when_missing) Say("Cannot read the skin file " + path);
    return false;
  }
  // Loaded all or nothing: a damaged file leaves the current frame and pieces as they are.
  LoadedSkin candidate;
  const SkinLoadResult result = LoadSkin(bytes.data(), bytes.size(), &candidate);
  if (!result.ok()) {
    Say(path + "\n" + DescribeSkinError(result));
    return false;
  }
  skin_ = std::move(candidate);
  skin_path_ = path;
  SetSkinActive(true);
  return true;
}

void MainWindow::SetSkinActive(bool active) {
  SetMenuCheck(ids::kLoadSkin, active);
  SetMenuCheck(ids::kWindowsSkin, !active);
  if (active == skin_active_) {
    if (active) ApplySkinRegion();
    return;
  }
  skin_active_ = active;
  skin_maximized_ = false;
  const LONG_PTR visible = GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrA(hwnd_, GWL_STYLE, LONG_PTR(active ? kSkinnedStyle : kSystemFrameStyle) | visible);
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (active) {
    ApplySkinRegion();
  } else {
    SetWindowRgn(hwnd_, nullptr, TRUE);
    LayoutContent();
  }
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void MainWindow::ApplySkinRegion() {
  const SIZE size = ClientSize(hwnd_);
  const FrameRegion region = ComputeFrameRegion(FrameGeometryOf(skin_), size.cx, size.cy);
  HRGN rgn = region.set ? CreateRoundRectRgn(0, 0, region.right, region.bottom, region.ellipse, region.ellipse)
                        : CreateRectRgn(0, 0, size.cx + 1, size.cy + 1);
  SetWindowRgn(hwnd_, rgn, TRUE);  // the window owns the region from here on
  LayoutContent();
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void MainWindow::PaintSkinFrame(HDC dc) {
  const SIZE size = ClientSize(hwnd_);
  // The title face is left to the font mapper; both bottom corners hang from the left one's top.
  static const SkinFrameLook kLook{"", CornerTops::kBottomLeft};
  PaintSkinnedFrame(dc, skin_, size.cx, size.cy, skin_maximized_, ui::TextOf(hwnd_), kLook);
  hot_button_ = -1;  // the strip was drawn plain: the next move lights its button again
}

LRESULT MainWindow::SkinHitTest(WPARAM wparam, LPARAM lparam) {
  return SkinnedFrameHitTest(hwnd_, skin_, skin_maximized_, wparam, lparam);
}

bool MainWindow::SkinButtonDown(WPARAM hit) {
  if (hit == HTSYSMENU) {
    RunAboutWindow(hwnd_, DialogSkin());
    return true;
  }
  if (!PressSkinnedCaptionButton(hwnd_, hit, &skin_maximized_)) return false;
  if (hit == HTMAXBUTTON) InvalidateRect(hwnd_, nullptr, TRUE);
  return true;
}

void MainWindow::SkinMouseMove(WPARAM hit) {
  if (int(hit) == hot_button_) return;
  hot_button_ = int(hit);
  HDC dc = GetDC(hwnd_);
  PaintCaptionButtons(dc, skin_, ClientSize(hwnd_).cx, skin_maximized_, int(hit));
  ReleaseDC(hwnd_, dc);
}

void MainWindow::ChooseSkinFile() {
  OpenFileRequest request;
  request.filter = "Skin File(*.Skin)|*.skin";
  request.start_folder = files_.Path("Skins");
  std::vector<std::string> paths;
  if (AskOpenFileNames(hwnd_, request, &paths) && !paths.empty()) LoadSkinFromFile(paths[0], false);
}

}  // namespace px
