#include <gtest/gtest.h>

#include "audio/bit_reservoir.h"
#include "audio/crc16.h"

namespace px {
namespace {

TEST(Crc16, MatchesTheStandardCheckValue) {
  // Polynomial 0x8005, preset 0xFFFF, no reflection, no final inversion: "123456789" gives
  // 0xAEE7.
  Crc16 crc;
  for (const char* p = "123456789"; *p; ++p) crc.CrcAddBits(static_cast<uint8_t>(*p), 8);
  EXPECT_EQ(crc.CrcTakeChecksum(), 0xAEE7);
  // Taking the checksum presets the register again; bit-wise feeding equals byte-wise.
  for (const char* p = "123456789"; *p; ++p)
    for (int bit = 7; bit >= 0; --bit) crc.CrcAddBits((static_cast<uint8_t>(*p) >> bit) & 1, 1);
  EXPECT_EQ(crc.CrcTakeChecksum(), 0xAEE7);
  EXPECT_EQ(crc.CrcTakeChecksum(), 0xFFFF);
}

TEST(BitReservoir, ReadsAcrossBytesAndRewinds) {
  BitReservoir r;
  for (uint8_t b : {0xB4, 0x5C, 0xFF, 0x01}) r.ReservoirPutByte(b);
  EXPECT_EQ(r.ReservoirReadBit(), 1u);
  EXPECT_EQ(r.ReservoirReadBits(0), 0u);
  EXPECT_EQ(r.ReservoirReadBits(7), 0x34u);
  EXPECT_EQ(r.BitsRead(), 8);
  // Rewinding 8 bits right after a byte was read to its end returns to its first bit.
  r.ReservoirRewindBits(8);
  EXPECT_EQ(r.ReservoirReadBits(12), 0xB45u);
  EXPECT_EQ(r.ReservoirReadBits(20), 0xCFF01u);
  EXPECT_EQ(r.BitsRead(), 32);
  r.ReservoirRewindBytes(4);
  EXPECT_EQ(r.ReservoirReadBits(32), 0xB45CFF01u);
}

TEST(BitReservoir, RingWrapsAndRewindingAWholeRingKeepsThePlace) {
  BitReservoir r;
  for (int i = 0; i < BitReservoir::kSize + 3; ++i) r.ReservoirPutByte(static_cast<uint8_t>(i * 7));
  // Bytes 0 to 2 were overwritten by bytes 4096 to 4098.
  EXPECT_EQ(r.ReservoirReadBits(8), static_cast<uint8_t>(BitReservoir::kSize * 7));
  r.SkipBits(8 * 10);
  const uint32_t here = r.PeekBits(16);
  r.ReservoirRewindBytes(BitReservoir::kSize);
  EXPECT_EQ(r.PeekBits(16), here);
  EXPECT_EQ(r.BitsRead(), 8 * 11 - 8 * BitReservoir::kSize);
  // Reads far outside the written part stay inside the ring.
  r.SeekToBit(-12345);
  r.ReservoirReadBits(32);
  r.SeekToBit(1 << 30);
  r.ReservoirReadBits(32);
}

}  // namespace
}  // namespace px
