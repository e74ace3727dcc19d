#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "common/platform/file_replace.h"

namespace px {

TargetKind KindOfTarget(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return TargetKind::kMissing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TargetKind::kFolder;
  return (attributes & FILE_ATTRIBUTE_READONLY) ? TargetKind::kReadOnlyFile : TargetKind::kFile;
}

CreateResult CreateNewFile(const std::string& path, std::FILE** file) {
  *file = nullptr;
  // The runtime's exclusive create is the system's CREATE_NEW; its descriptor gives the FILE.
  const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    const int reason = errno;
    if (reason == EEXIST) return CreateResult::kNameTaken;
    // A folder of that name refuses access instead of saying that it exists, and so does a
    // file that is being deleted while another program holds it, whose attributes cannot be
    // read either. Only a name known to be free puts the refusal on the folder.
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return CreateResult::kNameTaken;
    const DWORD lookup = GetLastError();
    const bool name_free = lookup == ERROR_FILE_NOT_FOUND || lookup == ERROR_PATH_NOT_FOUND;
    return reason == EACCES && !name_free ? CreateResult::kNameRefused : CreateResult::kFailed;
  }
  *file = _fdopen(fd, "wb");
  if (*file) return CreateResult::kCreated;
  _close(fd);
  DeleteFileA(path.c_str());
  return CreateResult::kFailed;
}

ReplaceResult MoveOntoTarget(const std::string& from, const std::string& to) {
  if (KindOfTarget(to) == TargetKind::kReadOnlyFile) return ReplaceResult::kReadOnly;
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return ReplaceResult::kReplaced;
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return ReplaceResult::kInUse;
    default: return ReplaceResult::kFailed;
  }
}

}  // namespace px
