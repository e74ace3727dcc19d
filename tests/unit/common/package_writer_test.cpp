// The streaming package writer: the entry table written last describes exactly the bytes
// written, and nothing may pass the formats' 2 GB limit.
#include <gtest/gtest.h>

#include "common/byte_order.h"
#include "common/package_writer.h"

namespace px {
namespace {

// Counts bytes without keeping them, starting as if `start` bytes had been written.
class CountingSink : public ByteSink {
 public:
  // Starting from a large position lets tests reach the 2 GB limit without holding any bytes.
  explicit CountingSink(uint64_t start) : position_(start) {}
  bool Write(const void*, size_t n) override {
    position_ += n;
    return true;
  }
  // A patch succeeds only inside bytes already counted, so the writer's late write of its entry
  // table must fall behind the current position.
  bool WriteAt(uint64_t offset, const void*, size_t n) override { return offset + n <= position_; }
  uint64_t Position() const override { return position_; }

 private:
  uint64_t position_;
};

TEST(PackagePartWriter, TableDescribesTheBytesWritten) {
  MemoryByteSink sink;
  // One hundred bytes in front show that offsets in the entry table are counted from the part's
  // start, while the header records the part's place in the file.
  sink.Write(std::vector<uint8_t>(100, 0x90));  // a program in front
  PackagePartWriter part;
  ASSERT_EQ(part.Begin(&sink, PackageOptions{}, 3), WriteError::kNone);
  const std::vector<uint8_t> a(10, 1), b(0), c(7, 3);
  ASSERT_EQ(part.AddPicture("a", 4, a.data(), a.size()), WriteError::kNone);
  ASSERT_EQ(part.AddPicture("b", 5, b.data(), b.size()), WriteError::kNone);
  // Finishing with two of three announced pictures is refused, and a fourth picture is refused
  // too.
  EXPECT_EQ(part.Finish(), WriteError::kWrongCount);  // one picture short
  ASSERT_EQ(part.AddPicture("c", 6, c.data(), c.size()), WriteError::kNone);
  EXPECT_EQ(part.AddPicture("d", 6, c.data(), c.size()), WriteError::kWrongCount);
  ASSERT_EQ(part.Finish(), WriteError::kNone);

  const std::vector<uint8_t>& bytes = sink.Bytes();
  // 100 bytes in front, the 1544-byte header, three 280-byte entries, then 10 + 0 + 7 picture
  // bytes.
  ASSERT_EQ(bytes.size(), 100 + 1544 + 3 * 280 + 17u);
  EXPECT_EQ(part.Length(), bytes.size() - 100);
  EXPECT_EQ(GetI32(&bytes[100 + 1440]), 3);
  EXPECT_EQ(GetI32(&bytes[100 + 1492]), 100);
  // Data starts after the header and table at 1544 + 840; the empty second picture takes no bytes,
  // so the third shares its offset 1544 + 850.
  const int32_t offsets[] = {1544 + 840, 1544 + 850, 1544 + 850}, sizes[] = {10, 0, 7};
  for (int i = 0; i < 3; ++i) {
    const uint8_t* e = &bytes[100 + 1544 + 280 * size_t(i)];
    EXPECT_EQ(GetI32(e + 256), offsets[i]);
    EXPECT_EQ(GetI32(e + 260), sizes[i]);
    EXPECT_EQ(GetI32(e + 276), 4 + i);
  }
  EXPECT_EQ(bytes[100 + 1544 + 850], 3);
}

TEST(PackagePartWriter, NothingPassesTheSizeLimit) {
  const std::vector<uint8_t> data(300, 1);
  {
    // The header, one entry and 299 data bytes end exactly at the limit, so 300 bytes would pass
    // it by one.
    CountingSink sink(kMaxPackageFileSize - 1544 - 280 - 299);
    PackagePartWriter part;
    ASSERT_EQ(part.Begin(&sink, PackageOptions{}, 1), WriteError::kNone);
    EXPECT_EQ(part.AddPicture("", 1, data.data(), 300), WriteError::kTooLarge);
    EXPECT_EQ(part.AddPicture("", 1, data.data(), 299), WriteError::kNone);
    EXPECT_EQ(part.Finish(), WriteError::kNone);
    EXPECT_EQ(sink.Position(), kMaxPackageFileSize);
    // With the sink at the limit, neither trailer has room left.
    EXPECT_EQ(WriteMusicTrailer(sink, part.Options(), part.Length(), {}), WriteError::kTooLarge);
    EXPECT_EQ(WriteExeTrailer(sink, PackageLayout::kOptionsLast, part.Options(), {}, {}), WriteError::kTooLarge);
  }
  CountingSink near_end(kMaxPackageFileSize - 1000);
  PackagePartWriter part;
  // Two pictures need at least 1544 + 2 * 280 = 2104 bytes, more than the 1000 left, so Begin
  // refuses before writing anything.
  EXPECT_EQ(part.Begin(&near_end, PackageOptions{}, 2), WriteError::kTooLarge);
  EXPECT_EQ(near_end.Position(), kMaxPackageFileSize - 1000);  // nothing written
}

}  // namespace
}  // namespace px
