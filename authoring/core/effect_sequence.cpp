#include "authoring/core/effect_sequence.h"

#include "builder/option_fields.h"

namespace px {

std::vector<std::string> ReadSequenceLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::string SequenceFileText(const PictureList& list) {
  std::string text;
  for (size_t i = 1; i < list.Count(); ++i) text += list.Row(i).effect + "\r\n";
  return text;
}

void ApplySequenceLines(const std::vector<std::string>& lines, PictureList* list) {
  if (lines.empty()) return;
  for (size_t i = 1; i < list->Count(); ++i) list->SetEffectText(i, lines[(i - 1) % lines.size()]);
}

int32_t StoredEffectNumber(const std::string& effect_text) {
  int32_t v = 0;
  return ParseDecimalInt(effect_text, &v) && v >= 1 && v <= 29 ? v : 0;
}

bool IsStoredEffectText(const std::string& effect_text) { return StoredEffectNumber(effect_text) != 0; }

std::string DescribeUnknownEffects(const std::string& sequence_name, const std::vector<std::string>& lines) {
  std::string listed;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsStoredEffectText(lines[i])) continue;
    listed += "\nline " + std::to_string(i + 1) + ": \"" + lines[i] + "\"";
  }
  if (listed.empty()) return {};
  return "The effect sequence " + sequence_name + " holds texts that are not effect numbers from 1 to 29:" +
         listed + "\nThe pictures that get them are packaged without an effect.";
}

std::string SequenceFileName(const std::string& name) { return name + ".tx"; }

bool AddSequenceName(std::vector<std::string>* names, const std::string& name) {
  for (const std::string& n : *names)
    if (SameTextIgnoringCase(n, name)) return false;
  names->push_back(name);
  return true;
}

}  // namespace px
