// Reading the numbers that the output options are typed as: the EXE window placement, the
// slide interval and a picture's effect number. Each is refused with a message when it is
// not a whole number, and a box is read only when the chosen option uses it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace px {

// A decimal integer that fits 32 bits, with an optional sign and surrounding spaces.
bool ParseDecimalInt(const std::string& text, int32_t* value);

// The window state choices of the EXE options window.
enum class WindowStateChoice { kDefaultSize, kMaximize, kSpecifySize, kScreenSize, kSpecifyMargins };

// The window state choices from top to bottom on screen.
constexpr WindowStateChoice kWindowStateScreenOrder[] = {
    WindowStateChoice::kDefaultSize, WindowStateChoice::kScreenSize, WindowStateChoice::kMaximize,
    WindowStateChoice::kSpecifySize, WindowStateChoice::kSpecifyMargins};

// The choice as the settings file keeps it ("st", 1..5 in the order of the enumeration);
// a value out of range gives the default size.
WindowStateChoice WindowStateFromSetting(int st);
int SettingFromWindowState(WindowStateChoice choice);
// The remembered window style ("Exe"); a value out of range gives style 0.
int WindowStyleFromSetting(int exe);

// What the four boxes are filled with when a choice is clicked: a 720 x 500 window centred
// on the screen for a given size, margins of 5, 5, 5 and 40 (left, top, right, bottom).
std::array<int32_t, 4> DefaultSpecifiedSize(int screen_w, int screen_h);
constexpr std::array<int32_t, 4> kDefaultMargins{5, 5, 5, 40};

struct ExePlacement {
  int32_t mode = 0;  // `WindowMode`
  std::array<int32_t, 4> values{0, 0, 0, 0};
};

// The `WindowMode` and its four values for a window state choice. `boxes` are the four
// number boxes in placement order (left, top, width, height for a given size; left, top,
// right, bottom margins for margins); they are read only for those two choices. A given
// size with "Fix Size" checked is the centred fixed mode.
bool ReadExePlacement(WindowStateChoice choice, bool fix_size, const std::array<std::string, 4>& boxes,
                      ExePlacement* out, std::string* error);

// The slide interval in milliseconds from the seconds typed: 0 when automatic browsing is
// off (the box is not read then); refused when negative, not a number, or too long.
bool ReadSlideInterval(bool automatic, const std::string& seconds, int32_t* milliseconds, std::string* error);

// A picture's effect number as the picture list holds it.
bool ReadEffectNumber(const std::string& text, int32_t* effect, std::string* error);

}  // namespace px
