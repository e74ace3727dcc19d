// The picture window "Draw": paints the current picture, tiles the background, drives the
// slide show from its two timers and advances on a click.
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "player/core/commands/player_commands.h"
#include "player/core/menus/context_menu_point.h"
#include "player/styles/shared/player_app.h"
#include "player/styles/shared/player_resources.h"
#include "win/dib_draw.h"
#include "win/owner_drawn_menu.h"
#include "win/gdi_handles.h"

namespace px {
namespace {

// Position of the "Effect style" submenu within popup 0 of "MAINMENU", used by builds without the
// Option menu.
constexpr int kEffectStylePosition = 16;
// The full player's menu bar: "&Option" and its "Effect style".
constexpr int kOptionMenuPosition = 2;
// Position of "Effect style" inside the Option menu. It serves both as that menu's default item
// and as the submenu kept in effect_menu.
constexpr int kOptionEffectStylePosition = 1;

// Drag-pan state: the pointer position of the last press or drag step and the last step.
POINT g_drag_origin{};
// Movement of the latest drag step. The button release takes it back off x0 and y0 and then resets
// it to zero.
POINT g_drag_step{};

// Builds one of three menu arrangements and records each loaded "MAINMENU" in popup_bars. It then
// writes the package options' check marks through the shared setters, which use menu_shown and
// menu_plain, so those must be set before this point.
void CreateMenus() {
  PlayerApp& app = App();
  if (app.style.check_menus == CheckMenus::kPopupAndOptionMenu) {
    // The full player: a plain popup without effect styles; the menu bar's Option menu
    // holds them and carries the same check marks.
    HMENU bar = LoadMenuA(app.instance, "MAINMENU");
    // Without the menu resource no menu is made and no check mark is set.
    if (!bar) return;
    app.popup_bars[0] = bar;
    app.menu_shown = app.menu_plain = GetSubMenu(bar, 0);
    // Without a menu bar, effect_menu stays unset in the full player, since the popup lookup below
    // is skipped for this build.
    if (app.menu_bar) {
      app.option_menu = GetSubMenu(app.menu_bar, kOptionMenuPosition);
      SetMenuDefaultItem(GetSubMenu(app.menu_bar, 0), 0, TRUE);
      if (app.option_menu) {
        SetMenuDefaultItem(app.option_menu, kOptionEffectStylePosition, TRUE);
        app.effect_menu = GetSubMenu(app.option_menu, kOptionEffectStylePosition);
      }
    }
  } else if (!app.style.owner_drawn_menu) {
    // One plain popup, shown and read alike.
    HMENU bar = LoadMenuA(app.instance, "MAINMENU");
    if (!bar) return;
    app.popup_bars[0] = bar;
    app.menu_shown = app.menu_plain = GetSubMenu(bar, 0);
  } else {
    // The owner-drawn copy is shown; the plain one is read for check states.
    HMENU shown_bar = LoadMenuA(app.instance, "MAINMENU");
    // Two separate loads give two independent menus. Making the shown one owner-drawn therefore
    // leaves the plain one's items readable for check states.
    HMENU plain_bar = LoadMenuA(app.instance, "MAINMENU");
    if (!shown_bar || !plain_bar) return;
    app.popup_bars[0] = shown_bar;
    app.popup_bars[1] = plain_bar;
    app.menu_shown = GetSubMenu(shown_bar, 0);
    app.menu_plain = GetSubMenu(plain_bar, 0);
    MakeMenuOwnerDrawn(app.menu_shown);
  }
  if (app.style.check_menus != CheckMenus::kPopupAndOptionMenu) {
    SetMenuDefaultItem(app.menu_shown, kEffectStylePosition, TRUE);
    app.effect_menu = GetSubMenu(app.menu_shown, kEffectStylePosition);
  }
  const PackageOptions& o = app.slides.Options();
  MarkEffectStyle(o.effect_style);
  SetMenuChecked(kCmdRim, o.rim);
  SetMenuChecked(kCmdEffect, o.effects_on);
  SetMenuChecked(kCmdShowCommentary, o.show_commentary);
  SetToolbarPressed(kCmdShowCommentary, o.show_commentary);
}

// Pans an oversized picture while only the left button is held in move mode. An axis moves only
// when the step is no larger than that axis's overflow, and x0 stays within [-overflow_x, 0].
// Example: overflow_x 200, x0 -50 and a step of +80 give 30, which is clamped to 0.
void OnMouseMove(HWND window, int x, int y, WPARAM buttons) {
  SlideState& s = App().slides;
  if (!s.move_mode || !s.scrollable) return;
  // Any extra button or modifier key makes wparam differ, so the arrow cursor shows and nothing
  // moves.
  if (buttons != MK_LBUTTON) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return;
  }
  g_drag_step = POINT{x - g_drag_origin.x, y - g_drag_origin.y};
  SetCursor(LoadCursor(nullptr, IDC_HAND));
  if (s.overflow_x - std::abs(int(g_drag_step.x)) >= 0)
    s.x0 = std::clamp(s.x0 + int(g_drag_step.x), -s.overflow_x, 0);
  if (s.overflow_y - std::abs(int(g_drag_step.y)) >= 0)
    s.y0 = std::clamp(s.y0 + int(g_drag_step.y), -s.overflow_y, 0);
  DrawBitmap(s.window_dc, s.x0, s.y0, s.picture);
  // Moving the origin here makes the next step measure only new movement.
  g_drag_origin = POINT{x, y};
}

// Reads the background tile first. It then starts with the picture fitted and not movable, copies
// rim, effects and commentary from the package options, and builds menus whose check marks come
// from the same options.
void OnCreate(HWND window) {
  SlideState& s = App().slides;
  LoadBackgroundEntry(s);
  const PackageOptions& o = s.Options();
  s.fitted_flag = true;
  s.fixed_size = s.scrollable = s.move_mode = false;
  s.rim = o.rim;
  s.effects_on = o.effects_on;
  s.show_commentary = o.show_commentary;
  CreateMenus();
}

void OnPaint(HWND window) {
  SlideState& s = App().slides;
  PaintDC dc(window);
  if (!s.painting_off) DrawBitmap(dc.Get(), s.x0, s.y0, s.Displayed());
}

// Tiles the whole client area with pattern origin (0, 0); WM_PAINT draws the picture over it
// unless painting_off is set.
void OnEraseBackground(HWND window, HDC dc) {
  RECT rc;
  GetClientRect(window, &rc);
  TileBackground(dc, App().slides, rc);
}

void OnTimer(HWND window, UINT_PTR id) {
  SlideState& s = App().slides;
  // Fires once: it shows the first slide as a click would, then stops itself. The package's effect
  // style is taken only after that first change.
  if (id == kFirstPictureTimer) {
    SendMessage(window, WM_LBUTTONDOWN, 0, 0);
    KillTimer(window, kFirstPictureTimer);
    s.effect_style = s.Options().effect_style;
  } else if (id == kSlideTimer) {
    // A picture tool previews on the current picture: a new slide under it would make its
    // Cancel put the old pixels on the new picture.
    if (s.picture_tool_open) return;
    // A tick always advances the show, even in move mode.
    const bool move = s.move_mode;
    // Cleared around the synthetic click because WM_LBUTTONDOWN in move mode starts a drag instead
    // of advancing; it is restored afterwards.
    s.move_mode = false;
    SendMessage(window, WM_LBUTTONDOWN, 0, 0);
    s.move_mode = move;
  }
}

}  // namespace

