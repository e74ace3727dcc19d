/*
 * Installs files as a transaction. Begin, Write and End, called once per file, write each file's
 * bytes into a new temporary file in its final folder, and every file written and folder made is
 * recorded. PlaceAll moves any existing file aside under another temporary name and moves the new
 * file into place. Commit deletes the moved-aside copies. RollBack, which the destructor also runs
 * unless something committed, deletes what was written, newest first, restores moved-aside copies
 * and removes the folders made. Write and End act on the file the last Begin recorded, so they
 * must follow it.
 */
#include "installer/setup/install_transaction.h"

#include <utility>

#include "common/path_names.h"
#include "installer/core/destination.h"
#include "win/reparse_points.h"
#include "win/system_code_page.h"
#include "win/system_message.h"

namespace px {
namespace {

constexpr char kTemporaryPrefix[] = "~px";

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder a file lies in, without its final separator.
std::string FolderOf(const std::string& path) {
  return WithoutTrailingSeparators(FolderOfPath(path, SystemLeadBytes()), SystemLeadBytes());
}

// A new empty file with a name no other file in `folder` has.
bool MakeTemporaryFile(const std::string& folder, std::string* path) {
  char name[MAX_PATH + 16] = "";
  if (!GetTempFileNameA(folder.c_str(), kTemporaryPrefix, 0, name)) return false;
  *path = name;
  return true;
}

// Attributes are cleared first because DeleteFileA refuses a read-only file. A file that is
// already gone counts as deleted.
bool DeleteAnyFile(const std::string& path) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  return DeleteFileA(path.c_str()) || !Exists(path);
}

bool Fail(std::string* error, const std::string& what, DWORD code) {
  *error = what + ": " + SystemMessage(code);
  return false;
}

}  // namespace

// *made is true only when this call created the folder. If creation fails but the folder exists
// afterwards, for example because something else made it meanwhile, it counts as present but not
// made.
bool EnsureFolder(const std::string& path, bool* made, std::string* error) {
  *made = false;
  if (IsFolder(path)) return true;
  if (CreateDirectoryA(path.c_str(), nullptr)) return *made = true;
  const DWORD code = GetLastError();
  return IsFolder(path) || Fail(error, "The folder " + path + " cannot be created", code);
}

InstallTransaction::InstallTransaction(std::string destination) : destination_(std::move(destination)) {}

InstallTransaction::~InstallTransaction() {
  if (!committed_) RollBack();
}

// Only folders this transaction created are listed, so a rollback never removes a folder that was
// there before.
bool InstallTransaction::MakeFolder(const std::string& path, std::string* error) {
  bool made = false;
  if (!EnsureFolder(path, &made, error)) return false;
  if (made) made_folders_.push_back(path);
  return true;
}

// Makes each level InstallFolderLevels returns, in that order, and stops at the first failure.
// Levels made before then are already recorded for rollback.
bool InstallTransaction::CreateInstallFolder(std::string* error) {
  for (const std::string& level : InstallFolderLevels(destination_, SystemLeadBytes()))
    if (!MakeFolder(level, error)) return false;
  return true;
}

