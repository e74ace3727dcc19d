// Picture mode: the pictures of a folder and loading one of them.
#include <windows.h>

#include "common/path_names.h"
#include "imaging/picture_files.h"
#include "player/core/viewer/folder_walk.h"
#include "viewer/viewer_app.h"
#include "win/system_code_page.h"

namespace px {

// Rebuilds folder_list from scratch, in the order the directory search returns; folder must end
// with a separator, because both the pattern and each path are plain concatenations, and when the
// search fails the list stays empty.
void ScanPictureFolder(const std::string& folder, const std::string& chosen) {
  ViewerState& v = Viewer();
  v.folder_list.clear();
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::string path = folder + found.cFileName;
    // Directories are skipped, and ListedInFolder decides for each file, also given the chosen
    // path.
    if (ListedInFolder(path, chosen, SystemLeadBytes())) v.folder_list.push_back(path);
  } while (FindNextFileA(find, &found));
  FindClose(find);
}

void LoadPictureFile(HWND picture, const std::string& path) {
  if (path.empty()) return;
  SlideState& s = App().slides;
  Bitmap24 loaded;
  LoadResult r = px::LoadPictureFile(path, SystemLeadBytes(), &loaded);
  switch (r.status) {
    case LoadStatus::kLoaded:
      s.decoded = loaded;
      s.picture = std::move(loaded);
      s.backup.Clear();
      App().zoom = 1.0f;
      break;
    case LoadStatus::kSignatureMismatch:
      MessageBoxA(picture, r.message.c_str(), "Prompt", MB_OK | MB_ICONEXCLAMATION);
      break;
    case LoadStatus::kFailed:
    case LoadStatus::kNotReadable:
      break;  // the reader refused the file: nothing new is shown
  }
  // When loading fails the previous picture stays, so picture mode is set whenever any picture is
  // held, and the window is fitted and redrawn in every case.
  if (!s.picture.Empty()) Viewer().picture_mode = true;
  FitAndRedraw(picture, s);
}

void ShowPictureAndItsFolder(HWND picture, const std::string& path, bool unlisted_shows_first) {
  ScanPictureFolder(FolderOfPath(path, SystemLeadBytes()), path);
  ViewerState& v = Viewer();
  v.folder_index = FolderIndexOf(v.folder_list, path, SystemLeadBytes());
  // A negative index means path is not listed; then the first picture is shown only when the
  // caller asks for it, and otherwise nothing loads.
  if (v.folder_index < 0 && unlisted_shows_first && !v.folder_list.empty()) v.folder_index = 0;
  if (v.folder_index >= 0) LoadPictureFile(picture, v.folder_list[size_t(v.folder_index)]);
}

}  // namespace px
