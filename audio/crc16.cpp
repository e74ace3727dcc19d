/*
 * Bit-serial CRC-16: each input bit is compared with the register's top bit before the shift, and
 * a mismatch XORs in the polynomial.
 */
#include "audio/crc16.h"

namespace px {

void Crc16::CrcAddBits(uint32_t value, int n) {
  for (int i = n - 1; i >= 0; --i) {
    const bool bit = (value >> i) & 1;
    const bool top = (register_ & 0x8000) != 0;
    register_ = static_cast<uint16_t>(register_ << 1);
    if (top != bit) register_ ^= 0x8005;
  }
}

// Presetting on take lets the same object check frame after frame without a separate reset.
uint16_t Crc16::CrcTakeChecksum() {
  const uint16_t sum = register_;
  register_ = 0xFFFF;
  return sum;
}

}  // namespace px
