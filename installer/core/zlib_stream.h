// The payload's compressed streams: a uint32 inflated size, then one zlib stream. A stream
// is inflated piece by piece as its bytes are needed, so that no archive is ever held whole
// in memory.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"

namespace px {

// Largest inflated archive a setup file may declare: enough for any archive of the system.
constexpr uint32_t kMaxInflatedArchive = 256u << 20;

// Size field and zlib stream (default compression, header 78 9C) of `data`.
std::vector<uint8_t> DeflatePayloadStream(const std::vector<uint8_t>& data);

// Reads the size field of the stream in [start, start + size) of `source`: false with *error
// when it is not there or declares more than an archive may hold.
bool ReadDeclaredSize(ByteSource* source, uint64_t start, uint64_t size, uint32_t* declared, std::string* error);

// One stream being inflated. The stream must inflate to exactly the declared size and end
// exactly at the end of its bytes; anything else (a short, long, truncated or corrupt
// stream) fails a call with *error saying what is wrong.
class PayloadInflater {
 public:
  PayloadInflater() = default;
  ~PayloadInflater();
  PayloadInflater(const PayloadInflater&) = delete;
  PayloadInflater& operator=(const PayloadInflater&) = delete;

  bool Open(ByteSource* source, uint64_t start, uint64_t size, std::string* error);
  uint32_t Declared() const { return declared_; }
  uint64_t Remaining() const { return declared_ - produced_; }
  // Exactly n more inflated bytes (n <= Remaining()).
  bool Read(uint8_t* out, size_t n, std::string* error);
  bool Skip(uint64_t n, std::string* error);
  // After every declared byte has been read: the stream must end here, with no bytes after it.
  bool Finish(std::string* error);

 private:
  bool Inflate(uint8_t* out, size_t n, size_t* produced, std::string* error);

  ByteSource* source_ = nullptr;
  uint64_t next_ = 0, end_ = 0;  // the compressed bytes not yet handed to zlib
  uint32_t declared_ = 0;
  uint64_t produced_ = 0;
  std::vector<uint8_t> input_;
  z_stream z_{};
  bool started_ = false, ended_ = false;
};

}  // namespace px
