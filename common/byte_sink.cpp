/*
 * Gives two ByteSink implementations. MemoryByteSink appends to a vector. ReplacingFile writes
 * into a new temporary file beside the target and, on Commit, moves it onto the target.
 * ReplacingFile tracks its own position and a sticky failed flag, and WriteAt can only overwrite
 * bytes already written. Every failure path removes the temporary file: Commit on error, and
 * Abandon otherwise (also called by Open and the destructor). The call order is Open, writes, then
 * Commit. ReplaceWholeFile chains these calls for a single buffer.
 */
#include "common/byte_sink.h"

#include <cstring>

#include "common/file_seek.h"
#include "common/path_names.h"
#include "common/platform/file_replace.h"

namespace px {

bool MemoryByteSink::Write(const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + n);
  return true;
}

bool MemoryByteSink::WriteAt(uint64_t offset, const void* data, size_t n) {
  // Only bytes already written can be overwritten. The check is ordered so that offset + n cannot
  // overflow.
  if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
  if (n) std::memcpy(bytes_.data() + offset, data, n);
  return true;
}

bool FileExists(const std::string& path) {
  // A file that exists but cannot be opened for reading also counts as missing.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool ReplacingFile::Open(const std::string& target, const LeadByteTable& lead, std::string* error) {
  // Any temporary file from an earlier Open is closed and removed first.
  Abandon();
  target_ = target;
  const auto too_long = [&] {
    if (error) *error = "The path \"" + target + "\" is too long: choose a shorter one.";
    return false;
  };
  if (target.size() > kMaxPathLength) return too_long();
  // Refused up front, before a long build is written for nothing.
  const TargetKind kind = KindOfTarget(target);
  if (kind == TargetKind::kFolder || kind == TargetKind::kReadOnlyFile) {
    if (error)
      *error = "Cannot replace \"" + target + "\": " +
               (kind == TargetKind::kFolder ? "it is a folder." : "the file is read-only.");
    return false;
  }
  const auto cannot_create = [&] {
    if (error) *error = "Cannot create a file in the folder of \"" + target + "\".";
    return false;
  };
  const std::string folder = FolderOfPath(target, lead);
  bool refused = false;
  // Names are tried from ~px0 upward. A taken name moves on, a refused name is remembered, and any
  // other failure stops at once.
  for (int n = 0; n < kTemporaryNames; ++n) {
    const std::string candidate = folder + "~px" + std::to_string(n);
    // The folder plus a longer number can pass the limit even when the target does not.
    if (candidate.size() > kMaxPathLength) return too_long();
    switch (CreateNewFile(candidate, &file_)) {
      case CreateResult::kCreated:
        temporary_ = candidate;
        position_ = 0;
        failed_ = false;
        return true;
      case CreateResult::kNameTaken: break;
      case CreateResult::kNameRefused: refused = true; break;
      case CreateResult::kFailed: return cannot_create();
    }
  }
  // Names refused for a reason the system did not tell need not all have been taken.
  if (refused) return cannot_create();
  if (error)
    *error = "Cannot create a temporary file in the folder of \"" + target + "\": the names ~px0 to ~px" +
             std::to_string(kTemporaryNames - 1) + " are all taken.";
  return false;
}

bool ReplacingFile::Write(const void* data, size_t n) {
  if (!file_ || failed_) return false;
  if (n && std::fwrite(data, 1, n, file_) != n) {
    failed_ = true;
    return false;
  }
  position_ += n;
  return true;
}

bool ReplacingFile::WriteAt(uint64_t offset, const void* data, size_t n) {
  if (!file_ || failed_) return false;
  // As in memory, only the written range may be overwritten.
  if (offset > position_ || n > position_ - offset) return false;
  // The file seeks back to position_ so the next Write appends. Any failed step makes every later
  // write fail.
  if (!SeekFile(file_, offset) || (n && std::fwrite(data, 1, n, file_) != n) || !SeekFile(file_, position_)) {
    failed_ = true;
    return false;
  }
  return true;
}

bool ReplacingFile::Commit(std::string* error) {
  if (!file_) {
    if (error) *error = "The file was not opened.";
    return false;
  }
  // The flush is skipped after a failed write, but the file is always closed.
  const bool written = !failed_ && std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed) {
    std::remove(temporary_.c_str());
    temporary_.clear();
    if (error) *error = "Cannot write \"" + target_ + "\": the disk may be full.";
    return false;
  }
  // The target is replaced only after the temporary file was fully written and closed.
  const ReplaceResult replaced = MoveOntoTarget(temporary_, target_);
  if (replaced != ReplaceResult::kReplaced) {
    std::remove(temporary_.c_str());
    temporary_.clear();
    if (error) {
      switch (replaced) {
        case ReplaceResult::kReadOnly: *error = "Cannot replace \"" + target_ + "\": the file is read-only."; break;
        case ReplaceResult::kInUse:
          *error = "Cannot replace \"" + target_ + "\": the file is in use (a program started from it may still run).";
          break;
        default: *error = "Cannot write \"" + target_ + "\"."; break;
      }
    }
    return false;
  }
  temporary_.clear();
  return true;
}

bool ReplaceWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, const LeadByteTable& lead,
                      std::string* error) {
  ReplacingFile file;
  // Each step runs only if the previous one succeeded. After a failed Write, the destructor's
  // Abandon removes the temporary file.
  return file.Open(path, lead, error) && file.Write(bytes) && file.Commit(error);
}

// Calling it again does nothing, since both the handle and the name are cleared.
void ReplacingFile::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    std::remove(temporary_.c_str());
    temporary_.clear();
  }
}

}  // namespace px
