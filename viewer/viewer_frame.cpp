// The frame window "MAINEX": menu bar, toolbar and the picture window below it, and the
// placement kept in viewer.ini.
#include <windows.h>

#include "common/ini_file.h"
#include "player/core/viewer/viewer_placement.h"
#include "viewer/viewer_app.h"
#include "win/module_path.h"

namespace px {

std::string ViewerIniPath() { return OwnProgramFolder() + "viewer.ini"; }

namespace {

Rect WorkArea() {
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  return Rect{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

void SavePlacement(HWND frame) {
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (!GetWindowPlacement(frame, &wp)) return;
  PlacementRecord record;
  record.flags = int32_t(wp.flags);
  record.show_command = int32_t(wp.showCmd);
  record.min_x = wp.ptMinPosition.x, record.min_y = wp.ptMinPosition.y;
  record.max_x = wp.ptMaxPosition.x, record.max_y = wp.ptMaxPosition.y;
  record.left = wp.rcNormalPosition.left, record.top = wp.rcNormalPosition.top;
  record.right = wp.rcNormalPosition.right, record.bottom = wp.rcNormalPosition.bottom;
  IniFile ini;
  ini.Load(ViewerIniPath());
  ini.SetString("Main", "Pos", EncodePlacement(record));
  ini.Save(ViewerIniPath());
}

}  // namespace

void ApplyStoredPlacement(HWND frame) {
  IniFile ini;
  ini.Load(ViewerIniPath());
  PlacementRecord record;
  if (!DecodePlacement(ini.GetString("Main", "Pos", ""), &record)) return;
  if (!ClampPlacement(&record, WorkArea())) return;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  wp.flags = 0;
  wp.showCmd = UINT(record.show_command);
  wp.ptMinPosition = POINT{record.min_x, record.min_y};
  wp.ptMaxPosition = POINT{record.max_x, record.max_y};
  wp.rcNormalPosition = RECT{record.left, record.top, record.right, record.bottom};
  SetWindowPlacement(frame, &wp);
}

LRESULT CALLBACK ViewerFrameWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (ForwardInputToPicture(message, wparam)) return 0;
  switch (message) {
    case WM_SIZE:
    case WM_SIZING:
      if (App().picture) LayOutToolbarFrame(window);
      return message == WM_SIZING ? TRUE : 0;
    case WM_DESTROY:
      SavePlacement(window);
      ExitProcess(0);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
