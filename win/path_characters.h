// Paths tested by whole characters of the system code page, stepped through by the system's
// own CharNextA: for the programs that carry no lead-byte table. Under a double-byte code page
// the second byte of a character may have the backslash's code (Shift-JIS "表" is 95 5C).
#pragma once

namespace px {

// The path's last separator ('\' or '/'); nullptr when it has none.
const char* LastPathSeparator(const char* path);

// Whether the path's last character is a separator.
bool EndsInPathSeparator(const char* path);

}  // namespace px
