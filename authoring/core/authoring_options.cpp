#include "authoring/core/authoring_options.h"

#include <algorithm>
#include <cctype>

namespace px {

void FitOptions(AuthoringOptions* o, const LeadByteTable& lead) {
  o->caption = CutToByteLimit(o->caption, AuthoringOptions::kCaptionMax, lead);
  o->author = CutToByteLimit(o->author, AuthoringOptions::kAuthorMax, lead);
  o->about = CutToByteLimit(o->about, AuthoringOptions::kAboutMax, lead);
  o->password = CutToByteLimit(o->password, AuthoringOptions::kPasswordMax, lead);
  o->interval_text = CutToByteLimit(o->interval_text, AuthoringOptions::kIntervalMax, lead);
  o->default_effect = std::clamp(o->default_effect, 0, 29);
  o->effect_step = std::clamp(o->effect_step, 1, 10);
  o->commentary_size =
      std::clamp(o->commentary_size, AuthoringOptions::kMinFontSize, AuthoringOptions::kMaxFontSize);
}

PackageOptions ToPackageOptions(const AuthoringOptions& o) {
  PackageOptions p;
  p.caption = o.caption;
  p.about = o.about;
  p.password_on = o.password_on;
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
  return file_name.size() <= 3 ? std::string() : file_name.substr(0, file_name.size() - 3);
}

}  // namespace px
