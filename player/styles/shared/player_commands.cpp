// The players' key map and command handler.
#include <windows.h>
#include <commdlg.h>
#include <commctrl.h>

#include "common/byte_source.h"
#include "imaging/bitmap_ops.h"
#include "imaging/picture_encoders.h"
#include "player/core/commands/player_commands.h"
#include "player/core/commands/player_keys.h"
#include "player/core/commands/print_layout.h"
#include "player/core/commands/resize_presets.h"
#include "player/core/slide_fit.h"
#include "player/core/toolbar/picture_toolbar.h"
#include "player/styles/shared/player_app.h"
#include "player/styles/shared/player_skin.h"
#include "win/dib_draw.h"
#include "win/file_dialogs.h"

namespace px {

// Gathers what the dialogs need from the app state and returns it by value. The skin is set only
// when the style is skinned and is null otherwise. A build's dialog_host hook, if set, may adjust
// the host last.
DialogHost PlayerDialogHost() {
  PlayerApp& app = App();
  DialogHost host;
  host.instance = app.instance;
  host.picture = app.picture;
  host.slides = &app.slides;
  host.skin = app.style.skinned ? &PlayerSkin() : nullptr;
  host.filters = app.style.filters;
  host.goto_title = app.style.goto_title;
  if (app.hooks.dialog_host) app.hooks.dialog_host(host);
  return host;
}

// Reads the check mark from menu_plain alone. With no such menu, every command counts as
// unchecked, so toggles that read it (kCmdSlide, kCmdAutosize, kCmdEffect) then always take their
// "turn on" branch.
bool IsMenuChecked(int command) {
  return App().menu_plain && (GetMenuState(App().menu_plain, UINT(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void SetMenuChecked(int command, bool checked) {
  // The plain, shown and option menus are kept in step; any of them that is null is skipped.
  const UINT flag = MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED);
  for (HMENU m : {App().menu_plain, App().menu_shown, App().option_menu})
    if (m) CheckMenuItem(m, UINT(command), flag);
}

void SetToolbarPressed(int command, bool pressed) {
  // Builds without a button bar do nothing here.
  if (App().button_bar) SendMessage(App().button_bar, TB_CHECKBUTTON, WPARAM(command), MAKELPARAM(pressed ? TRUE : FALSE, 0));
}

void MarkEffectStyle(int style) {
  // A style with no command (0) changes nothing. Otherwise its command becomes both the effect
  // menu's default item and the single radio check in the kCmdEffectFirst to kCmdEffectLast range.
  const int command = CommandForEffectStyle(style);
  if (!command || !App().effect_menu) return;
  SetMenuDefaultItem(App().effect_menu, UINT(command), FALSE);
  CheckMenuRadioItem(App().effect_menu, kCmdEffectFirst, kCmdEffectLast, UINT(command), MF_BYCOMMAND);
}

namespace {

SlideState& Slides() { return App().slides; }

// Advances the show as a click does; a tick or key advances even in move mode.
void Advance(HWND picture) {
  SlideState& s = Slides();
  const bool move = s.move_mode;
  // The picture window's click path is used to advance. move_mode is cleared only for the length
  // of the synthetic click and then restored, so move mode survives a key or tick.
  s.move_mode = false;
  SendMessage(picture, WM_LBUTTONDOWN, 0, 0);
  s.move_mode = move;
}

void DrawDisplayed(HWND picture) {
  SlideState& s = Slides();
  // Draws at the current origin x0, y0 without refitting, so an in-place tool leaves the picture
  // where it was.
  DrawBitmap(s.window_dc, s.x0, s.y0, s.Displayed());
}

// After a tool changed the displayed bitmap in place; a tool that found no memory changed
// nothing, and the user learns why.
void DrawDisplayedIfDone(HWND picture, bool done) {
  if (done) DrawDisplayed(picture);
  else SayNotEnoughMemory(picture);
}

void ReplacePicture(HWND picture, Bitmap24 replacement) {
  SlideState& s = Slides();
  // The current picture becomes the backup before the replacement is moved in. The window is then
  // refitted because a rotation can swap width and height.
  s.backup = s.picture;
  s.picture = std::move(replacement);
  FitAndRedraw(picture, s);
}

void ToggleFullScreen(HWND picture) {
  PlayerApp& app = App();
  SlideState& s = app.slides;
  // The full screen size in pixels is the rectangle used when going full screen.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // The captioned builds switch their top-level window between a bare popup over the
  // screen and the overlapped style; the skinned frame has no caption to lose.
  const bool switch_style = app.menu_bar || app.style.full_screen != FullScreenKind::kSkinnedFrame;
  // Only the keep-panel style leaves the button bar up and the picture window in place.
  const bool keep_panel = app.style.full_screen == FullScreenKind::kStyleSwitchKeepPanel;
  // In the general build the frame itself is the picture window, so there is no child to move.
  const bool picture_is_frame = picture == app.frame;
  if (!s.full_screen) {
    // The frame's rectangle is saved before any style change, so the next call can put it back.
    GetWindowRect(app.frame, &app.restore_rect);
    if (switch_style) SetWindowLongPtrA(app.frame, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    if (app.menu_bar) SetMenu(app.frame, nullptr);
    // SWP_FRAMECHANGED makes the new style take effect. HWND_TOPMOST puts the popup over other
    // windows.
    SetWindowPos(app.frame, HWND_TOPMOST, 0, 0, sw, sh, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    s.full_screen = true;
    for (HWND w : {app.toolbar, app.strip, keep_panel ? nullptr : app.button_bar})
      if (w) ShowWindow(w, SW_HIDE);
    if (!picture_is_frame && !keep_panel) {
      // The picture window fills the frame.
      RECT rc;
      GetClientRect(app.frame, &rc);
      MoveWindow(picture, 0, 0, rc.right, rc.bottom, TRUE);
    }
  } else {
    // The flag is cleared before the windows change, so a second toggle always leaves full screen.
    s.full_screen = false;
    const RECT& r = app.restore_rect;
    if (switch_style) SetWindowLongPtrA(app.frame, GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    if (app.menu_bar) SetMenu(app.frame, app.menu_bar);
    for (HWND w : {app.toolbar, app.strip, app.button_bar})
      if (w) ShowWindow(w, SW_SHOW);
    // Leaving full screen also gives up the top-most place.
    SetWindowPos(app.frame, HWND_NOTOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    // Child windows get their places back from the restored client area. A frame that is itself
    // the picture window needs no layout.
    if (!picture_is_frame) LayOutChildren(app.frame);
    InvalidateRect(app.frame, nullptr, TRUE);
  }
}

void Pan(HWND picture, int key) {
  SlideState& s = Slides();
  // Panning works only when the picture is not fitted to the window. ApplyPanKey works on a copy
  // of the origin and overflow and returns false for a key that moves nothing; in that case
  // nothing is stored or drawn.
  if (s.fitted_flag) return;
  PanState pan{s.scrollable, s.x0, s.y0, s.overflow_x, s.overflow_y};
  if (!ApplyPanKey(key, &pan)) return;
  s.x0 = pan.x0;
  s.y0 = pan.y0;
  DrawBitmap(s.window_dc, s.x0, s.y0, s.picture);
}

// The picture at its own size and fixed there, in move mode (after a resize or a zoom).
void ShowResized(HWND picture) {
  SlideState& s = Slides();
  // This is the same state as switching autosize off by command: menu unchecked, button pressed,
  // fixed size and not fitted.
  SetMenuChecked(kCmdAutosize, false);
  SetToolbarPressed(kCmdAutosize, true);
  s.fixed_size = true;
  s.fitted_flag = false;
  SetMenuChecked(kCmdMoveImage, true);
  SetToolbarPressed(kCmdMoveImage, true);
  s.move_mode = true;
  FitAndRedraw(picture, s);
}

// The decoded picture scaled to width x height (the picture tools' changes are dropped).
bool RebuildScaled(int width, int height) {
  SlideState& s = Slides();
  // The decoded picture becomes both the picture and the scaling source. If Create fails, the
  // picture is left as the unscaled decoded copy and false is returned, so the caller skips
  // ShowResized.
  s.picture = s.decoded;
  s.backup = s.picture;
  Bitmap24 scaled;
  if (!scaled.Create(width, height)) return false;
  ResizeBilinear(s.backup, scaled);
  s.picture = std::move(scaled);
  return true;
}

void Resize(HWND picture, int command) {
  SlideState& s = Slides();
  // With nothing decoded there is nothing to resize.
  if (s.decoded.Empty()) return;
  ResizeTarget target;
  // ResizePreset turns the command into a target from the decoded width and height. When
  // target.scaled is false, the picture is only reset to the decoded size.
  if (!ResizePreset(command, s.decoded.Width(), s.decoded.Height(), &target)) return;
  if (target.scaled) {
    if (!RebuildScaled(target.width, target.height)) return;
  } else {
    s.picture = s.decoded;
    s.backup = s.picture;
  }
  ShowResized(picture);
}

// Zoom out and in: the factor steps by 0.2 within its limits; at a limit nothing changes.
void Zoom(HWND picture, bool zoom_in) {
  SlideState& s = Slides();
  const ZoomStep step = StepZoom(App().zoom, zoom_in);
  // The factor is stored even when the step changed nothing. Only a changed factor with a decoded
  // picture leads to a rebuild. For example, zooming in at 1.0 gives 1.2, and ZoomedSize scales
  // the decoded size by that factor.
  App().zoom = step.factor;
  if (!step.changed || s.decoded.Empty()) return;
  const ZoomSize size = ZoomedSize(s.decoded.Width(), s.decoded.Height(), step.factor);
  if (RebuildScaled(size.width, size.height)) ShowResized(picture);
}

// The toolbar's slide button: every 5 seconds while it is pressed.
void SlideEveryFiveSeconds(HWND picture) {
  if (!App().button_bar) return;
  // The button's state is read as it stands after the click. Pressed starts or restarts
  // kSlideTimer at 5000 ms; released kills that ID, which also stops a timer started by kCmdSlide.
  if (SendMessageA(App().button_bar, TB_ISBUTTONCHECKED, kCmdSlideEveryFiveSeconds, 0) > 0)
    SetTimer(picture, kSlideTimer, 5000, nullptr);
  else
    KillTimer(picture, kSlideTimer);
}

// "Release Currently": the stored JPEG data of the picture on screen, unchanged.
void ReleaseCurrent(HWND picture) {
  SlideState& s = Slides();
  std::string path;
  if (!AskSaveFileName(picture, "Save", "Image file(*.jpg)|*.jpg", "jpg", &path)) return;
  PictureEntry entry;
  std::vector<uint8_t> data;
  // CurrentPictureEntry maps the slide index and count to the package entry of the picture on
  // screen.
  const int shown = CurrentPictureEntry(s.index, s.Count());
  PackageError read = ReadPictureEntry(s.source.File(), s.source.Package(), shown, &entry);
  // The data is read only if the entry was read. Either error is described to the user, and no
  // file is created.
  if (read == PackageError::kNone) read = ReadPictureData(s.source.File(), s.source.Package(), entry, &data);
  if (read != PackageError::kNone) {
    SayNotWritten(picture, path, std::string("The picture cannot be read: ") + DescribePackageError(read) + ".");
    return;
  }
  // The bytes go out exactly as stored in the package, with no re-encoding.
  if (!WriteWholeFile(path, data)) SayNotWritten(picture, path, "The file cannot be written.");
}

// "Save As": the displayed bitmap as a BMP file.
void SaveDisplayedAs(HWND picture) {
  std::string path;
  if (!AskSaveFileName(picture, "Save", "Bitmap(*.bmp)|*.bmp", "bmp", &path)) return;
  std::string error;
  const Bitmap24& shown = Slides().Displayed();
  // The file is a BMP whatever the name says.
  std::vector<uint8_t> bytes;
  // EncodeBmp24 reports its failure as text in error, which is shown as the reason.
  if (!EncodeBmp24(shown, &bytes, &error)) SayNotWritten(picture, path, error);
  else if (!WriteWholeFile(path, bytes)) SayNotWritten(picture, path, "The file cannot be written.");
}

// Puts the picture on a printer page where the layout says: scaled to the paper width, or
// at one printer pixel per picture pixel.
bool PrintOnPage(HDC dc, const Bitmap24& p, PrintMode mode) {
  PrintLayout layout;
  // The layout is computed from the printable width in pixels and the printer's dots per inch on
  // each axis. If it cannot be computed, no document is started.
  if (!ComputePrintLayout(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY),
                          p.Width(), p.Height(), &layout, mode))
    return false;
  DOCINFOA doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = "PrintPicture";
  if (StartDocA(dc, &doc) <= 0) return false;
  RECT bounds{layout.left, layout.top, layout.left + layout.width, layout.top + layout.height};
  // SET_BOUNDS passes the picture's rectangle on the page to the driver; its result is not
  // checked.
  Escape(dc, SET_BOUNDS, sizeof bounds, reinterpret_cast<LPCSTR>(&bounds), nullptr);
  // A page that cannot be started or ended abandons the whole job, so none stays open.
  bool ok = StartPage(dc) > 0;
  if (ok) {
    // At one printer pixel per picture pixel the bitmap is drawn as it is. Otherwise a bilinear
    // copy at the draw size is drawn.
    if (layout.draw_width == p.Width() && layout.draw_height == p.Height()) {
      DrawBitmap(dc, layout.left, layout.top, p);
    } else {
      Bitmap24 scaled;
      if (scaled.Create(layout.draw_width, layout.draw_height)) {
        ResizeBilinear(p, scaled);
        DrawBitmap(dc, layout.left, layout.top, scaled);
      }
    }
    ok = EndPage(dc) > 0;
  }
  if (!ok) {
    AbortDoc(dc);
    return false;
  }
  // Once the page has ended, EndDoc's result alone decides success.
  return EndDoc(dc) > 0;
}

// The system's print dialog, then the print options, then the page.
void PrintPicture(HWND picture) {
  // The picture is printed without the displayed bitmap's changes. An empty picture prints
  // nothing.
  const Bitmap24& p = Slides().picture;
  if (p.Empty()) return;
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = picture;
  pd.Flags = PD_RETURNDC;
  // Cancelling the system dialog ends here.
  if (!PrintDlgA(&pd) || !pd.hDC) return;
  PrintMode mode = PrintMode::kFitPaper;
  // Declining the print options prints nothing and shows no message; only a failed print is
  // reported.
  if (AskPrintOptions(PlayerDialogHost(), &mode) && !PrintOnPage(pd.hDC, p, mode))
    MessageBoxA(picture, "The picture could not be printed.", "Print Image", MB_OK | MB_ICONEXCLAMATION);
  // From here the device context and the dialog's device-mode and device-names blocks are freed,
  // whatever the printing did.
  DeleteDC(pd.hDC);
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
}

void ShowProperties(HWND picture) {
  const Bitmap24& p = Slides().picture;
  // The bit depth is always reported as 24. The "\r" breaks the message box text onto a second
  // line.
  std::string text = "Image size:" + std::to_string(p.Width()) + " x " + std::to_string(p.Height()) +
                     "\rColor bit:24";
  MessageBoxA(picture, text.c_str(), "About Image", MB_OK);
}

// Opens a dialog by its resource number (the keys name dialogs directly).
void ShowDialog(int dialog) {
  const DialogHost host = PlayerDialogHost();
  // Unknown dialog numbers are ignored.
  switch (dialog) {
    case kDialogAbout: ShowAboutDialog(host); break;
    case kDialogHelp: ShowHelpDialog(host); break;
    case kDialogGoto: ShowGotoDialog(host); break;
    case kDialogWallpaper: ShowWallpaperDialog(host); break;
    case kDialogReleaseAll: ShowReleaseAllDialog(host); break;
    case kDialogAdjustColour: ShowAdjustDialog(host); break;
    case kDialogMagnifier: OpenMagnifier(host); break;
    default: break;
  }
}

}  // namespace

void EndPlayer() {
  PlayerApp& app = App();
  SlideState& s = app.slides;
  // The timers and the kept window DC belong to the picture window, so they are released only
  // while it exists.
  if (app.picture) {
    KillTimer(app.picture, kSlideTimer);
    KillTimer(app.picture, kFirstPictureTimer);
    if (s.window_dc) ReleaseDC(app.picture, s.window_dc);
  }
  s.window_dc = nullptr;
  // Each loaded menu once: the popups go with their menu; the menu bar goes with the frame
  // unless full screen has taken it off.
  for (HMENU& bar : app.popup_bars) {
    if (bar) DestroyMenu(bar);
    bar = nullptr;
  }
  // While the menu bar is on the frame it is destroyed with the frame. Once full screen has taken
  // it off, it is destroyed here, so it is freed exactly once.
  if (app.menu_bar && app.frame && GetMenu(app.frame) != app.menu_bar) DestroyMenu(app.menu_bar);
  // Every menu handle is cleared, so no later call can reach a destroyed menu.
  app.menu_bar = app.option_menu = app.effect_menu = app.menu_shown = app.menu_plain = nullptr;
  if (s.source.IsOpen()) s.source.Close();
  // ExitProcess does not return, so the message loop never resumes.
  ExitProcess(0);
}

void HandlePlayerKey(HWND picture, int key) {
  SlideState& s = Slides();
  // A build's key hook is tried first; returning true means it handled the key.
  if (App().hooks.key && App().hooks.key(picture, key)) return;
  // MapPlayerKey yields an action plus a value whose meaning depends on that action: a pan key, a
  // command id or a dialog number.
  PlayerKey mapped = MapPlayerKey(key);
  switch (mapped.action) {
    case KeyAction::kPrevious:
      // PreviousSlideIndex moves the index first, and the usual advance then runs from there.
      s.index = PreviousSlideIndex(s.index, s.Count());
      Advance(picture);
      break;
    case KeyAction::kNext:
      Advance(picture);
      break;
    case KeyAction::kFullScreen:
      ToggleFullScreen(picture);
      break;
    case KeyAction::kEscape:
      // Escape leaves full screen only when the player is in it, and it closes the magnifier in
      // both cases.
      if (s.full_screen) ToggleFullScreen(picture);
      CloseMagnifier();
      break;
    case KeyAction::kPan:
      Pan(picture, mapped.value);
      break;
    case KeyAction::kCommand:
      HandlePlayerCommand(picture, mapped.value);
      break;
    case KeyAction::kDarken:
      // Darkening by 25 is the counterpart of kCmdHighlight's +25. Both change the displayed
      // bitmap in place.
      DrawDisplayedIfDone(picture, AdjustBrightness(s.Displayed(), -25));
      break;
    case KeyAction::kDialog:
      ShowDialog(mapped.value);
      break;
    case KeyAction::kMagnifier:
      OpenMagnifier(PlayerDialogHost());
      break;
    case KeyAction::kNone:
      break;
  }
}

bool ForwardInputToPicture(UINT message, WPARAM wparam) {
  // Returns true for every key or command message, even with no picture window to receive it.
  if (message != WM_KEYDOWN && message != WM_COMMAND) return false;
  if (HWND picture = App().picture) {
    // A key message carries the virtual-key code in wparam; a command carries its id in the low
    // word.
    if (message == WM_KEYDOWN)
      HandlePlayerKey(picture, int(wparam));
    else
      HandlePlayerCommand(picture, LOWORD(wparam));
  }
  return true;
}

void HandlePlayerCommand(HWND picture, int command) {
  SlideState& s = Slides();
  // A build's command hook is tried first; returning true means it handled the command.
  if (App().hooks.command && App().hooks.command(picture, command)) return;
  // Effect-style commands are handled first and end here. They set the style and its radio mark
  // but leave effects_on unchanged.
  const int style = EffectStyleForCommand(command);
  if (style != kNoEffectStyle) {
    s.effect_style = style;
    MarkEffectStyle(style);
    return;
  }
  switch (command) {
    case kCmdSlide: {
      // The menu check is the state and is always flipped. The timer follows only when the package
      // has a positive interval; with 0 no timer is touched.
      const bool on = !IsMenuChecked(kCmdSlide);
      SetMenuChecked(kCmdSlide, on);
      const int interval = s.Options().slide_interval_ms;
      if (interval > 0) {
        if (on) SetTimer(picture, kSlideTimer, UINT(interval), nullptr);
        else KillTimer(picture, kSlideTimer);
      }
      break;
    }
    case kCmdAutosize:
      // Checked means autosize was on. Switching it off fixes the picture at its size. Switching
      // it on fits the picture and turns scrolling off. The toolbar button is pressed while
      // autosize is off.
      if (IsMenuChecked(kCmdAutosize)) {
        SetMenuChecked(kCmdAutosize, false);
        SetToolbarPressed(kCmdAutosize, true);
        s.fixed_size = true;
        s.fitted_flag = false;
      } else {
        SetMenuChecked(kCmdAutosize, true);
        SetToolbarPressed(kCmdAutosize, false);
        s.fixed_size = false;
        s.fitted_flag = true;
        s.scrollable = false;
      }
      FitAndRedraw(picture, s);
      break;
    case kCmdMoveImage:
      // Move mode only changes how clicks are taken, so no redraw follows.
      s.move_mode = !s.move_mode;
      SetMenuChecked(kCmdMoveImage, s.move_mode);
      SetToolbarPressed(kCmdMoveImage, s.move_mode);
      break;
    case kCmdReleaseCurrent:
      ReleaseCurrent(picture);
      break;
    case kCmdReleaseAll: ShowDialog(kDialogReleaseAll); break;
    case kCmdAbout: ShowDialog(kDialogAbout); break;
    case kCmdHelp: ShowDialog(kDialogHelp); break;
    case kCmdSetWallpaper: ShowDialog(kDialogWallpaper); break;
    case kCmdGoto: ShowDialog(kDialogGoto); break;
    case kCmdAdjustColour: ShowDialog(kDialogAdjustColour); break;
    case kCmdMagnifier: ShowDialog(kDialogMagnifier); break;
    case kCmdRandomRotate: ShowRotateDialog(PlayerDialogHost()); break;
    case kCmdFilter: ShowFilterDialog(PlayerDialogHost()); break;
    case kCmdSaveAs:
      SaveDisplayedAs(picture);
      break;
    case kCmdPrint:
      PrintPicture(picture);
      break;
    case kCmdProperties:
      ShowProperties(picture);
      break;
    case kCmdRim:
      s.rim = !s.rim;
      SetMenuChecked(kCmdRim, s.rim);
      break;
    case kCmdShowCommentary:
      s.show_commentary = !s.show_commentary;
      SetMenuChecked(kCmdShowCommentary, s.show_commentary);
      SetToolbarPressed(kCmdShowCommentary, s.show_commentary);
      break;
    case kCmdEffect:
      if (IsMenuChecked(kCmdEffect)) {
        SetMenuChecked(kCmdEffect, false);
        s.effects_on = false;
      } else {
        SetMenuChecked(kCmdEffect, true);
        s.effects_on = true;
        // Switching effects on resets the style to 1 unless the build's hook flag keeps the chosen
        // style.
        if (!App().hooks.effect_on_keeps_style) s.effect_style = 1;
      }
      break;
    case kCmdRotateCcw:
      ReplacePicture(picture, RotateCounterClockwise(s.picture));
      break;
    case kCmdRotateCw:
      ReplacePicture(picture, RotateClockwise(s.picture));
      break;
    case kCmdRotate180:
      ReplacePicture(picture, Rotate180(s.picture));
      break;
    case kCmdFullScreen:
      // Sent as the Return key, so it takes the same path as pressing that key.
      SendMessage(picture, WM_KEYDOWN, VK_RETURN, 0);
      break;
    case kCmdHighlight:
      DrawDisplayedIfDone(picture, AdjustBrightness(s.Displayed(), 25));
      break;
    case kCmdReload:
      // Reload drops every tool change by copying the decoded picture back; the backup is left as
      // it was.
      s.picture = s.decoded;
      FitAndRedraw(picture, s);
      break;
    case kCmdFlip:
      DrawDisplayedIfDone(picture, MirrorHorizontally(s.Displayed()));
      break;
    case kCmdFlop:
      DrawDisplayedIfDone(picture, MirrorVertically(s.Displayed()));
      break;
    case kCmdNext:
      // Next and Previous go through the key path as Space and Backspace.
      SendMessage(picture, WM_KEYDOWN, VK_SPACE, 0);
      break;
    case kCmdPrevious:
      SendMessage(picture, WM_KEYDOWN, VK_BACK, 0);
      break;
    case kCmdInvert:
      // Invert works on the picture itself and refits the window; on failure the memory message is
      // shown instead.
      if (Invert(s.picture)) FitAndRedraw(picture, s);
      else SayNotEnoughMemory(picture);
      break;
    case kCmdExit:
      // Ends the player here and now, freeing what it holds once.
      EndPlayer();
    case kCmdSlideEveryFiveSeconds:
      SlideEveryFiveSeconds(picture);
      break;
    case kCmdZoomOut:
    case kCmdZoomIn:
      Zoom(picture, command == kCmdZoomIn);
      break;
    case kCmdResize20: case kCmdResize50: case kCmdResize75: case kCmdResize100:
    case kCmdResize120: case kCmdResize150: case kCmdResize200:
      Resize(picture, command);
      break;
    default:
      break;
  }
}

void SayNotWritten(HWND owner, const std::string& path, const std::string& why) {
  // "\r\n" puts the reason on its own line beneath the path.
  const std::string text = "The picture could not be written to " + path + ".\r\n" + why;
  MessageBoxA(owner, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace px
