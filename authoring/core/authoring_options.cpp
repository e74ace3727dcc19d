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
