/*
 * Finds path separators by stepping whole characters with CharNextA, so a trail byte equal to a
 * backslash is never taken for one.
 */
#include "win/path_characters.h"

#include <windows.h>

namespace px {

const char* LastPathSeparator(const char* path) {
  const char* last = nullptr;
  for (; *path; path = CharNextA(path))
    if (*path == '\\' || *path == '/') last = path;
  return last;
}

bool EndsInPathSeparator(const char* path) {
  const char* last = LastPathSeparator(path);
  return last && !last[1];
}

}  // namespace px
