#include <windows.h>

#include "common/platform/file_replace.h"

namespace px {

TargetKind KindOfTarget(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return TargetKind::kMissing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TargetKind::kFolder;
  return (attributes & FILE_ATTRIBUTE_READONLY) ? TargetKind::kReadOnlyFile : TargetKind::kFile;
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
