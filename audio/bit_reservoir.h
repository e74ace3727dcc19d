// The Layer III main-data reservoir: a 4096-byte ring that frames append their main data to
// and the granule decoding reads bits from. Positions count bits since creation; the ring
// index is the byte position modulo 4096, so no read or rewind can leave the ring.
#pragma once

#include <cstdint>
#include <cstring>

namespace px {

// A read position over a byte array whose four bytes from any index (masked by index_mask)
// can be loaded at once. Hot loops copy one out of the reservoir so that the position stays
// in a register, and store it back when done.
class BitCursor {
 public:
  BitCursor(const uint8_t* bytes, uint32_t index_mask, uint32_t position)
      : bytes_(bytes), mask_(index_mask), position_(position) {}
  // The next bits, first bit highest; at least the top 25 are the stream's.
  uint32_t PeekWord() const {
    uint8_t b[4];
    std::memcpy(b, bytes_ + ((position_ >> 3) & mask_), 4);
    const uint32_t word = (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
    return word << (position_ & 7);
  }
  // n from 1 to 25.
  uint32_t PeekBits(int n) const { return PeekWord() >> (32 - n); }
  uint32_t ReadBits(int n) {
    const uint32_t value = PeekBits(n);
    position_ += static_cast<uint32_t>(n);
    return value;
  }
  uint32_t ReadBit() { return ReadBits(1); }
  void Skip(int n) { position_ += static_cast<uint32_t>(n); }
  int32_t Position() const { return static_cast<int32_t>(position_); }

 private:
  const uint8_t* bytes_;
  uint32_t mask_;
  uint32_t position_;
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
  uint32_t PeekBits(int n) const { return n == 0 ? 0 : Cursor().PeekBits(n); }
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
