// The Layer III main-data reservoir: a 4096-byte ring that frames append their main data to
// and the granule decoding reads bits from. Positions count bits since creation; the ring
// index is the byte position modulo 4096, so no read or rewind can leave the ring.
#pragma once

#include <cstdint>

namespace px {

class BitReservoir {
 public:
  static constexpr int kSize = 4096;

  void ReservoirPutByte(uint8_t byte) {
    ring_[write_index_] = byte;
    write_index_ = (write_index_ + 1) & (kSize - 1);
  }
  uint32_t ReservoirReadBit() { return ReservoirReadBits(1); }
  // n from 0 to 32; reads past 24 bits are taken in two steps.
  uint32_t ReservoirReadBits(int n);
  void ReservoirRewindBits(int n) { bits_read_ -= n; }
  void ReservoirRewindBytes(int n) { bits_read_ -= 8 * n; }

  // Bits taken since creation, lowered by every rewind.
  int32_t BitsRead() const { return bits_read_; }
  // Moves the read position forward or back to the given bit count.
  void SeekToBit(int32_t position) { bits_read_ = position; }

  // The next n bits (n <= 24) without taking them.
  uint32_t PeekBits(int n) const {
    const uint32_t pos = static_cast<uint32_t>(bits_read_);
    const uint32_t byte = pos >> 3;
    const uint32_t word = (uint32_t{ring_[byte & (kSize - 1)]} << 24) |
                          (uint32_t{ring_[(byte + 1) & (kSize - 1)]} << 16) |
                          (uint32_t{ring_[(byte + 2) & (kSize - 1)]} << 8) |
                          uint32_t{ring_[(byte + 3) & (kSize - 1)]};
    return n == 0 ? 0 : (word << (pos & 7)) >> (32 - n);
  }
  void SkipBits(int n) { bits_read_ += n; }

 private:
  uint8_t ring_[kSize] = {};
  int write_index_ = 0;
  int32_t bits_read_ = 0;
};

}  // namespace px
