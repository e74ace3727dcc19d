// The text toolbar "Left": a column of text commands beside the picture window. Hovering
// colours an item; a click sends its key or command to the picture window.
#include <windowsx.h>

#include "player/core/toolbar/text_toolbar.h"
#include "player/styles/shared/player_app.h"
#include "win/dib_draw.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

// Drawing resources of the toolbar window, freed and reset on WM_DESTROY.
struct ToolbarState {
  HDC dc = nullptr;
  HFONT font = nullptr;
  HCURSOR arrow = nullptr;
  HCURSOR hand = nullptr;
};
ToolbarState g_toolbar;

HFONT CreateToolbarFont(HDC dc) {
  // Converts points to pixels; the negative height asks for the character height. For example, 9
  // points at 96 dpi gives -(9*96/72) = -12.
  const int height = -(kToolbarFontPoints * GetDeviceCaps(dc, LOGPIXELSY) / 72);
  return CreatePlainFont(App().slides.Options().font_face, height);
}

void WriteItem(HDC dc, int item) {
  const ToolbarItem& it = ToolbarItems()[size_t(item)];
  // All items share one left edge; it.top gives each item's row.
  TextOutA(dc, kToolbarItemLeft, it.top, it.text, lstrlenA(it.text));
}

void WriteAll(HDC dc) {
  for (int i = 0; i < kToolbarItemCount; ++i) WriteItem(dc, i);
}

void Send(HWND picture, const ToolbarSend& send) {
  // The kind decides what is sent; any other kind sends nothing.
  if (send.kind == ToolbarSend::kKey) SendMessage(picture, WM_KEYDOWN, WPARAM(send.value), 0);
  if (send.kind == ToolbarSend::kCommand) SendMessage(picture, WM_COMMAND, WPARAM(send.value), 0);
}

void OnCreate(HWND window) {
  PlayerApp& app = App();
  g_toolbar.arrow = LoadCursor(nullptr, IDC_ARROW);
  g_toolbar.hand = LoadCursor(nullptr, IDC_HAND);
  g_toolbar.dc = GetDC(window);
  // These are default colours; CreateSkinnedWindows overwrites them with the package colour once
  // the toolbar exists.
  app.toolbar_text = RGB(0, 0, 255);
  app.toolbar_hover = RGB(0, 0, 128);
  g_toolbar.font = CreateToolbarFont(g_toolbar.dc);
  SetBkMode(g_toolbar.dc, TRANSPARENT);
  SelectObject(g_toolbar.dc, g_toolbar.font);
  TEXTMETRICA tm{};
  GetTextMetricsA(g_toolbar.dc, &tm);
  // The toolbar's width follows the font's average character width.
  app.toolbar_width = ToolbarWidthFor(tm.tmAveCharWidth);
}

void OnPaint(HWND window) {
  PaintDC paint(window);
  HDC dc = paint.Get();
  SetTextColor(dc, App().toolbar_text);
  SetBkMode(dc, TRANSPARENT);
  // Painting uses its own font, which the guards deselect and delete on return.
  UniqueFont font(CreateToolbarFont(dc));
  SelectGuard select(dc, font.Get());
  WriteAll(dc);
}

void OnMouseMove(int x, int y) {
  HDC dc = g_toolbar.dc;
  SetBkMode(dc, TRANSPARENT);
  const int item = ToolbarItemAt(x, y);
  // Over an item, only that item is rewritten in the hover colour. Elsewhere, every item is
  // rewritten in the normal colour.
  if (item >= 0) {
    SetCursor(g_toolbar.hand);
    SetTextColor(dc, App().toolbar_hover);
    WriteItem(dc, item);
  } else {
    SetTextColor(dc, App().toolbar_text);
    SetCursor(g_toolbar.arrow);
    WriteAll(dc);
  }
}

void OnButtonDown(int x, int y) {
  const int item = ToolbarItemAt(x, y);
  if (item < 0) {
    SetCursor(g_toolbar.arrow);
    return;
  }
  SetCursor(g_toolbar.hand);
  const ToolbarItem& it = ToolbarItems()[size_t(item)];
  // Some items are put back in the normal colour before anything is sent.
  if (it.redraw_before_sending) {
    SetTextColor(g_toolbar.dc, App().toolbar_text);
    WriteItem(g_toolbar.dc, item);
  }
  // An item can send two things to the picture window, first and then second.
  Send(App().picture, it.first);
  Send(App().picture, it.second);
}

}  // namespace

LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      break;
    case WM_ERASEBKGND: {
      RECT rc, picture{};
      GetClientRect(window, &rc);
      if (App().picture) GetClientRect(App().picture, &picture);
      // The picture window's pattern runs on across the shared edge.
      TileBackground(reinterpret_cast<HDC>(wparam), App().slides, rc, picture.right, 0);
      // Returning 1 tells the system the background is already erased.
      return 1;
    }
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      break;
    case WM_LBUTTONDOWN:
      OnButtonDown(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      break;
    case WM_LBUTTONUP:
      SetCursor(ToolbarItemAt(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)) >= 0 ? g_toolbar.hand : g_toolbar.arrow);
      break;
    case WM_DESTROY:
      if (g_toolbar.dc) ReleaseDC(window, g_toolbar.dc);
      if (g_toolbar.font) DeleteObject(g_toolbar.font);
      // The reset leaves null handles, so a new toolbar window starts fresh.
      g_toolbar = ToolbarState{};
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
