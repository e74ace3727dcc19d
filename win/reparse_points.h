// Junctions, symbolic links and mount points (reparse points) below a folder: a program that
// writes or removes files below a folder the user chose never goes through one, so that it
// never reaches a place outside that folder.
#pragma once

#include <string>

namespace px {

// The first level of `relative` (levels joined by "\") below base (which ends in "\") that
// exists and is a reparse point, as the part of `relative` that leads to it; empty when none
// is. The last level counts only when `including_last`.
std::string FirstReparsePoint(const std::string& base, const std::string& relative, bool including_last);

// True when a folder on the way from base to base + relative is a reparse point, so that the
// path could lead somewhere else.
inline bool PassesReparsePoint(const std::string& base, const std::string& relative) {
  return !FirstReparsePoint(base, relative, false).empty();
}

}  // namespace px
