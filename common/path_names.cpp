#include "common/path_names.h"

namespace px {

namespace {

char UpperSingleByte(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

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
  if (!folder.empty() && LastSeparator(folder, lead) == folder.size() - 1) return folder;
  return folder + "\\";
}

bool SamePath(const std::string& a, const std::string& b, const LeadByteTable& lead) {
  if (a.size() != b.size()) return false;
  const auto fold = [](char c) { return c == '/' ? '\\' : UpperSingleByte(c); };
  for (size_t i = 0; i < a.size(); ++i) {
    if (lead[static_cast<unsigned char>(a[i])]) {
      // A double-byte character equals only itself: its trail byte is no letter or separator.
      if (a[i] != b[i] || (++i < a.size() && a[i] != b[i])) return false;
    } else if (fold(a[i]) != fold(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace px