bool InstallTransaction::Begin(const ArchiveEntry& entry, std::string* error) {
  const std::string relative = PayloadRelativePath(entry);
  // A non-empty result names, after destination_, a link found on the way to the entry. The entry
  // is then refused before any folder or file is made for it.
  const std::string link = FirstReparsePoint(destination_, relative, true);
  if (!link.empty()) {
    *error = "The entry " + relative + " would be written through " + destination_ + link +
             ", a link to another place (a junction or symbolic link). Setup writes nothing through links.";
    return false;
  }
  // Each level of the sub-folder in turn; the names were checked as the system's code page
  // reads them, so they are split the same way.
  for (size_t end = entry.sub_folder.empty() ? std::string::npos : 0; end != std::string::npos;) {
    // For sub_folder "a\b", the first pass makes destination_ + "a" and the second makes "a\b",
    // and the loop ends when NextSeparator finds none. An empty sub_folder makes no folder.
    end = NextSeparator(entry.sub_folder, end ? end + 1 : 0, SystemLeadBytes());
    if (!MakeFolder(destination_ + entry.sub_folder.substr(0, end), error)) return false;
  }
  WrittenFile file;
  file.path = destination_ + relative;
  if (IsFolder(file.path)) {
    *error = "The file " + file.path + " cannot be written: a folder of that name is in its place.";
    return false;
  }
  // The temporary file lies in the same folder as the final path, so PlaceAll's MoveFileExA,
  // without MOVEFILE_COPY_ALLOWED, is a rename within one volume.
  if (!MakeTemporaryFile(FolderOf(file.path), &file.temporary))
    return Fail(error, "The file " + file.path + " cannot be written", GetLastError());
  // The file is recorded before it is opened, so a rollback deletes the temporary file even if the
  // open below fails.
  files_.push_back(file);
  // TRUNCATE_EXISTING opens the empty file GetTempFileNameA just created. A share mode of 0 keeps
  // others from opening it while it is written.
  open_ = CreateFileA(file.temporary.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
  if (open_ == INVALID_HANDLE_VALUE) return Fail(error, "The file " + file.path + " cannot be written", GetLastError());
  return true;
}

bool InstallTransaction::Write(const uint8_t* bytes, size_t n, std::string* error) {
  DWORD written = 0;
  // A write that reports fewer bytes than n counts as a failure.
  if (::WriteFile(open_, bytes, DWORD(n), &written, nullptr) && written == n) return true;
  const DWORD code = GetLastError();
  return Fail(error, "The file " + files_.back().path + " cannot be written", code);
}

bool InstallTransaction::End(std::string* error) {
  // open_ is cleared before closing, so CloseOpenFile never closes this handle a second time, even
  // when CloseHandle fails.
  const HANDLE file = std::exchange(open_, INVALID_HANDLE_VALUE);
  if (CloseHandle(file)) return true;
  return Fail(error, "The file " + files_.back().path + " cannot be written", GetLastError());
}

void InstallTransaction::CloseOpenFile() {
  if (open_ != INVALID_HANDLE_VALUE) CloseHandle(std::exchange(open_, INVALID_HANDLE_VALUE));
}

// Files are placed in the order they were written. On failure, earlier files are already placed
// and later ones still have temporary names, and RollBack tells them apart through placed and
// kept.
bool InstallTransaction::PlaceAll(std::string* error) {
  for (WrittenFile& file : files_) {
    if (Exists(file.path)) {
      // A fresh empty temporary file reserves a name, and MOVEFILE_REPLACE_EXISTING then moves the
      // old file over it.
      if (!MakeTemporaryFile(FolderOf(file.path), &file.kept))
        return Fail(error, "The file " + file.path + " cannot be replaced", GetLastError());
      if (!MoveFileExA(file.path.c_str(), file.kept.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD code = GetLastError();
        // The reserved name is deleted and kept is cleared, so a rollback does not try to restore
        // a copy that was never made.
        DeleteAnyFile(file.kept);
        file.kept.clear();
        return Fail(error, "The file " + file.path + " is in use or cannot be replaced", code);
      }
    }
    if (!MoveFileExA(file.temporary.c_str(), file.path.c_str(), 0))
      return Fail(error, "The file " + file.path + " cannot be put in place", GetLastError());
    file.placed = true;
  }
  return true;
}

void InstallTransaction::Commit(std::vector<std::string>* failures) {
  // committed_ is set first, so the destructor leaves placed files alone even when some copies
  // cannot be deleted.
  committed_ = true;
  for (const WrittenFile& file : files_)
    if (!file.kept.empty() && !DeleteAnyFile(file.kept))
      failures->push_back("The replaced copy of " + file.path + " is left as " + file.kept + ".");
}

std::vector<std::string> InstallTransaction::RollBack() {
  // Set first so the destructor does not run the rollback a second time.
  committed_ = true;
  CloseOpenFile();
  std::vector<std::string> left;
  // Newest first: a placed file is deleted at its final path and an unplaced one at its temporary
  // name. Only after that deletion succeeds is the kept copy moved back; otherwise the kept copy
  // is reported as left too, not moved over the file.
  for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
    const std::string& made = file->placed ? file->path : file->temporary;
    if (!DeleteAnyFile(made)) {
      left.push_back(made);
      if (!file->kept.empty()) left.push_back(file->kept);
    } else if (!file->kept.empty() && !MoveFileExA(file->kept.c_str(), file->path.c_str(), 0)) {
      left.push_back(file->kept);
    }
  }
  files_.clear();
  // Folders are removed in the reverse of the order they were made, so inner ones go before their
  // parents. A folder that still holds something survives RemoveDirectoryA and is reported as
  // left.
  for (auto folder = made_folders_.rbegin(); folder != made_folders_.rend(); ++folder)
    if (!RemoveDirectoryA(folder->c_str()) && Exists(*folder)) left.push_back(*folder);
  made_folders_.clear();
  return left;
}

}  // namespace px
