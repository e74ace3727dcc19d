// The frame window "MAINEX": menu bar, toolbar and the picture window below it, and the
// placement kept in viewer.ini.
#include <windows.h>

#include "common/ini_file.h"
#include "player/core/viewer/viewer_placement.h"
#include "viewer/viewer_app.h"
#include "win/module_path.h"
#include "win/system_code_page.h"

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
  const std::string path = ViewerIniPath();
  IniFile ini;
  ini.Load(path);
  ini.SetString("Main", "Pos", EncodePlacement(record));
  if (ini.Save(path, SystemLeadBytes())) return;
  // The frame is on its way out: the box stands on its own.
  const std::string text = "Cannot write " + path;
  MessageBoxA(nullptr, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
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
    case WM_CLOSE:
      // The first close is still reporting a failed save: destroying the windows now would
      // end the process under the message.
      if (Viewer().ending) return 0;
      break;
    case WM_DESTROY:
      if (Viewer().ending) return 0;  // saved and reported once
      Viewer().ending = true;
      SavePlacement(window);
      ExitProcess(0);
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
