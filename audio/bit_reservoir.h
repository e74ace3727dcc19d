// The Layer III main-data reservoir: a 4096-byte ring that frames append their main data to
// and the granule decoding reads bits from. Positions count bits since creation; the ring
// index is the byte position modulo 4096, so no read or rewind can leave the ring.
#pragma once

#include <cstdint>
#include <cstring>

namespace px {

// A read position over the reservoir's ring with the next bits held in a 64-bit register.
// Hot loops copy one out of the reservoir so that position and bits stay in registers, and
// store the position back when done.
class BitCursor {
 public:
  // `bytes` must allow a four-byte load at every index masked by index_mask.
  BitCursor(const uint8_t* bytes, uint32_t index_mask, uint32_t position)
      : bytes_(bytes), mask_(index_mask), next_byte_(position >> 3), position_(position) {
    Refill();
    const int offset = static_cast<int>(position & 7);
    cache_ <<= offset;
    held_ -= offset;
  }
  // n from 1 to 32.
  uint32_t PeekBits(int n) {
    if (held_ < n) Refill();
    return static_cast<uint32_t>(cache_ >> (64 - n));
  }
  // After a peek of at least n bits.
  void Skip(int n) {
    cache_ <<= n;
    held_ -= n;
    position_ += static_cast<uint32_t>(n);
  }
  uint32_t ReadBits(int n) {
    const uint32_t value = PeekBits(n);
    Skip(n);
    return value;
  }
  uint32_t ReadBit() { return ReadBits(1); }
  int32_t Position() const { return static_cast<int32_t>(position_); }

 private:
  // Tops the register up with the next four bytes; held_ stays below 64.
  void Refill() {
    uint8_t b[4];
    std::memcpy(b, bytes_ + (next_byte_ & mask_), 4);
    const uint32_t word = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    cache_ |= uint64_t{word} << (32 - held_);
    held_ += 32;
    next_byte_ += 4;
  }

  const uint8_t* bytes_;
  uint32_t mask_;
  uint32_t next_byte_;
  uint32_t position_;
  uint64_t cache_ = 0;
  int held_ = 0;  // bits of cache_ from the top that are the stream's
};

class BitReservoir {
 public:
  static constexpr int kSize = 4096;

  void ReservoirPutByte(uint8_t byte) {
    ring_[write_index_] = byte;
    if (write_index_ < kMirror) ring_[kSize + write_index_] = byte;
    write_index_ = (write_index_ + 1) & (kSize - 1);
  }
  uint32_t ReservoirReadBit() { return ReservoirReadBits(1); }
  // n from 0 to 32; reads past 24 bits are taken in two steps.
  uint32_t ReservoirReadBits(int n) {
    if (n <= 0) return 0;
    if (n > 24) {
      const uint32_t high = ReservoirReadBits(n - 16);
      return (high << 16) | ReservoirReadBits(16);
    }
    const uint32_t value = PeekBits(n);
    bits_read_ += n;
    return value;
  }
  void ReservoirRewindBits(int n) { bits_read_ -= n; }
  void ReservoirRewindBytes(int n) { bits_read_ -= 8 * n; }

  // Bits taken since creation, lowered by every rewind.
  int32_t BitsRead() const { return bits_read_; }
  // Moves the read position forward or back to the given bit count.
  void SeekToBit(int32_t position) { bits_read_ = position; }

  // The next n bits (n <= 24) without taking them.
  uint32_t PeekBits(int n) const {
    if (n == 0) return 0;
    const uint32_t pos = static_cast<uint32_t>(bits_read_);
    uint8_t b[4];
    std::memcpy(b, ring_ + ((pos >> 3) & (kSize - 1)), 4);
    const uint32_t word = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    return (word << (pos & 7)) >> (32 - n);
  }
  void SkipBits(int n) { bits_read_ += n; }
  // A cursor at the read position; SeekToBit(cursor.Position()) takes what it read.
  BitCursor Cursor() const { return BitCursor(ring_, kSize - 1, static_cast<uint32_t>(bits_read_)); }

 private:
  // The ring's first bytes repeat after its end, so four bytes from any index read in one go.
  static constexpr int kMirror = 4;
  uint8_t ring_[kSize + kMirror] = {};
  int write_index_ = 0;
  int32_t bits_read_ = 0;
};

}  // namespace px
