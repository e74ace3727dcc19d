// The options the "Option" and "info" pages hold for the package builder, with the limits
// of their stored fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/package_records.h"
#include "common/text_limits.h"

namespace px {

struct AuthoringOptions {
  // Stored field sizes in bytes.
  static constexpr size_t kCaptionMax = 255, kAuthorMax = 127, kAboutMax = 1023, kPasswordMax = 11,
                          kIntervalMax = 6;
  static constexpr int kMinFontSize = 8, kMaxFontSize = 128;

  std::string caption = "My picture";
  std::string author;
  std::string about;               // lines joined by CR LF
  bool password_on = false;
  std::string password;
  bool interval_on = false;
  std::string interval_text = "10";  // seconds, converted by the builder
  bool effects_on = true;
  int default_effect = 0;          // 0 random, 1..29
  bool per_file_effects = false;
  int effect_step = 5;
  bool rim = false;
  bool show_commentary = false;
  uint32_t commentary_colour = 0x00000000;  // 0x00BBGGRR
  int commentary_size = 8;
  uint32_t toolbar_colour = 0x00FF0000;     // blue
  std::string toolbar_font = "MS Sans Serif";

  // The package's EffectStyle: -1 per picture, else the default effect.
  int EffectStyle() const { return per_file_effects ? -1 : default_effect; }
};

// Cuts every text to its field's byte size on a character boundary and brings the numbers
// into the ranges of their controls. Returns one sentence for each text the user typed
// that was cut, to tell the user.
std::vector<std::string> FitOptions(AuthoringOptions* options, const LeadByteTable& lead);

// The value a number box with a spin control stands for: its text read as a decimal
// number brought into low..high, or `current` when the text holds no number.
int SpinBoxValue(const std::string& text, int low, int high, int current);

// The value a number box holds while the user types: its text when that is a decimal
// number within low..high (blanks before it allowed), else nothing, so that a box being
// typed into is neither rewritten nor followed until it holds a value.
std::optional<int> TypedSpinValue(const std::string& text, int low, int high);

// The package header as the pages give it (texts already fitted by FitOptions). The slide
// interval, the picture count, the package base and the window placement are the
// builder's to set; the interval text is read by it.
PackageOptions ToPackageOptions(const AuthoringOptions& options);

// Background list: full paths sorted as the list sorts them (without regard to case).
void SortBackgroundPaths(std::vector<std::string>* paths);

// Effect sequence names: the file names of "Effect\*.tx" without their last three characters.
std::string EffectSequenceName(const std::string& file_name);

}  // namespace px
