// Release All: where each stored picture is written. Every entry gets the first free name
// "pic" + k + ".jpg" from k on, in the folder the user typed or picked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace px {

// "pic" + k in decimal + ".jpg".
std::string ExportFileName(int k);

// The first k' >= k for which `exists` (called with the full path built by
// JoinExportPath) says no; 0 when no such number below INT_MAX is left or the path would
// not fit. A file created as new can still lose a race: the caller then asks again from
// k' + 1.
int NextFreeExportNumber(const std::string& folder, bool ends_in_separator, int k,
                         const std::function<bool(const std::string&)>& exists);

// Longest path a written picture may have (MAX_PATH less the terminating zero).
constexpr size_t kMaxExportPath = 259;

// folder + "\" (unless it ends in a separator) + name; an empty folder gives the name alone.
// False when the result would be longer than kMaxExportPath. Whether the folder ends in a
// separator is the caller's answer: only whole characters of the system code page tell, and
// a double-byte character may end in the backslash's code.
bool JoinExportPath(const std::string& folder, bool ends_in_separator, const std::string& name, std::string* path);

// Whether an entry's data (offset relative to the package start `base`, and size, as the
// entry record stores them) lies inside a file of file_size bytes.
bool EntryDataFits(uint64_t base, int32_t offset, int32_t size, uint64_t file_size);

}  // namespace px
