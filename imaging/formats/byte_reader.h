// Cursor over a file held in memory. Every read is checked; the first read past the end
// marks the reader failed and later reads return zeros, so a reader checks ok() once
// after a group of fields instead of after each.
#pragma once

#include <cstddef>
#include <cstdint>

namespace px {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  size_t Pos() const { return pos_; }
  size_t Size() const { return size_; }
  // Nothing remains once a read has failed, so that a size check against it refuses.
  size_t Remaining() const { return ok_ ? size_ - pos_ : 0; }
  const uint8_t* Data() const { return data_; }

  bool Seek(uint64_t pos) {
    if (!ok_ || pos > size_) return ok_ = false;
    pos_ = size_t(pos);
    return true;
  }
  bool Skip(uint64_t n) { return Seek(uint64_t(pos_) + n); }

  // n bytes at the cursor, or nullptr (and failed) when they are not all there.
  const uint8_t* Take(uint64_t n) {
    if (!ok_ || n > Remaining()) {
      ok_ = false;
      return nullptr;
    }
    const uint8_t* p = data_ + pos_;
    pos_ += size_t(n);
    return p;
  }

  uint8_t U8() {
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
  }
  uint16_t U16le() {
    const uint8_t* p = Take(2);
    return p ? uint16_t(p[0] | p[1] << 8) : 0;
  }
  uint16_t U16be() {
    const uint8_t* p = Take(2);
    return p ? uint16_t(p[0] << 8 | p[1]) : 0;
  }
  uint32_t U32le() {
    const uint8_t* p = Take(4);
    return p ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24 : 0;
  }
  uint32_t U32be() {
    const uint8_t* p = Take(4);
    return p ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]) : 0;
  }
  int16_t I16be() { return int16_t(U16be()); }
  int32_t I32le() { return int32_t(U32le()); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace px
