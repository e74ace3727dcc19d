#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/byte_source.h"

namespace px {
namespace {

// Bytes whose value tells their position, with a source that can stop delivering after a
// number of reads.
class PatternSource : public ByteSource {
 public:
  PatternSource(uint64_t size, int reads_allowed) : size_(size), reads_left_(reads_allowed) {}
  uint64_t Size() const override { return size_; }
  bool ReadAt(uint64_t offset, void* dst, size_t n) override {
    if (!Contains(offset, n) || reads_left_-- <= 0) return false;
    auto* out = static_cast<uint8_t*>(dst);
    for (size_t i = 0; i < n; ++i) out[i] = uint8_t((offset + i) % 251);
    return true;
  }

 private:
  uint64_t size_;
  int reads_left_;
};

// A block of several megabytes is read a stretch at a time: whole and in place, or, when
// the source stops delivering part way, not at all.
TEST(ReadBlock, LargeBlockIsReadWholeOrNotAtAll) {
  const uint64_t offset = 7, n = (5u << 20) / 2 + 3;
  PatternSource whole(offset + n, 1000);
  std::vector<uint8_t> out;
  ASSERT_EQ(ReadBlock(whole, offset, n, &out), BlockRead::kRead);
  ASSERT_EQ(out.size(), n);
  bool in_place = true;
  for (uint64_t i = 0; i < n && in_place; ++i) in_place = out[i] == uint8_t((offset + i) % 251);
  EXPECT_TRUE(in_place);

  PatternSource stopping(offset + n, 1);
  EXPECT_EQ(ReadBlock(stopping, offset, n, &out), BlockRead::kOutside);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace px
