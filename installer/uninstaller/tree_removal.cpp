/*
 * Removes files and folders, collecting the paths that cannot be removed instead of stopping.
 * RemoveTree walks depth-first and removes each folder only after its entries. A reparse point
 * that is a folder goes through RemoveLink, so the link itself is removed and its target is never
 * entered. Anything that is already gone when checked counts as removed.
 */
#include "installer/uninstaller/tree_removal.h"

#include <windows.h>

#include "common/path_names.h"
#include "win/system_code_page.h"

namespace px {
namespace {

// Checked after a failed delete, so a path that vanished meanwhile is not reported as a failure.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Removes a link to a folder itself (RemoveDirectory does not touch its target).
void RemoveLink(const std::string& path, std::vector<std::string>* failures) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  // RemoveDirectory removes a folder link; DeleteFile is the second try for a link that does not
  // go as a folder.
  if (!RemoveDirectoryA(path.c_str()) && !DeleteFileA(path.c_str()) && Exists(path)) failures->push_back(path);
}

}  // namespace

void RemoveFile(const std::string& path, std::vector<std::string>* failures) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    failures->push_back(path);  // listed as a file, found as a folder: left alone
    return;
  }
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!DeleteFileA(path.c_str()) && Exists(path)) failures->push_back(path);
}

void RemoveTree(const std::string& folder_path, std::vector<std::string>* failures) {
  // Stripping separators lets "C:\App\" and "C:\App" both yield "C:\App\*" below with a single
  // separator.
  const std::string folder = WithoutTrailingSeparators(folder_path, SystemLeadBytes());
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    RemoveFile(folder, failures);
    return;
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    RemoveLink(folder, failures);
    return;
  }
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      // Skipping "." and ".." keeps the walk from revisiting this folder or climbing to its
      // parent.
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        RemoveLink(path, failures);
      else if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path, failures);
      else
        RemoveFile(path, failures);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  // Read-only is cleared first; removal still fails while any child that could not go is left
  // inside, and that folder is then listed too.
  SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!RemoveDirectoryA(folder.c_str()) && Exists(folder)) failures->push_back(folder);
}

}  // namespace px
