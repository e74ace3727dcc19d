/*
 * Replaces files on POSIX: creation uses open with O_EXCL so the name test and the creation are
 * one call, and the move is rename, after a write-permission check on the target. It never returns
 * kNameRefused or kInUse.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/platform/file_replace.h"

namespace px {

TargetKind KindOfTarget(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return TargetKind::kMissing;
  if (S_ISDIR(info.st_mode)) return TargetKind::kFolder;
  // Only the owner's write bit decides whether the file counts as read-only here.
  return (info.st_mode & S_IWUSR) ? TargetKind::kFile : TargetKind::kReadOnlyFile;
}

CreateResult CreateNewFile(const std::string& path, std::FILE** file) {
  *file = nullptr;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? CreateResult::kNameTaken : CreateResult::kFailed;
  *file = fdopen(fd, "wb");
  if (*file) return CreateResult::kCreated;
  close(fd);
  // The empty file this call just created is removed so its name is free again.
  std::remove(path.c_str());
  return CreateResult::kFailed;
}

ReplaceResult MoveOntoTarget(const std::string& from, const std::string& to) {
  // rename() would replace a read-only file here; refuse it as Windows does.
  if (KindOfTarget(to) == TargetKind::kReadOnlyFile) return ReplaceResult::kReadOnly;
  return std::rename(from.c_str(), to.c_str()) == 0 ? ReplaceResult::kReplaced : ReplaceResult::kFailed;
}

}  // namespace px
