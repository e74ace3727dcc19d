// Random-access reading of a file or of bytes in memory. Reads are positional and
// checked: a read that would leave the source fails instead of returning short data.
// FileByteSource serialises its reads, so two threads may share one open file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/threading.h"

namespace px {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads exactly n bytes at offset; false (and nothing promised in dst) if they are not all there.
  virtual bool ReadAt(uint64_t offset, void* dst, size_t n) = 0;

  bool Contains(uint64_t offset, uint64_t n) const { return offset <= Size() && n <= Size() - offset; }
  bool ReadVector(uint64_t offset, size_t n, std::vector<uint8_t>* out);
};

class MemoryByteSource : public ByteSource {
 public:
  explicit MemoryByteSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override;

 private:
  std::vector<uint8_t> bytes_;
};

class FileByteSource : public ByteSource {
 public:
  FileByteSource() = default;
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  // Path in the system's 8-bit code page (as the programs receive it).
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  uint64_t Size() const override { return size_; }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override;

 private:
  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
  Mutex mutex_;
};

// Reads a block whose size a file gives, exactly n bytes at offset, as a whole: kNoMemory
// (and *out empty) when it does not fit into memory, kOutside when it is not all there. The
// source is read a megabyte at a time, so that a large block gives other readers of a shared
// file their turn, and a source that stops delivering ends the read at the next stretch.
enum class BlockRead { kRead, kOutside, kNoMemory };
BlockRead ReadBlock(ByteSource& file, uint64_t offset, uint64_t n, std::vector<uint8_t>* out);

// False when the file cannot be opened or read, or its bytes do not fit in memory.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out);

// Reads a file that is small by nature (settings, texts, icons, skins) only when it is at
// most max_bytes long, so a huge or damaged one costs neither time nor memory.
enum class CappedRead { kRead, kCannotRead, kTooLarge };
CappedRead ReadFileUpTo(const std::string& path, uint64_t max_bytes, std::vector<uint8_t>* out);

// Text files the programs keep beside themselves are never larger than this.
constexpr uint64_t kMaxTextFileSize = 1024 * 1024;

// Writes a file whole, emptying an existing one first: for new files and for the players,
// which carry no more than this. ReplaceWholeFile (byte_sink.h) keeps an existing file
// whole when the write fails.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace px
