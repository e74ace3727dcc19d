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

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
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
  const CappedRead read = ReadFileUpTo(path, kMaxTextFileSize, &bytes);
  if (read == CappedRead::kRead) Parse(std::string(bytes.begin(), bytes.end()));
  return read;
}

void IniFile::Parse(const std::string& text) { lines_ = SplitLines(text); }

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
  bool inside = false;
  *section_end = -1;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string name;
    if (IsSection(lines_[i], &name)) {
      inside = SameName(name, section);
      if (inside) *section_end = int(i) + 1;
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines_[i]).empty()) *section_end = int(i) + 1;
    size_t eq = lines_[i].find('=');
    if (eq != std::string::npos && SameName(Trim(lines_[i].substr(0, eq)), key)) return int(i);
  }
  return -1;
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
    lines_[size_t(i)] = line;
  } else if (end >= 0) {
    lines_.insert(lines_.begin() + end, line);
  } else {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(std::string());
    lines_.push_back("[" + section + "]");
    lines_.push_back(line);
  }
}

void IniFile::SetInt(const std::string& section, const std::string& key, int value) {
  SetString(section, key, std::to_string(value));
}

}  // namespace px
