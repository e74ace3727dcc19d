/*
 * Tests the thumbnail strip's arithmetic and the thumbnail block read from a package. The strip
 * helpers turn a strip width into a cell count, fill the ring of picture indices around the one on
 * screen, map cells to rectangles and points back to cells, and lighten bitmaps.
 * ThumbnailBlock::Parse checks every offset-and-size record before anything is decoded; Decode
 * then succeeds or fails per entry. Box widths read from the file are clamped, so the cell sums
 * stay in range.
 */
#include <gtest/gtest.h>

#include "common/byte_order.h"
#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"
#include "player/core/thumbs/thumbnail_block.h"
#include "player/core/thumbs/thumbnail_strip.h"

namespace px {
namespace {

// The count is (width − 20) / 100 rounded down, but at least 1, at most 16 and at most the number
// of thumbnails. So 1619 gives 15, 1620 gives 16, and no thumbnails give 0.
TEST(ThumbnailStrip, VisibleCellsFromTheStripWidth) {
  struct Case { int width, thumbnails, cells; };
  const Case cases[] = {
      {119, 50, 1}, {0, 50, 1},     {-300, 50, 1}, {120, 50, 1}, {220, 50, 2},
      {1619, 50, 15}, {1620, 50, 16}, {5000, 50, 16}, {1000, 3, 3}, {1000, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisibleThumbnailCells(c.width, c.thumbnails), c.cells) << c.width << " " << c.thumbnails;
}

// Picture numbers (1-based, 0 empty) that the first `cells` slots hold around `picture`.
std::vector<int> Ring(int picture, int cells, int count, int thumbnails) {
  // Slots start at −7 so the check below can see that FillThumbnailRing writes only the first
  // `cells` slots.
  std::array<int, kThumbnailSlotCount> slots;
  slots.fill(-7);
  FillThumbnailRing(picture - 1, cells, count, thumbnails, &slots);
  std::vector<int> shown;
  // Slots hold 0-based picture indices with −1 for empty, so adding 1 gives the 1-based numbers,
  // with 0 for empty.
  for (int k = 0; k < cells; ++k) shown.push_back(slots[k] + 1);
  if (cells < kThumbnailSlotCount) {
    EXPECT_EQ(slots[cells], -7);  // left as it was
  }
  return shown;
}

// The picture on screen sits in cell cells / 2 (cell 2 for both 5 and 4 cells). Earlier pictures
// fill the cells to its left and later ones the cells to its right, wrapping from picture 1 back
// to the last.
TEST(ThumbnailStrip, RingAroundThePictureOnScreen) {
  using V = std::vector<int>;
  // Ten pictures (count 11 with the background).
  EXPECT_EQ(Ring(1, 5, 11, 10), (V{9, 10, 1, 2, 3}));
  EXPECT_EQ(Ring(10, 5, 11, 10), (V{8, 9, 10, 1, 2}));
  EXPECT_EQ(Ring(5, 5, 11, 10), (V{3, 4, 5, 6, 7}));
  EXPECT_EQ(Ring(1, 4, 11, 10), (V{9, 10, 1, 2}));
  EXPECT_EQ(Ring(1, 1, 11, 10), (V{1}));
  // As many cells as thumbnails: always 1..T in order.
  EXPECT_EQ(Ring(3, 4, 5, 4), (V{1, 2, 3, 4}));
  // Fewer thumbnails than pictures: the missing ones stay empty.
  EXPECT_EQ(Ring(1, 5, 11, 8), (V{0, 0, 1, 2, 3}));
  // A ring much shorter than the strip wraps once only; what stays outside is empty.
  EXPECT_EQ(Ring(1, 7, 3, 9), (V{0, 1, 2, 1, 2, 1, 2}));
}

TEST(ThumbnailStrip, CellsAndWhereThumbnailsAreDrawn) {
  // Cell k starts at x 10 + 100k, y 15, and is as wide as the box and 77 high, so cell 2 with box
  // 80 starts at 210.
  EXPECT_EQ(ThumbnailCellRect(2, 80), (Rect{210, 15, 80, 77}));
  struct Case { int x, y, cell; };
  // Edges follow the rectangle: x 10 to 89 and y 15 to 91 hit cell 0. x 1610 would be cell 16,
  // past the last.
  const Case cases[] = {{10, 15, 0}, {89, 91, 0}, {90, 50, -1}, {10, 92, -1}, {10, 14, -1},
                        {110, 50, 1}, {1589, 50, 15}, {1610, 50, -1}, {5, 50, -1}};
  for (const Case& c : cases) EXPECT_EQ(ThumbnailCellAt(c.x, c.y, 80), c.cell) << c.x << "," << c.y;
  // Overlapping cells (a box wider than the pitch): the last one counts.
  EXPECT_EQ(ThumbnailCellAt(115, 50, 150), 1);
  // A negative box width hits no cell.
  EXPECT_EQ(ThumbnailCellAt(15, 50, -5), -1);

  int x, y;
  // In these two calls, x is the cell's left edge. y is 15 lowered by half of what the second
  // argument falls short of 80: 15 + (80 − 40) / 2 = 35.
  ThumbnailImageOrigin(0, 40, &x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 35);
  ThumbnailImageOrigin(3, 80, &x, &y);
  EXPECT_EQ(x, 310);
  EXPECT_EQ(y, 15);
  // As with the toolbar backdrop, the rectangle starts 450 above the strip and spans 100 + 450 =
  // 550 in height.
  EXPECT_EQ(StripBackdropArea(700, 100, 450), (Rect{0, -450, 700, 550}));
}

// Each channel becomes amount + (255 − amount) × v / 255, rounded down: 100 gives 50 + 205 × 100 /
// 255 = 130.39, kept as 130.
TEST(ThumbnailStrip, LighteningRampsFromTheAmountToWhite) {
  Bitmap24 b(3, 1);
  b.SetPixel(0, 0, Rgb{0, 0, 0});
  b.SetPixel(1, 0, Rgb{255, 255, 255});
  b.SetPixel(2, 0, Rgb{100, 200, 51});
  LightenBitmap(&b, 50);
  EXPECT_EQ(b.Pixel(0, 0), (Rgb{50, 50, 50}));
  EXPECT_EQ(b.Pixel(1, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(b.Pixel(2, 0), (Rgb{130, 210, 91}));  // 50 + 205 v / 255
}

std::vector<uint8_t> SmallJpeg(int w, int h) {
  Bitmap24 b(w, h);
  b.Fill(Rgb{20, 120, 220});
  std::vector<uint8_t> jpeg;
  std::string error;
  EXPECT_TRUE(EncodeJpeg(b, 90, &jpeg, &error));
  return jpeg;
}

// Only the block size and count are set; the box width keeps its default unless a test overrides
// it.
ThumbnailHeader HeaderFor(size_t block_size, int count) {
  ThumbnailHeader h;
  h.block_size = int32_t(block_size);
  h.count = count;
  return h;
}

// The package carries two thumbnails, 80 × 40 and 40 × 80. Decoding index 1 returns the second at
// its own size, while index 2 (one past the count) and −1 are refused.
TEST(ThumbnailBlock, ReadsAndDecodesThumbnailsOfAPackage) {
  std::vector<PackagePicture> pictures(3);
  for (auto& p : pictures) p.jpeg.assign(20, 7);
  ExeExtras extras;
  extras.skin.assign(200, 0);
  extras.thumbnails = {SmallJpeg(80, 40), SmallJpeg(40, 80)};
  MemoryByteSource file(BuildExePackage(std::vector<uint8_t>(100, 0x90),
                                        PackageLayout::kSkinnedWithThumbnails, PackageOptions{},
                                        pictures, extras));
  LocatedPackage package;
  ASSERT_EQ(LocatePackage(file, PackageLayout::kSkinnedWithThumbnails, &package), PackageError::kNone);
  ThumbnailBlock block;
  ASSERT_TRUE(ReadThumbnailBlock(file, package, &block).ok());
  EXPECT_EQ(block.Count(), 2);
  EXPECT_EQ(block.BoxWidth(), 80);
  Bitmap24 image;
  std::string error;
  ASSERT_TRUE(block.Decode(1, &image, &error)) << error;
  EXPECT_EQ(image.Width(), 40);
  EXPECT_EQ(image.Height(), 80);
  EXPECT_FALSE(block.Decode(2, &image, &error));
  EXPECT_FALSE(block.Decode(-1, &image, &error));
}

TEST(ThumbnailBlock, DamagedBlocksAreRefusedWithTheRecordConcerned) {
  const std::vector<uint8_t> jpeg = SmallJpeg(8, 8);
  // Each 12-byte record holds an offset at byte 0 and a size at byte 4. Every record points at the
  // one JPEG stored right after the records, at offset 36 for three records.
  auto block_of = [&](int count) {
    std::vector<uint8_t> b(12 * size_t(count));
    for (int k = 0; k < count; ++k) {
      PutI32(b.data() + 12 * k, int32_t(b.size()));
      PutI32(b.data() + 12 * k + 4, int32_t(jpeg.size()));
    }
    b.insert(b.end(), jpeg.begin(), jpeg.end());
    return b;
  };
  struct Case {
    const char* name;
    int entry;
    int32_t offset, size;  // INT32_MIN keeps the field
    int header_count;
    ThumbnailError error;
  };
  // A count of 1000 needs 12000 bytes of records, more than the block holds. An offset of
  // 0x7FFFFFF0 with an equal size has a sum that does not fit in int32_t, and it must be refused.
  const Case cases[] = {
      {"Good", 0, INT32_MIN, INT32_MIN, 3, ThumbnailError::kNone},
      {"NoThumbnails", 0, INT32_MIN, INT32_MIN, 0, ThumbnailError::kNone},
      {"NegativeCount", 0, INT32_MIN, INT32_MIN, -1, ThumbnailError::kBadCount},
      {"MoreRecordsThanTheBlockHolds", 0, INT32_MIN, INT32_MIN, 1000, ThumbnailError::kBadCount},
      {"NegativeOffset", 1, -12, INT32_MIN, 3, ThumbnailError::kEntryOutside},
      {"ZeroSize", 2, INT32_MIN, 0, 3, ThumbnailError::kEntryOutside},
      {"PastTheEnd", 2, INT32_MIN, 100000, 3, ThumbnailError::kEntryOutside},
      {"SumOverflows", 0, 0x7FFFFFF0, 0x7FFFFFF0, 3, ThumbnailError::kEntryOutside},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = block_of(3);
    if (c.offset != INT32_MIN) PutI32(bytes.data() + 12 * c.entry, c.offset);
    if (c.size != INT32_MIN) PutI32(bytes.data() + 12 * c.entry + 4, c.size);
    ThumbnailBlock block;
    const size_t size = bytes.size();
    const ThumbnailLoadResult r = ThumbnailBlock::Parse(std::move(bytes), HeaderFor(size, c.header_count), &block);
    EXPECT_EQ(r.error, c.error) << c.name;
    if (c.error == ThumbnailError::kEntryOutside) {
      EXPECT_EQ(r.entry, c.entry) << c.name;
      // Thumbnails are numbered from 1 in the message, one more than the entry index.
      EXPECT_NE(DescribeThumbnailError(r).find("thumbnail " + std::to_string(c.entry + 1)), std::string::npos);
    }
    if (c.error != ThumbnailError::kNone) {
      // A refused block is left with no entries rather than partly filled.
      EXPECT_EQ(block.Count(), 0) << c.name;
    }
  }
}

TEST(ThumbnailBlock, AnUndecodableThumbnailOnlyFailsItsOwnDecode) {
  // Two 12-byte records fill the first 24 bytes; record 0 points at the JPEG appended at offset
  // 24.
  std::vector<uint8_t> bytes(24);
  const std::vector<uint8_t> jpeg = SmallJpeg(8, 8);
  PutI32(bytes.data(), 24);
  PutI32(bytes.data() + 4, int32_t(jpeg.size()));
  PutI32(bytes.data() + 12, 0);  // points at the records themselves
  PutI32(bytes.data() + 16, 24);
  bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
  ThumbnailBlock block;
  const size_t size = bytes.size();
  // The second record lies inside the block, so Parse accepts it. Only its Decode fails, and that
  // failure leaves the output bitmap empty.
  ASSERT_TRUE(ThumbnailBlock::Parse(std::move(bytes), HeaderFor(size, 2), &block).ok());
  Bitmap24 image;
  std::string error;
  EXPECT_TRUE(block.Decode(0, &image, &error));
  EXPECT_FALSE(block.Decode(1, &image, &error));
  EXPECT_TRUE(image.Empty());
}

// The box width comes from the file and feeds the cell rectangles' sums.
TEST(ThumbnailBlock, BoxWidthIsHeldToASaneRange) {
  struct Case {
    int32_t stored, kept;
  } cases[] = {{80, 80}, {0, 0}, {-7, 0}, {INT32_MIN, 0}, {INT32_MAX, kMaxThumbnailBoxWidth}};
  for (const Case& c : cases) {
    ThumbnailHeader header = HeaderFor(0, 0);
    header.box_width = c.stored;
    ThumbnailBlock block;
    ASSERT_TRUE(ThumbnailBlock::Parse({}, header, &block).ok());
    // The kept width is checked first. Then, since cell 15 starts at x 1510, x 1700 hits it only
    // for a box wider than 190.
    EXPECT_EQ(block.BoxWidth(), c.kept) << c.stored;
    // The widest box reaches past every cell of the strip.
    EXPECT_EQ(ThumbnailCellAt(1700, 50, block.BoxWidth()), c.kept > 1700 - 1510 ? 15 : -1) << c.stored;
  }
}

}  // namespace
}  // namespace px
