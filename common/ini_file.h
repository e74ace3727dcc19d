// Plain ini files: "[Section]" headers and "Key=Value" lines. Reading keeps every line,
// so that writing a value changes only that value's line. The lines are indexed once, so a
// lookup costs the same however long the file is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/text_limits.h"

namespace px {

class IniFile {
 public:
  // Loads the file; a missing, unreadable or oversized file (see kMaxTextFileSize) gives
  // an empty one, and the result says which.
  CappedRead Load(const std::string& path);
  void Parse(const std::string& text);
  // Replaces the file whole (ReplaceWholeFile, `lead` the code page's lead bytes): when it
  // cannot be written, the old file keeps every byte, the result is false and *error, when
  // given, says why.
  bool Save(const std::string& path, const LeadByteTable& lead, std::string* error = nullptr) const;
  std::string Text() const;

  // Section and key names compare trimmed and without regard to case, as the system's ini
  // calls do.
  bool Has(const std::string& section, const std::string& key) const;
  std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // A decimal integer at the start of the value (after blanks); the fallback when there is none.
  int GetInt(const std::string& section, const std::string& key, int fallback) const;
  void SetString(const std::string& section, const std::string& key, const std::string& value);
  void SetInt(const std::string& section, const std::string& key, int value);

 private:
  // The index: lower-case names with a line each, found through a small open-addressing
  // table (the players carry this class, so it stays free of the library's hash tables).
  // A section's entry is its name with the line after its last non-blank line; a key's is
  // "section\nkey" with the key's line (a line never holds a line break).
  void BuildIndex();
  // Adds line i, which lies in `section` (lower-case), to the index.
  void IndexLine(size_t i, const std::string& section);
  // The number of the entry of that name, or -1.
  int Lookup(const std::string& name) const;
  // The number of the entry of that name, added with `line` when there is none.
  size_t Add(const std::string& name, int line);
  // Puts entry n into the first free slot on its probe path.
  void Place(size_t n);
  // Index of the key's line, or -1; *section_end receives the line after the section's last
  // (-1 when there is no such section). A section named twice is searched as one; of two
  // equal keys the first counts.
  int Find(const std::string& section, const std::string& key, int* section_end) const;
  std::vector<std::string> lines_;
  std::vector<std::string> entry_names_;
  std::vector<uint32_t> entry_lines_;
  std::vector<uint32_t> slots_;  // entry number + 1, or 0 for a free slot
};

}  // namespace px
