// CRC-16 of protected MPEG audio frames (polynomial 0x8005, preset 0xFFFF, no final inversion).
#pragma once

#include <cstdint>

namespace px {

class Crc16 {
 public:
  // Feeds the n lowest bits of value, most significant first.
  void CrcAddBits(uint32_t value, int n);
  // Returns the register and presets it again for the next frame.
  uint16_t CrcTakeChecksum();

 private:
  uint16_t register_ = 0xFFFF;
};

}  // namespace px
