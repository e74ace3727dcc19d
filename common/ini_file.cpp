#include "common/ini_file.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "common/byte_source.h"
#include "common/text_lines.h"

namespace px {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string LowerCase(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsSection(const std::string& line, std::string* name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  *name = Trim(t.substr(1, t.size() - 2));
  return true;
}

}  // namespace

CappedRead IniFile::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  lines_.clear();
  sections_.clear();
  const CappedRead read = ReadFileUpTo(path, kMaxTextFileSize, &bytes);
  if (read == CappedRead::kRead) Parse(std::string(bytes.begin(), bytes.end()));
  return read;
}

void IniFile::Parse(const std::string& text) {
  lines_ = SplitLines(text);
  BuildIndex();
}

void IniFile::BuildIndex() {
  sections_.clear();
  IndexFrom(0, nullptr);
}

void IniFile::IndexFrom(size_t first, Section* inside) {
  for (size_t i = first; i < lines_.size(); ++i) {
    std::string name;
    if (IsSection(lines_[i], &name)) {
      inside = &sections_[LowerCase(name)];
      inside->end = int(i) + 1;
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines_[i]).empty()) inside->end = int(i) + 1;
    const size_t eq = lines_[i].find('=');
    if (eq != std::string::npos) inside->keys.emplace(LowerCase(Trim(lines_[i].substr(0, eq))), int(i));
  }
}

std::string IniFile::Text() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

bool IniFile::Save(const std::string& path) const {
  std::string text = Text();
  return WriteWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

int IniFile::Find(const std::string& section, const std::string& key, int* section_end) const {
  *section_end = -1;
  const auto found = sections_.find(LowerCase(section));
  if (found == sections_.end()) return -1;
  *section_end = found->second.end;
  const auto line = found->second.keys.find(LowerCase(key));
  return line == found->second.keys.end() ? -1 : line->second;
}

bool IniFile::Has(const std::string& section, const std::string& key) const {
  int end;
  return Find(section, key, &end) >= 0;
}

std::string IniFile::GetString(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
  int end;
  int i = Find(section, key, &end);
  if (i < 0) return fallback;
  return Trim(lines_[size_t(i)].substr(lines_[size_t(i)].find('=') + 1));
}

int IniFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
  std::string value = GetString(section, key, std::string());
  const char* p = value.c_str();
  char* end = nullptr;
  long n = std::strtol(p, &end, 10);
  if (end == p) return fallback;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return int(n);
}

void IniFile::SetString(const std::string& section, const std::string& key, const std::string& value) {
  int end;
  int i = Find(section, key, &end);
  std::string line = key + "=" + value;
  if (i >= 0) {
    lines_[size_t(i)] = line;  // the same key: the index stands
    return;
  }
  const size_t old_end = lines_.size();
  if (end >= 0 && size_t(end) < old_end) {
    lines_.insert(lines_.begin() + end, line);
    BuildIndex();  // the lines after it moved
    return;
  }
  // Added at the end of the file, so no line moves: only the new lines are indexed.
  Section* inside = nullptr;
  if (end >= 0) {
    inside = &sections_[LowerCase(section)];
  } else {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(std::string());
    lines_.push_back("[" + section + "]");
  }
  lines_.push_back(line);
  IndexFrom(old_end, inside);
}

void IniFile::SetInt(const std::string& section, const std::string& key, int value) {
  SetString(section, key, std::to_string(value));
}

}  // namespace px
