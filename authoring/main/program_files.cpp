/*
 * Prepares and reads the files kept in the program's own folder: locating that folder, creating
 * its data subfolders and plain one-colour JPEG pictures. It also holds thin Win32 wrappers for
 * listing folders, reading a file's first bytes, resolving full paths, and reading or replacing
 * text files. Both folder scans share one FindFirstFileA loop that skips the "." and ".." entries.
 */
#include "authoring/main/program_files.h"

#include <windows.h>

#include "common/byte_source.h"
#include "common/path_names.h"
#include "common/text_lines.h"
#include "imaging/jpeg_codec.h"
#include "win/module_path.h"

namespace px {

ProgramFiles LocateProgramFiles() { return ProgramFiles{OwnProgramFolder()}; }

void EnsureDataFolders(const ProgramFiles& files) {
  // CreateDirectoryA simply fails for a folder that already exists, and that result is not
  // checked.
  for (const char* name : {"Background", "Effect", "Icon", "Skins", "Temp"})
    CreateDirectoryA(files.Path(name).c_str(), nullptr);
}

bool EnsurePlainPicture(const std::string& path, unsigned char r, unsigned char g, unsigned char b) {
  if (FileExists(path)) return true;
  Bitmap24 picture(100, 100);
  picture.Fill(Rgb{b, g, r});
  std::vector<uint8_t> jpeg;
  std::string error;
  // Encodes at quality 90. The file is written only when encoding succeeds.
  return EncodeJpeg(picture, 90, &jpeg, &error) && WriteWholeFile(path, jpeg);
}

namespace {

template <typename Visit>
void ForEachEntry(const std::string& mask, Visit visit) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(mask.c_str(), &data);
  // A mask that matches nothing visits no entries.
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = data.cFileName;
    // Inside a do-while, continue jumps to the FindNextFileA condition, so the scan goes on past
    // these entries.
    if (name == "." || name == "..") continue;
    visit(name, data.dwFileAttributes);
  } while (FindNextFileA(find, &data));
  FindClose(find);
}

}  // namespace

std::vector<std::string> FindFiles(const std::string& mask) {
  std::vector<std::string> out;
  // The mask's folder part is prefixed to each name so that the results are full paths.
  const std::string folder = FolderOfPath(mask, SystemLeadBytes());
  ForEachEntry(mask, [&](const std::string& name, DWORD attributes) {
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) out.push_back(folder + name);
  });
  return out;
}

std::vector<FolderEntry> ListFolder(const std::string& folder) {
  std::vector<FolderEntry> out;
  ForEachEntry(WithTrailingBackslash(folder, SystemLeadBytes()) + "*.*", [&](const std::string& name, DWORD attributes) {
    // The classic attribute bits, and the reparse point bit of folder links and junctions:
    // a plain folder is exactly the folder bit.
    out.push_back(FolderEntry{name, uint32_t(attributes & (0x3F | FILE_ATTRIBUTE_REPARSE_POINT))});
  });
  return out;
}

bool ReadFileHead(const std::string& path, uint8_t* head, size_t* size) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD got = 0;
  // Reads at most three bytes; got is smaller for shorter files.
  BOOL ok = ReadFile(file, head, 3, &got, nullptr);
  CloseHandle(file);
  *size = got;
  return ok != FALSE;
}

std::string FullPathOf(const std::string& path) {
  char buffer[MAX_PATH * 2];
  const DWORD n = GetFullPathNameA(path.c_str(), DWORD(sizeof buffer), buffer, nullptr);
  // Falls back to the input path when the call fails (0) or needs a larger buffer (n >= buffer
  // size).
  return n > 0 && n < sizeof buffer ? std::string(buffer, n) : path;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>* lines) {
  std::vector<uint8_t> bytes;
  lines->clear();
  // An unreadable or oversized file gives false, with lines already emptied.
  if (ReadFileUpTo(path, kMaxTextFileSize, &bytes) != CappedRead::kRead) return false;
  *lines = SplitLines(std::string(bytes.begin(), bytes.end()));
  return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string* error) {
  return ReplaceWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()), SystemLeadBytes(), error);
}

}  // namespace px
