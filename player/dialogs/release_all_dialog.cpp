// Release All (600): the stored JPEG data of every entry of the package, unchanged, into a
// folder, each under the first free name "pic" + number + ".jpg".
#include <vector>

#include "common/package_file.h"
#include "player/core/dialogs/export_names.h"
#include "player/dialogs/dialog_ids.h"
#include "player/dialogs/framed_dialog.h"
#include "player/dialogs/player_dialogs.h"
#include "win/path_characters.h"
#include "win/select_folder.h"

namespace px {
namespace {

constexpr int kMaxTypedFolder = 125;
constexpr char kCaption[] = "Release All";

bool IsFolder(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates the folder and any missing parents. Separators are found by whole characters: a
// double-byte character may end in the backslash's code.
bool MakeFolder(std::string path) {
  while (EndsInPathSeparator(path.c_str())) path.pop_back();
  if (path.empty() || IsFolder(path)) return !path.empty();
  const char* separator = LastPathSeparator(path.c_str());
  const size_t cut = separator ? size_t(separator - path.c_str()) : 0;  // 0: no parent to make
  if (cut > 0 && path[cut - 1] != ':' && !MakeFolder(path.substr(0, cut))) return false;
  if (cut > 0 && path[cut - 1] == ':' && !IsFolder(path.substr(0, cut + 1))) return false;
  return CreateDirectoryA(path.c_str(), nullptr) || IsFolder(path);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

enum class WriteOutcome { kWritten, kNameTaken, kFailed };

// Creates the file as new (an existing file or folder of that name is never touched).
WriteOutcome WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS || Exists(path))
      return WriteOutcome::kNameTaken;
    return WriteOutcome::kFailed;
  }
  DWORD written = 0;
  const bool ok = bytes.empty() || (WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                                    written == bytes.size());
  CloseHandle(file);
  if (!ok) DeleteFileA(path.c_str());
  return ok ? WriteOutcome::kWritten : WriteOutcome::kFailed;
}

struct ReleaseResult {
  int written = 0;
  int unreadable = 0;  // entries whose offset or size do not fit the package
  int too_large = 0;   // entries whose data does not fit into memory
  int failed = 0;      // files that could not be written
};

ReleaseResult ReleaseAll(SlideState& s, const std::string& folder) {
  const bool ends_in_separator = EndsInPathSeparator(folder.c_str());
  ReleaseResult result;
  int k = 1;
  std::vector<uint8_t> data;
  for (int i = 0; i < s.Count(); ++i) {
    PictureEntry entry;
    PackageError read = ReadPictureEntry(s.source.File(), s.source.Package(), i, &entry);
    if (read == PackageError::kNone) read = ReadPictureData(s.source.File(), s.source.Package(), entry, &data);
    if (read != PackageError::kNone) {
      ++(read == PackageError::kNoMemory ? result.too_large : result.unreadable);
      continue;
    }
    for (;;) {
      k = NextFreeExportNumber(folder, ends_in_separator, k, Exists);
      std::string path;
      if (k == 0 || !JoinExportPath(folder, ends_in_separator, ExportFileName(k), &path)) {
        ++result.failed;
        return result;  // no name left: the path is too long for any number
      }
      // Created as new: a file that appeared since the test above is never overwritten.
      const WriteOutcome outcome = WriteNewFile(path, data);
      ++k;
      if (outcome == WriteOutcome::kNameTaken) continue;
      if (outcome == WriteOutcome::kWritten) ++result.written;
      else ++result.failed;
      break;
    }
  }
  return result;
}

std::string DescribeRelease(const ReleaseResult& r, const std::string& folder) {
  std::string text = std::to_string(r.written) + (r.written == 1 ? " picture" : " pictures") + " written to " + folder;
  // One line for each kind of entry left out, through one number conversion.
  const struct {
    int count;
    const char* what;
  } left_out[] = {
      {r.unreadable, " damaged entries skipped"},
      {r.too_large, " pictures too large for the memory available skipped"},
      {r.failed, " files could not be written"},
  };
  for (const auto& line : left_out)
    if (line.count) text += "\r\n" + std::to_string(line.count) + line.what;
  return text;
}

// Reads the folder, makes sure it exists and writes the pictures; false when nothing could
// be written there (the dialog stays open).
bool ReleaseInto(HWND dialog, SlideState& s) {
  char typed[1024] = {};
  const int n = GetDlgItemTextA(dialog, IDC_RELEASE_FOLDER, typed, sizeof typed);
  if (n > kMaxTypedFolder) {
    MessageBoxA(dialog, "The folder path is too long.", kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  std::string folder = typed;
  if (folder.empty()) {
    char current[MAX_PATH] = {};
    const DWORD len = GetCurrentDirectoryA(MAX_PATH, current);
    if (len == 0 || len >= MAX_PATH) return false;
    folder = current;
  }
  if (!MakeFolder(folder)) {
    const std::string text = "The folder " + folder + " cannot be created.";
    MessageBoxA(dialog, text.c_str(), kCaption, MB_OK | MB_ICONERROR);
    return false;
  }
  const ReleaseResult result = ReleaseAll(s, folder);
  // The chosen folder stays the current one: the next Release All with an empty field and
  // the other file dialogs start there.
  SetCurrentDirectoryA(folder.c_str());
  const std::string text = DescribeRelease(result, folder);
  MessageBoxA(dialog, text.c_str(), kCaption,
              MB_OK | (result.unreadable || result.too_large || result.failed ? MB_ICONWARNING : MB_ICONINFORMATION));
  return true;
}

INT_PTR ReleaseAllPictures(HWND dialog, UINT message, WPARAM wparam, LPARAM, void* data) {
  auto* host = static_cast<const DialogHost*>(data);
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wparam)) {
    case IDC_RELEASE_BROWSE: {
      std::string chosen;
      // Owned by this dialog, so that it cannot be confirmed while the picker is open.
      if (SelectFolder(dialog, "Select Directory", "", "", &chosen, true)) {
        if (!EndsInPathSeparator(chosen.c_str())) chosen += '\\';
        SetDlgItemTextA(dialog, IDC_RELEASE_FOLDER, chosen.c_str());
      }
      break;
    }
    case IDOK:
      if (ReleaseInto(dialog, *host->slides)) EndDialog(dialog, 1);
      break;
    case IDCANCEL:
      EndDialog(dialog, 1);
      break;
  }
  return FALSE;
}

}  // namespace

void ShowReleaseAllDialog(const DialogHost& host) {
  DialogHost copy = host;
  const DialogFrame frame{host.skin, "Release file  "};
  RunFramedDialog(host.instance, IDD_RELEASE_ALL, host.picture, frame, ReleaseAllPictures, &copy);
}

}  // namespace px
