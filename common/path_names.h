// Splitting file paths. Both separators count: Windows accepts '/' as well as '\'. Paths are
// in the system's 8-bit code page, where the second byte of a double-byte character may be
// 0x5C, the backslash's code (Shift-JIS "能" is 94 5C): the routines that look for a
// separator step over whole characters by the code page's lead bytes.
#pragma once

#include <string>

#include "common/text_limits.h"

namespace px {

// The position of the last separator of a path; npos when it has none.
size_t LastSeparator(const std::string& path, const LeadByteTable& lead);

// The folder part of a path with its final separator ("C:\a\b.jpg" gives "C:\a\"); empty
// when the path has no separator.
std::string FolderOfPath(const std::string& path, const LeadByteTable& lead);

// The text from the last dot of the file name on, its single-byte letters upper-cased
// ("" when there is none). A double-byte character is kept as it is.
std::string UpperExtension(const std::string& path, const LeadByteTable& lead);

// The folder with one backslash at its end (none is added when it ends in a separator).
std::string WithTrailingBackslash(const std::string& folder, const LeadByteTable& lead);

// Whether two paths name the same file as Windows compares names: single-byte letters in
// either case, either separator; double-byte characters byte for byte.
bool SamePath(const std::string& a, const std::string& b, const LeadByteTable& lead);

}  // namespace px
