// Where written bytes go: a growing buffer in memory, or a file that replaces its target
// only when the whole of it has been written (ReplacingFile). Writers append; a record
// whose values are known only later (a table in front of the data it describes) is
// written over the room kept for it with WriteAt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/text_limits.h"  // LeadByteTable

namespace px {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Appends n bytes; false when they could not all be written.
  virtual bool Write(const void* data, size_t n) = 0;
  // Overwrites n bytes that were written before, at offset from the start.
  virtual bool WriteAt(uint64_t offset, const void* data, size_t n) = 0;
  // The number of bytes written so far (the offset of the next Write).
  virtual uint64_t Position() const = 0;

  bool Write(const std::vector<uint8_t>& bytes) { return Write(bytes.data(), bytes.size()); }
};

class MemoryByteSink : public ByteSink {
 public:
  using ByteSink::Write;
  bool Write(const void* data, size_t n) override;
  bool WriteAt(uint64_t offset, const void* data, size_t n) override;
  uint64_t Position() const override { return bytes_.size(); }

  std::vector<uint8_t>& Bytes() { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Writes a new version of a file into a temporary file beside it (same folder, so the
// final step is a rename). The target is replaced only by Commit, in one step; a
// ReplacingFile that is destroyed or abandoned before that removes its temporary file and
// leaves any older target exactly as it was. A read-only target is refused. Paths are in
// the system's 8-bit code page (`lead` gives its lead bytes, see path_names.h) and at most
// kMaxPathLength characters long.
//
// The temporary file is named "~px" and a number, the first of ~px0 to ~px999 in the
// target's folder that nothing holds; the writer creates it in the same step as it finds
// the name free, so two writers in one folder never share one, and a file that another
// writer holds is never truncated. The name is no longer than the shortest target name,
// so that a target path the system accepts has a temporary path it accepts too.
constexpr size_t kMaxPathLength = 259;
constexpr int kTemporaryNames = 1000;

class ReplacingFile : public ByteSink {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() override { Abandon(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file for target. On failure (a folder where every temporary
  // name is taken among them) *error says why.
  bool Open(const std::string& target, const LeadByteTable& lead, std::string* error);
  bool IsOpen() const { return file_ != nullptr; }

  using ByteSink::Write;
  bool Write(const void* data, size_t n) override;
  bool WriteAt(uint64_t offset, const void* data, size_t n) override;
  uint64_t Position() const override { return position_; }
  // True once any write has failed; every later write fails too.
  bool Failed() const { return failed_; }

  // Closes the temporary file and puts it in the target's place. When it fails, the
  // temporary file is removed and the old target (if any) is still there.
  bool Commit(std::string* error);
  // Closes and removes the temporary file.
  void Abandon();

  const std::string& TemporaryPath() const { return temporary_; }

 private:
  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temporary_;
  uint64_t position_ = 0;
  bool failed_ = false;
};

// Writes a file whole through a ReplacingFile: on failure (a read-only file, a full disk) an
// existing file keeps every byte, and *error, when given, says why.
bool ReplaceWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, const LeadByteTable& lead,
                      std::string* error = nullptr);

bool FileExists(const std::string& path);

}  // namespace px
