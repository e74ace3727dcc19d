/*
 * Finds separators, folder parts, extensions and trailing separators of code-page paths by
 * scanning from the start one whole character at a time, since a trail byte can only be recognized
 * by the lead byte before it. Every routine takes the code page's LeadByteTable and treats '\' and
 * '/' alike; SamePath hands the comparison to SameCharactersFolded.
 */
#include "common/path_names.h"

#include <algorithm>

namespace px {

// Scans forward, not backward: going backward, a trail byte with the backslash's code could not be
// told from a separator.
size_t LastSeparator(const std::string& path, const LeadByteTable& lead) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (lead[byte]) {
      ++i;  // the trail byte is part of the character, whatever its value
    } else if (byte == '\\' || byte == '/') {
      last = i;
    }
  }
  return last;
}

std::string FolderOfPath(const std::string& path, const LeadByteTable& lead) {
  const size_t slash = LastSeparator(path, lead);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string UpperExtension(const std::string& path, const LeadByteTable& lead) {
  size_t dot = std::string::npos;  // of the file name, not of a folder's name
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (lead[byte]) {
      ++i;
    } else if (byte == '.') {
      dot = i;
    } else if (byte == '\\' || byte == '/') {
      // A separator after a dot means that dot was in a folder name: "C:\a.b\c" gives "" while
      // "x.tar.gz" gives ".GZ".
      dot = std::string::npos;
    }
  }
  if (dot == std::string::npos) return std::string();
  std::string ext = path.substr(dot);
  for (size_t i = 0; i < ext.size(); ++i) {
    if (lead[static_cast<unsigned char>(ext[i])]) {
      ++i;  // a trail byte in 'a'..'z' is part of another character
    } else {
      ext[i] = UpperSingleByte(ext[i]);
    }
  }
  return ext;
}

std::string WithTrailingBackslash(const std::string& folder, const LeadByteTable& lead) {
  // An empty folder gives "\" alone; a folder already ending in '/' is returned unchanged.
  if (!folder.empty() && LastSeparator(folder, lead) == folder.size() - 1) return folder;
  return folder + "\\";
}

// `from` must be a character boundary, otherwise a trail byte could be taken for a separator.
size_t NextSeparator(const std::string& path, size_t from, const LeadByteTable& lead) {
  for (size_t i = from; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (lead[byte])
      ++i;
    else if (byte == '\\' || byte == '/')
      return i;
  }
  return std::string::npos;
}

std::string WithoutTrailingSeparators(const std::string& path, const LeadByteTable& lead) {
  size_t end = 0;  // just after the last character that is no separator
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (lead[byte]) {
      end = std::min(i + 2, path.size());
      ++i;
    } else if (byte != '\\' && byte != '/') {
      end = i + 1;
    }
  }
  // Keeps the one separator of a root: "\" stays "\" and "C:\" stays "C:\", while "C:\a\" becomes
  // "C:\a"; an empty path stays empty.
  const bool drive = end == 2 && path[1] == ':';
  if (end < path.size() && (end == 0 || drive)) ++end;  // the root's own separator
  return path.substr(0, end);
}

bool SamePath(const std::string& a, const std::string& b, const LeadByteTable& lead) {
  return SameCharactersFolded(a, b, lead, [](char c) { return c == '/' ? '\\' : UpperSingleByte(c); });
}

}  // namespace px
