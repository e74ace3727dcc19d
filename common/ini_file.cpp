/*
 * Holds an ini file as its lines and keeps an index from lower-case names to line numbers, so
 * lookups never rescan the text. The index is three pieces: entry_names_ and entry_lines_ per
 * entry, and slots_, a power-of-two table of entry numbers plus one, probed linearly. BuildIndex
 * rebuilds it from lines_ and must follow any change that moves lines; SetString avoids that when
 * the new line is appended at the end.
 */
#include "common/ini_file.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

#include "common/byte_source.h"
#include "common/text_lines.h"

namespace px {
namespace {

// A line of only a carriage return gives b of 0 and e of npos, so the length wraps to zero and the
// result is empty.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The name a section or key is indexed and looked up under: as a line reads it, trimmed,
// and without regard to case.
std::string IndexName(const std::string& name) {
  std::string s = Trim(name);
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Example: "  [ Main ]  " gives the name "Main"; the brackets must be the trimmed line's first and
// last characters.
bool IsSection(const std::string& line, std::string* name) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  *name = Trim(t.substr(1, t.size() - 2));
  return true;
}

// The lower-case key of a "Key=Value" line; false for a line without "=".
bool KeyOfLine(const std::string& line, std::string* key) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  *key = IndexName(line.substr(0, eq));
  return true;
}

// A line never holds a line break, so joining with one keeps key entries apart from section names.
std::string KeyEntryName(const std::string& section, const std::string& key) {
  return section + '\n' + key;
}

uint32_t NameHash(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// The index is cleared before reading, so a failed load leaves an empty file rather than the
// previous one.
CappedRead IniFile::Load(const std::string& path) {
  std::vector<uint8_t> bytes;
  lines_.clear();
  BuildIndex();
  const CappedRead read = ReadFileUpTo(path, kMaxTextFileSize, &bytes);
  if (read == CappedRead::kRead) Parse(std::string(bytes.begin(), bytes.end()));
  return read;
}

void IniFile::Parse(const std::string& text) {
  lines_ = SplitLines(text);
  BuildIndex();
}

// An empty slot ends the probe, and one is always reached because Add keeps the table at most half
// full.
int IniFile::Lookup(const std::string& name) const {
  if (slots_.empty()) return -1;
  const size_t mask = slots_.size() - 1;
  for (size_t s = NameHash(name) & mask; slots_[s] != 0; s = (s + 1) & mask) {
    if (entry_names_[slots_[s] - 1] == name) return int(slots_[s] - 1);
  }
  return -1;
}

void IniFile::Place(size_t n) {
  const size_t mask = slots_.size() - 1;
  size_t s = NameHash(entry_names_[n]) & mask;
  while (slots_[s] != 0) s = (s + 1) & mask;
  slots_[s] = uint32_t(n + 1);
}

// An existing name keeps its entry and line, so the first of two equal keys wins. Example: the
// ninth entry in a 16-slot table (9 * 2 > 16) doubles it to 32 slots and re-places entries 0 to 8.
size_t IniFile::Add(const std::string& name, int line) {
  const int found = Lookup(name);
  if (found >= 0) return size_t(found);
  const size_t n = entry_names_.size();
  entry_names_.push_back(name);
  entry_lines_.resize(n + 1);  // the same growth code as the slots
  entry_lines_[n] = uint32_t(line);
  if (entry_names_.size() * 2 > slots_.size()) {
    // Kept at most half full, so that a probe ends soon.
    const size_t size = slots_.empty() ? 16 : slots_.size() * 2;
    slots_.clear();
    slots_.resize(size);
    for (size_t i = 0; i <= n; ++i) Place(i);
  } else {
    Place(n);
  }
  return n;
}

// Lines before the first section header are never indexed, so keys there are not found.
void IniFile::BuildIndex() {
  entry_names_.clear();
  entry_lines_.clear();
  slots_.clear();
  std::string inside;
  bool in_section = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string name;
    if (IsSection(lines_[i], &name)) {
      inside = IndexName(name);
      in_section = true;
    }
    if (in_section) IndexLine(i, inside);
  }
}

// Each line of a section, blank ones included, passes here. The section's entry moves to one past
// each header or non-blank line, so it ends just after the last non-blank line; a repeated header
// reuses the entry, merging both sections.
void IniFile::IndexLine(size_t i, const std::string& section) {
  const int line = int(i);
  const size_t s = Add(section, line + 1);
  std::string name, key;
  if (IsSection(lines_[i], &name)) {
    entry_lines_[s] = uint32_t(line + 1);
    return;
  }
  if (!Trim(lines_[i]).empty()) entry_lines_[s] = uint32_t(line + 1);
  if (KeyOfLine(lines_[i], &key)) Add(KeyEntryName(section, key), line);  // the first one counts
}

// Each line gets CR LF after it, the last one included.
std::string IniFile::Text() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\r\n";
  return text;
}

// The section lookup comes first because its line gives section_end even when the key is missing,
// which SetString uses as the insertion point.
int IniFile::Find(const std::string& section, const std::string& key, int* section_end) const {
  const std::string s = IndexName(section);
  const int found = Lookup(s);
  *section_end = found >= 0 ? int(entry_lines_[size_t(found)]) : -1;
  if (found < 0) return -1;
  const int line = Lookup(KeyEntryName(s, IndexName(key)));
  return line >= 0 ? int(entry_lines_[size_t(line)]) : -1;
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
  // Everything after the first '=' is the value, so a value may itself hold '='.
  return Trim(lines_[size_t(i)].substr(lines_[size_t(i)].find('=') + 1));
}

int IniFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
  std::string value = GetString(section, key, std::string());
  const char* p = value.c_str();
  char* end = nullptr;
  // strtol skips leading white space; values beyond int are clamped, e.g. 3000000000 gives INT_MAX
  // where long is 64 bits.
  long n = std::strtol(p, &end, 10);
  if (end == p) return fallback;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return int(n);
}

void IniFile::SetString(const std::string& section, const std::string& key, const std::string& value) {
  int end;
  const int i = Find(section, key, &end);
  std::string line = key + "=" + value;
  if (i >= 0) {
    lines_[size_t(i)] = std::move(line);  // the same key: the index stands
    return;
  }
  const std::string inside = IndexName(section);
  if (end < 0) {
    // A blank line separates a new section from earlier text unless the file already ends with
    // one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(std::string());
    lines_.push_back("[" + section + "]");
    // Indexing the new header gives its section an entry, whose line after the header becomes the
    // insertion point.
    IndexLine(lines_.size() - 1, inside);
    end = int(lines_.size());
  }
  // at_end must be taken before the insert, while lines_.size() still has its old value.
  const bool at_end = size_t(end) == lines_.size();
  lines_.insert(lines_.begin() + end, std::move(line));
  if (at_end) {
    IndexLine(size_t(end), inside);  // no line moved: only the new one is indexed
  } else {
    BuildIndex();  // the lines after it moved
  }
}

void IniFile::SetInt(const std::string& section, const std::string& key, int value) {
  SetString(section, key, std::to_string(value));
}

}  // namespace px