bool AnswerMenuItemMessage(UINT message, LPARAM lparam) {
  if (message == WM_MEASUREITEM) {
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
    // Items of other control types are not answered and return false.
    if (item->CtlType != ODT_MENU) return false;
    MeasureMenuItem(App().menu_shown, item);
    return true;
  }
  if (message == WM_DRAWITEM) {
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    if (item->CtlType != ODT_MENU) return false;
    DrawMenuItem(App().menu_shown, item, App().instance, IDB_MENU_CHECK);
    return true;
  }
  return false;
}

LRESULT CALLBACK PictureWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SlideState& s = App().slides;
  switch (message) {
    case WM_CREATE:
      // A set create hook replaces OnCreate entirely, so the background tile, options and menus
      // are not set up here.
      if (App().hooks.create) App().hooks.create(window);
      else OnCreate(window);
      return 0;
    case WM_DESTROY:
      // EndPlayer never returns, so the next case is not reached from here.
      EndPlayer();
    case WM_SIZE:
      // Before window_dc is set no fit is made. After that, every resize refits and redraws the
      // current picture.
      if (s.window_dc) FitAndRedraw(window, s);
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      OnEraseBackground(window, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_TIMER:
      // The timer hook is asked first; the players' own timers run only when it is missing or
      // declines.
      if (!App().hooks.timer || !App().hooks.timer(window, wparam)) OnTimer(window, wparam);
      return 0;
    case WM_DROPFILES:
      if (App().hooks.drop) App().hooks.drop(window, reinterpret_cast<HDROP>(wparam));
      else DragFinish(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_LBUTTONDOWN:
      // A click shows the next slide unless the click hook takes it. In move mode, only an
      // unfitted picture records a drag origin.
      if (!s.move_mode) {
        if (!App().hooks.click || !App().hooks.click(window)) ShowNextSlide(window, s);
      } else if (!s.fitted_flag) {
        g_drag_origin = POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      }
      return 0;
    case WM_LBUTTONUP:
      s.x0 -= g_drag_step.x;
      s.y0 -= g_drag_step.y;
      g_drag_step = POINT{};
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), wparam);
      // The magnifier is fed on every move, including moves during a drag.
      if (MagnifierOpen()) FeedMagnifier(PlayerDialogHost(), GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_CONTEXTMENU:
      if (App().menu_shown) {
        POINT cursor{};
        GetCursorPos(&cursor);
        const ScreenPoint at =
            ContextMenuPoint(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), ScreenPoint{int(cursor.x), int(cursor.y)});
        // Without TPM_RETURNCMD the chosen item comes back to this window as WM_COMMAND and
        // reaches HandlePlayerCommand.
        TrackPopupMenu(App().menu_shown, TPM_VERTICAL, at.x, at.y, 0, window, nullptr);
      }
      return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      AnswerMenuItemMessage(message, lparam);
      return 0;
    case WM_KEYDOWN:
      HandlePlayerKey(window, int(wparam));
      return 0;
    case WM_COMMAND:
      HandlePlayerCommand(window, LOWORD(wparam));
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace px
