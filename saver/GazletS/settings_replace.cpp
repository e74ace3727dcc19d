#include "saver/GazletS/settings_replace.h"

#include <windows.h>

#include <cstdio>

namespace px {

bool ReplaceSettingsFile(const std::string& path, const std::string& text) {
  // Refused up front, as the shared writer does: a read-only file stays as it is.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  // The folder is the full path cut before its name (the system steps over double-byte
  // characters); the new file is made there, so that the last step is a rename.
  char folder[MAX_PATH] = "", temporary[MAX_PATH] = "";
  char* name = nullptr;
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, folder, &name);
  if (length == 0 || length >= MAX_PATH || !name) return false;
  *name = '\0';
  if (!GetTempFileNameA(folder, "~px", 0, temporary)) return false;
  std::FILE* file = std::fopen(temporary, "wb");
  bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file) written = std::fclose(file) == 0 && written;
  if (written && MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  DeleteFileA(temporary);
  return false;
}

}  // namespace px
