/*
 * Takes n bits from the reservoir; a read over 24 bits is split into n − 16 high bits followed by
 * 16 low bits.
 */
#include "audio/bit_reservoir.h"

namespace px {

uint32_t BitReservoir::ReservoirReadBits(int n) {
  if (n <= 0) return 0;
  if (n > 24) {
    const uint32_t high = ReservoirReadBits(n - 16);
    const uint32_t low = ReservoirReadBits(16);
    return (high << 16) | low;
  }
  const uint32_t value = PeekBits(n);
  bits_read_ += n;
  return value;
}

}  // namespace px
