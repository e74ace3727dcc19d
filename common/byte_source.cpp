/*
 * Positional readers over a vector or a C stream, and whole-file helpers built on them. Each read
 * first passes Contains, so a request past the end fails before any copy or file access.
 * ReadFileUpTo opens a FileByteSource, checks its size against the cap and hands the whole file to
 * ReadBlock, which fills the vector through ReadAt.
 */
#include "common/byte_source.h"

#include <cstring>
#include <new>

#include "common/file_seek.h"

namespace px {
namespace {

int64_t Tell(std::FILE* f) {
#ifdef _WIN32
  return _ftelli64(f);
#else
  return ftello(f);
#endif
}

}  // namespace

// Checks the range before resizing, so a bad offset never allocates; zero bytes give an empty
// vector without calling ReadAt.
bool ByteSource::ReadVector(uint64_t offset, size_t n, std::vector<uint8_t>* out) {
  if (!Contains(offset, n)) return false;
  out->resize(n);
  return n == 0 || ReadAt(offset, out->data(), n);
}

bool MemoryByteSource::ReadAt(uint64_t offset, void* dst, size_t n) {
  if (!Contains(offset, n)) return false;
  if (n) std::memcpy(dst, bytes_.data() + offset, n);
  return true;
}

FileByteSource::~FileByteSource() {
  if (file_) std::fclose(file_);
}

// Reopening closes the old stream first. If the seek to the end or the tell fails, the source is
// left closed with size 0.
bool FileByteSource::Open(const std::string& path) {
  if (file_) std::fclose(file_);
  size_ = 0;
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return false;
  int64_t end = -1;
  if (std::fseek(file_, 0, SEEK_END) == 0) end = Tell(file_);
  if (end < 0) {
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  size_ = uint64_t(end);
  return true;
}

bool FileByteSource::ReadAt(uint64_t offset, void* dst, size_t n) {
  if (!file_ || !Contains(offset, n)) return false;
  // The lock spans both seek and read, so no other thread can move the shared stream position
  // between them.
  MutexLock lock(mutex_);
  if (!SeekFile(file_, offset)) return false;
  return std::fread(dst, 1, n, file_) == n;
}

// Example: 2.5 MB is read as stretches of 1, 1 and 0.5 MB, and the vector grows only by what has
// been read. A failed stretch, or bad_alloc from reserve or resize, ends in an empty vector with
// its memory released.
BlockRead ReadBlock(ByteSource& file, uint64_t offset, uint64_t n, std::vector<uint8_t>* out) {
  out->clear();
  if (!file.Contains(offset, n)) return BlockRead::kOutside;
  if (n > out->max_size()) return BlockRead::kNoMemory;
  constexpr size_t kStretch = size_t{1} << 20;
  const size_t size = size_t(n);
  BlockRead result = BlockRead::kOutside;
  try {
    out->reserve(size);
    size_t done = 0;
    for (size_t step; done < size; done += step) {
      step = size - done < kStretch ? size - done : kStretch;
      out->resize(done + step);
      if (!file.ReadAt(offset + done, out->data() + done, step)) break;
    }
    if (done == size) return BlockRead::kRead;
  } catch (const std::bad_alloc&) {
    result = BlockRead::kNoMemory;
  }
  std::vector<uint8_t>().swap(*out);
  return result;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out) {
  return ReadFileUpTo(path, SIZE_MAX / 2, out) == CappedRead::kRead;
}

CappedRead ReadFileUpTo(const std::string& path, uint64_t max_bytes, std::vector<uint8_t>* out) {
  out->clear();
  FileByteSource file;
  if (!file.Open(path)) return CappedRead::kCannotRead;
  if (file.Size() > max_bytes || file.Size() > SIZE_MAX / 2) return CappedRead::kTooLarge;
  switch (ReadBlock(file, 0, file.Size(), out)) {
    case BlockRead::kRead: return CappedRead::kRead;
    case BlockRead::kOutside: return CappedRead::kCannotRead;
    case BlockRead::kNoMemory: return CappedRead::kTooLarge;
  }
  return CappedRead::kCannotRead;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // An empty vector writes nothing but still empties the file; fclose runs and is checked even
  // when fwrite fell short.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

}  // namespace px
