// Plain ini files: "[Section]" headers and "Key=Value" lines. Reading keeps every line,
// so that writing a value changes only that value's line. The lines are indexed once, so a
// lookup costs the same however long the file is.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "common/byte_source.h"

namespace px {

class IniFile {
 public:
  // Loads the file; a missing, unreadable or oversized file (see kMaxTextFileSize) gives
  // an empty one, and the result says which.
  CappedRead Load(const std::string& path);
  void Parse(const std::string& text);
  bool Save(const std::string& path) const;
  std::string Text() const;

  // Section and key names compare without regard to case, as the system's ini calls do.
  bool Has(const std::string& section, const std::string& key) const;
  std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // A decimal integer at the start of the value (after blanks); the fallback when there is none.
  int GetInt(const std::string& section, const std::string& key, int fallback) const;
  void SetString(const std::string& section, const std::string& key, const std::string& value);
  void SetInt(const std::string& section, const std::string& key, int value);

 private:
  struct Section {
    int end = -1;                                // the line after its last non-blank line
    std::unordered_map<std::string, int> keys;  // lower-case name -> its first line
  };
  void BuildIndex();
  // Indexes the lines from `first` on, which lie in `inside` until a section header.
  void IndexFrom(size_t first, Section* inside);
  // Index of the key's line, or -1; *section_end receives the line after the section's last
  // (-1 when there is no such section). A section named twice is searched as one.
  int Find(const std::string& section, const std::string& key, int* section_end) const;
  std::vector<std::string> lines_;
  std::unordered_map<std::string, Section> sections_;  // by lower-case name
};

}  // namespace px
