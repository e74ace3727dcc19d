/*
 * Turns the authoring pages' values into what the package builder stores. FitOptions cuts texts to
 * their byte fields using the lead-byte table and clamps numbers, the two spin readers parse typed
 * digits, and ToPackageOptions copies the options into the package header. That header takes the
 * texts as they stand, so FitOptions runs first.
 */
#include "authoring/core/authoring_options.h"

#include <algorithm>
#include <cctype>

namespace px {

std::vector<std::string> FitOptions(AuthoringOptions* o, const LeadByteTable& lead) {
  std::vector<std::string> cut;
  const struct {
    std::string* text;
    size_t max;
    const char* name;
  } shown[] = {{&o->caption, AuthoringOptions::kCaptionMax, "caption"},
               {&o->author, AuthoringOptions::kAuthorMax, "author"},
               {&o->about, AuthoringOptions::kAboutMax, "About text"}};
  for (const auto& t : shown) {
    const std::string fitted = CutToByteLimit(*t.text, t.max, lead);
    if (fitted.size() == t.text->size()) continue;
    cut.push_back(std::string("The ") + t.name + " is longer than the package holds: it keeps the first " +
                  std::to_string(fitted.size()) + " of its " + std::to_string(t.text->size()) + " bytes.");
    *t.text = fitted;
  }
  // The password and interval are cut without a message, unlike the three texts above.
  o->password = CutToByteLimit(o->password, AuthoringOptions::kPasswordMax, lead);
  o->interval_text = CutToByteLimit(o->interval_text, AuthoringOptions::kIntervalMax, lead);
  o->default_effect = std::clamp(o->default_effect, 0, 29);
  o->effect_step = std::clamp(o->effect_step, 1, 10);
  o->commentary_size =
      std::clamp(o->commentary_size, AuthoringOptions::kMinFontSize, AuthoringOptions::kMaxFontSize);
  return cut;
}

int SpinBoxValue(const std::string& text, int low, int high, int current) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // A text without leading digits keeps the current value, brought into range.
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::clamp(current, low, high);
  long v = 0;
  // Digits after the first non-digit are ignored, and the value stops at 1000000 so long runs
  // cannot overflow; "12ab" reads as 12, and "99999999" as 1000000 before clamping.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) v = std::min(v * 10 + (text[i] - '0'), 1000000L);
  return std::clamp(int(v), low, high);
}

std::optional<int> TypedSpinValue(const std::string& text, int low, int high) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return std::nullopt;
  long v = 0;
  for (; i < text.size(); ++i) {
    // Unlike SpinBoxValue, any non-digit, trailing blanks included, makes the text hold no value.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    v = std::min(v * 10 + (text[i] - '0'), 1000000L);
  }
  if (v < low || v > high) return std::nullopt;
  return int(v);
}

PackageOptions ToPackageOptions(const AuthoringOptions& o) {
  PackageOptions p;
  p.caption = o.caption;
  p.about = o.about;
  p.password_on = o.password_on;
  // A password kept while the option is off is not passed on.
  p.password = o.password_on ? o.password : std::string();
  p.author = o.author;
  p.toolbar_colour = o.toolbar_colour;
  p.text_colour = o.commentary_colour;
  p.font_size = o.commentary_size;
  p.font_face = o.toolbar_font;
  p.rim = o.rim;
  p.effects_on = o.effects_on;
  p.effect_style = o.EffectStyle();
  p.effect_step = o.effect_step;
  p.show_commentary = o.show_commentary;
  return p;
}

void SortBackgroundPaths(std::vector<std::string>* paths) {
  auto lower = [](const std::string& s) {
    std::string t = s;
    for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  std::stable_sort(paths->begin(), paths->end(),
                   [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
}

std::string EffectSequenceName(const std::string& file_name) {
  // Names of three characters or fewer give an empty name; "fade.tx" gives "fade".
  return file_name.size() <= 3 ? std::string() : file_name.substr(0, file_name.size() - 3);
}

}  // namespace px
