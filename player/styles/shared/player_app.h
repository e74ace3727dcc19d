// The state of a running window-style player: its slides, its windows and what differs
// between the builds.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "common/package_file.h"
#include "player/core/builds/player_builds.h"
#include "player/dialogs/player_dialogs.h"
#include "player/show/slide_state.h"

namespace px {

// What one build of the player is made of.
struct PlayerStyle {
  PackageLayout layout = PackageLayout::kSkinnedWithThumbnails;
  bool has_toolbar = true;     // text toolbar "Left"
  bool has_strip = true;       // thumbnail strip "Bottom"
  bool skinned = true;         // skinned frame and dialogs; else captioned ones
  FilterSet filters = FilterSet::kPlayer;  // the names the Filter dialog offers
  FrameKind frame = FrameKind::kSkinned;
  FullScreenKind full_screen = FullScreenKind::kSkinnedFrame;
  bool owner_drawn_menu = true;  // else one plain popup holds the check marks
  CheckMenus check_menus = CheckMenus::kShownAndPlainCopy;
  bool menu_bar = false;     // the full player's "MAIN"
  bool tool_panel = false;   // the quick player's "TOOLMXS"
  bool keeps_frame_dc = true;  // the skinned frame keeps its device context; else one per message
  const char* goto_title = nullptr;  // fixed title of the skinned Goto dialog
};

// The style of one of the six window-style programs, from its row of the build table.
PlayerStyle PlayerStyleFor(const PlayerBuildTraits& traits);

// What a program that shows its pictures in the players' picture window does differently
// (the viewer). Each hook that is set runs first; returning true means it took the
// message, key or command and the players' own handling is skipped.
struct PlayerHooks {
  std::function<void(HWND picture)> create;               // replaces the players' creation
  std::function<bool(HWND picture)> click;                // a click outside move mode
  std::function<bool(HWND picture, UINT_PTR id)> timer;
  std::function<void(HWND picture, HDROP drop)> drop;     // dropped files (the hook frees the handle)
  std::function<bool(HWND picture, int virtual_key)> key;
  std::function<bool(HWND picture, int command)> command;
  std::function<void(DialogHost& host)> dialog_host;      // what differs in the dialogs
  bool effect_on_keeps_style = false;  // turning effects on leaves the effect style as it is
};

struct PlayerApp {
  HINSTANCE instance = nullptr;
  PlayerStyle style;
  SlideState slides;
  HWND frame = nullptr;
  HWND picture = nullptr;
  HWND toolbar = nullptr;
  HWND strip = nullptr;
  RECT restore_rect{};         // frame rectangle to return to when full screen ends
  COLORREF toolbar_text = 0;
  COLORREF toolbar_hover = 0;
  int toolbar_width = 130;
  int strip_height = 100;
  HMENU menu_shown = nullptr;   // popup 0 of "MAINMENU", owner-drawn (menu A)
  HMENU menu_plain = nullptr;   // a plain copy, read for check states (menu B)
  HMENU effect_menu = nullptr;  // the "Effect style" submenu of the shown copy
  HWND button_bar = nullptr;    // the common-control toolbar of the framed builds
  HMENU menu_bar = nullptr;     // the frame's menu bar, taken off in full screen
  HMENU option_menu = nullptr;  // the menu bar's "&Option": check marks kept as in the popup
  HMENU popup_bars[2] = {};     // the loaded "MAINMENU" copies, destroyed once at the end
  HWND panel = nullptr;         // the quick player's "TOOLMXS" that holds the toolbar
  float zoom = 1.0f;            // the zoom buttons' factor, 1.0 for every new picture
  PlayerHooks hooks;
};

// The one player of this process (a window program has exactly one).
PlayerApp& App();

// What the dialogs need of this player.
DialogHost PlayerDialogHost();

// Window class names.
inline constexpr char kFrameClass[] = "MXS";
inline constexpr char kPictureClass[] = "Draw";
inline constexpr char kToolbarClass[] = "Left";
inline constexpr char kStripClass[] = "Bottom";

// Timers of the picture window.
inline constexpr UINT_PTR kSlideTimer = 1;
inline constexpr UINT_PTR kFirstPictureTimer = 2;

LRESULT CALLBACK FrameWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK PictureWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolbarWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK StripWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolbarFrameWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK ToolPanelWndProc(HWND, UINT, WPARAM, LPARAM);

inline constexpr char kToolbarFrameClass[] = "MAINEX";
inline constexpr char kToolPanelClass[] = "TOOLMXS";

// Creates the frame "MAINEX" of the full and quick players with its toolbar (on the frame
// or in the panel) and the picture window "MXS".
bool CreateToolbarFrameWindows(PlayerApp& app, HICON icon, const Rect& r, const std::string& title);

// Ends the player: timers, device context, menus (each once) and the package file are
// given back, then the process ends.
[[noreturn]] void EndPlayer();

// The players' key map and command handler; keys and commands of every player window
// arrive here with the picture window.
void HandlePlayerKey(HWND picture, int virtual_key);
void HandlePlayerCommand(HWND picture, int command);
// Hands a frame window's key or command message to those handlers (dropped while there is
// no picture window yet); false for every other message.
bool ForwardInputToPicture(UINT message, WPARAM wparam);

// Check state of a context-menu command: read from the plain copy, written to both.
bool IsMenuChecked(int command);
void SetMenuChecked(int command, bool checked);
// Shows a check button of the common-control toolbar pressed or released (when there is one).
void SetToolbarPressed(int command, bool pressed);
// Makes the effect item of `style` the default item of the effect submenu, with the radio mark.
void MarkEffectStyle(int style);

// Answers WM_MEASUREITEM and WM_DRAWITEM for items of the owner-drawn context menu;
// false for other messages and controls.
bool AnswerMenuItemMessage(UINT message, LPARAM lparam);

// Places the child windows inside the frame's client area.
void LayOutChildren(HWND frame);
void LayOutToolbarFrame(HWND frame);

// The style of a captioned top-level window for a window-mode kind.
DWORD CaptionedWindowStyle(WindowStyleKind kind);

// Tells the user that the picture could not be written to path, and why.
void SayNotWritten(HWND owner, const std::string& path, const std::string& why);

// The start-up and message loop of every window-style player; returns the exit code.
int PlayerMain(HINSTANCE instance, const PlayerStyle& style);

}  // namespace px
