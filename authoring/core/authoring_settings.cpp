/*
 * Reads and writes the authoring program's saved settings in an ini file: the USE section holds
 * options as integers and strings, the WINDOWS section the main window's bounds. Loading starts
 * from defaults derived from the screen size and replaces each value the file holds, falling back
 * to the default where a value is out of range or unusable. Storing writes them back under the
 * same keys, skipping the toolbar scheme when negative and the skin file when skins are off.
 * BringOntoScreen and ChooseBackground correct saved values that no longer fit the screen or the
 * background list.
 */
#include "authoring/core/authoring_settings.h"

#include <algorithm>

namespace px {
namespace {

constexpr const char* kUse = "USE";
constexpr const char* kWindows = "WINDOWS";

bool GetBool(const IniFile& ini, const char* key, bool fallback) {
  return ini.GetInt(kUse, key, fallback ? 1 : 0) != 0;
}

int GetInRange(const IniFile& ini, const char* key, int fallback, int low, int high) {
  int v = ini.GetInt(kUse, key, fallback);
  // Out-of-range values give the fallback, not the nearest limit; a TxStep above kMaxStep gives
  // the default step.
  return (v < low || v > high) ? fallback : v;
}

}  // namespace

AuthoringSettings DefaultAuthoringSettings(int screen_width, int screen_height) {
  AuthoringSettings s;
  s.window.top = 3;
  s.window.width = screen_width - 18;
  s.window.height = screen_height - 40;
  // Centred on the width the window gets, so that its right edge stays on the screen.
  s.window.left = (screen_width - s.window.width) / 2;
  return s;
}

AuthoringSettings LoadAuthoringSettings(const IniFile& ini, int screen_width, int screen_height) {
  const AuthoringSettings d = DefaultAuthoringSettings(screen_width, screen_height);
  AuthoringSettings s = d;
  s.effects_on = GetBool(ini, "Tx", d.effects_on);
  s.rim = GetBool(ini, "bk", d.rim);
  s.effect_step = GetInRange(ini, "TxStep", d.effect_step, AuthoringSettings::kMinStep,
                             AuthoringSettings::kMaxStep);
  s.effect_index = GetInRange(ini, "TxIndex", d.effect_index, 0, AuthoringSettings::kMaxEffectIndex);
  s.per_file_effects = GetBool(ini, "TxMode", d.per_file_effects);
  s.show_commentary = GetBool(ini, "ShowInfo", d.show_commentary);
  s.report_view = GetBool(ini, "lv", d.report_view);
  s.author = ini.GetString(kUse, "author", d.author);
  // Only the value 1 turns skins on, unlike GetBool where any nonzero value does; the skin file is
  // read only then.
  s.skin_on = ini.GetInt(kUse, "Skin", 0) == 1;
  if (s.skin_on) s.skin_file = ini.GetString(kUse, "File", "");
  s.workspace_hidden = ini.GetInt(kUse, "fc", 0) == 1;
  s.background_index = ini.GetInt(kUse, "bg", 0);
  if (s.background_index < 0) s.background_index = 0;
  s.toolbar_scheme = GetInRange(ini, "tb", AuthoringSettings::kNoToolbarScheme, 0, 3);
  s.single_border = ini.GetInt(kUse, "Mode1", 0) == 1;
  s.exe_window_state = ini.GetInt(kUse, "st", d.exe_window_state);
  s.exe_window_style = ini.GetInt(kUse, "Exe", d.exe_window_style);
  s.icon_position = ini.GetInt(kUse, "icon", d.icon_position);

  // A window without a size cannot be shown or reached: keep the default then.
  s.window.width = ini.GetInt(kWindows, "Width", d.window.width);
  s.window.height = ini.GetInt(kWindows, "Height", d.window.height);
  if (s.window.width < 1 || s.window.height < 1) {
    s.window.width = d.window.width;
    s.window.height = d.window.height;
  }
  s.window.left = ini.GetInt(kWindows, "Left", d.window.left);
  s.window.top = ini.GetInt(kWindows, "Top", d.window.top);
  return s;
}

void StoreAuthoringSettings(const AuthoringSettings& s, IniFile* ini) {
  ini->SetInt(kWindows, "Left", s.window.left);
  ini->SetInt(kWindows, "Top", s.window.top);
  ini->SetInt(kWindows, "Width", s.window.width);
  ini->SetInt(kWindows, "Height", s.window.height);
  ini->SetString(kUse, "author", s.author);
  ini->SetInt(kUse, "bk", s.rim ? 1 : 0);
  ini->SetInt(kUse, "bg", s.background_index);
  if (s.toolbar_scheme >= 0) ini->SetInt(kUse, "tb", s.toolbar_scheme);
  ini->SetInt(kUse, "lv", s.report_view ? 1 : 0);
  ini->SetInt(kUse, "fc", s.workspace_hidden ? 1 : 0);
  ini->SetInt(kUse, "Skin", s.skin_on ? 1 : 0);
  if (s.skin_on) ini->SetString(kUse, "File", s.skin_file);
  ini->SetInt(kUse, "Tx", s.effects_on ? 1 : 0);
  ini->SetInt(kUse, "TxStep", s.effect_step);
  ini->SetInt(kUse, "TxIndex", s.effect_index);
  ini->SetInt(kUse, "TxMode", s.per_file_effects ? 1 : 0);
  ini->SetInt(kUse, "ShowInfo", s.show_commentary ? 1 : 0);
  ini->SetInt(kUse, "Mode1", s.single_border ? 1 : 0);
  ini->SetInt(kUse, "st", s.exe_window_state);
  ini->SetInt(kUse, "Exe", s.exe_window_style);
  ini->SetInt(kUse, "icon", s.icon_position);
}

int ChooseBackground(int background_index, int list_size) {
  // Any index outside the list, and every index of an empty list, falls back to 0.
  return (background_index >= 0 && background_index < list_size) ? background_index : 0;
}

WindowBounds BringOntoScreen(const WindowBounds& window, const WindowBounds& screen) {
  // The caption strip must lie on the screen over enough width to be dragged.
  constexpr int kGrab = 60, kCaption = 20;
  // Horizontal overlap of window and screen, negative when they do not meet.
  const int overlap = std::min(window.left + window.width, screen.left + screen.width) - std::max(window.left, screen.left);
  // Reachable needs at least 60 pixels of overlap, or the whole width of a narrower window, and
  // the 20-pixel caption strip within the screen's height.
  const bool reachable = overlap >= std::min(kGrab, window.width) && window.top >= screen.top &&
                         window.top + kCaption <= screen.top + screen.height && window.width > 0 && window.height > 0;
  if (reachable) return window;
  WindowBounds w = window;
  // The size is first brought into 1 to the screen size so that the position clamps below have
  // room; an 800-wide window at left 1900 on a screen spanning 0 to 1920 moves to left 1120.
  w.width = std::min(std::max(w.width, 1), screen.width);
  w.height = std::min(std::max(w.height, 1), screen.height);
  w.left = std::min(std::max(w.left, screen.left), screen.left + screen.width - w.width);
  w.top = std::min(std::max(w.top, screen.top), screen.top + screen.height - w.height);
  return w;
}

}  // namespace px
