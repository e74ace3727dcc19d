/*
 * Turns the text of the option boxes into the numbers a package stores, with a message naming the
 * box that fails. ParseDecimalInt does the digit reading for all three readers. Window state
 * settings are converted both ways between the enum and the saved 1..5 value.
 */
#include "builder/option_fields.h"

#include <limits>

#include "builder/output_kinds.h"
#include "common/package_records.h"

namespace px {

bool ParseDecimalInt(const std::string& text, int32_t* value) {
  // Only space characters are trimmed; *value is left unchanged on every failure.
  size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == end) return false;
  int64_t v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // The running limit is one past the int32 maximum so that "-2147483648" parses; "2147483648"
    // passes here but is refused below, as no sign makes it negative.
    if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  *value = int32_t(v);
  return true;
}

WindowStateChoice WindowStateFromSetting(int st) {
  // E.g. 3 gives kSpecifySize, the third enum value; 0 or 6 give the default size.
  return st >= 1 && st <= 5 ? WindowStateChoice(st - 1) : WindowStateChoice::kDefaultSize;
}

int SettingFromWindowState(WindowStateChoice choice) { return int(choice) + 1; }

int WindowStyleFromSetting(int exe) { return IsWindowStyle(exe) ? exe : 0; }

std::array<int32_t, 4> DefaultSpecifiedSize(int screen_w, int screen_h) {
  // E.g. a 1024 x 768 screen gives {152, 134, 720, 500}.
  return {(screen_w - 720) / 2, (screen_h - 500) / 2, 720, 500};
}

bool ReadExePlacement(WindowStateChoice choice, bool fix_size, const std::array<std::string, 4>& boxes,
                      ExePlacement* out, std::string* error) {
  ExePlacement p;
  switch (choice) {
    case WindowStateChoice::kDefaultSize: p.mode = kModeWorkArea; break;
    case WindowStateChoice::kMaximize: p.mode = kModeMaximized; break;
    case WindowStateChoice::kScreenSize: p.mode = kModeFullScreen; break;
    case WindowStateChoice::kSpecifySize: p.mode = fix_size ? kModeCentred : kModeRectangle; break;
    case WindowStateChoice::kSpecifyMargins: p.mode = kModeMargins; break;
  }
  // Other choices leave the values at zero, and out is written only when all four boxes parse.
  if (choice == WindowStateChoice::kSpecifySize || choice == WindowStateChoice::kSpecifyMargins) {
    for (size_t i = 0; i < 4; ++i) {
      if (!ParseDecimalInt(boxes[i], &p.values[i])) {
        if (error) *error = "\"" + boxes[i] + "\" is not a whole number: give the window's place and size in pixels.";
        return false;
      }
    }
  }
  *out = p;
  return true;
}

bool ReadSlideInterval(bool automatic, const std::string& seconds, int32_t* milliseconds, std::string* error) {
  if (!automatic) {
    *milliseconds = 0;
    return true;
  }
  int32_t s = 0;
  // The upper limit, 2147483 seconds, keeps s * 1000 within int32.
  if (!ParseDecimalInt(seconds, &s) || s < 0 || s > std::numeric_limits<int32_t>::max() / 1000) {
    if (error) *error = "The slide interval must be a whole number of seconds, 0 or more.";
    return false;
  }
  *milliseconds = s * 1000;
  return true;
}

bool ReadEffectNumber(const std::string& text, int32_t* effect, std::string* error) {
  if (ParseDecimalInt(text, effect)) return true;
  if (error) *error = "\"" + text + "\" is not an effect number.";
  return false;
}

}  // namespace px
