// Splitting file paths. Both separators count: Windows accepts '/' as well as '\'.
#pragma once

#include <string>

namespace px {

// The folder part of a path with its final separator ("C:\a\b.jpg" gives "C:\a\"); empty
// when the path has no separator.
std::string FolderOfPath(const std::string& path);

// The text from the last dot of the file name on, upper-cased ("" when there is none).
std::string UpperExtension(const std::string& path);

// The folder with one backslash at its end (none is added when it has one).
std::string WithTrailingBackslash(const std::string& folder);

// Whether two paths name the same file as Windows compares names: letters in either case,
// either separator.
bool SamePath(const std::string& a, const std::string& b);

}  // namespace px
