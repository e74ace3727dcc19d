// The block of thumbnails that the thumbnail-style player carries: ThumbnailEntry records,
// then the thumbnails as JPEG files. Every record is checked against the block when the
// block is read, so that later reads need no further checks. The records are read where
// they lie in the block: their count is only bounded by the block, so a table of them
// beside it could need as much memory again as the block itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/package_records.h"
#include "imaging/bitmap24.h"

namespace px {

enum class ThumbnailError {
  kNone,
  kUnreadable,      // the block or its header lies outside the file
  kTooLarge,        // the block does not fit into memory
  kBadCount,        // a negative count, or more records than the block holds
  kEntryOutside,    // a thumbnail's offset or size leaves the block (or is not positive)
};

struct ThumbnailLoadResult {
  ThumbnailError error = ThumbnailError::kNone;
  int entry = -1;  // the record concerned, for kEntryOutside
  bool ok() const { return error == ThumbnailError::kNone; }
};

std::string DescribeThumbnailError(const ThumbnailLoadResult& result);

// Box widths in the header above this are taken as this.
constexpr int kMaxThumbnailBoxWidth = 65535;

class ThumbnailBlock {
 public:
  // Takes the block's bytes and its header; on failure *block is left as it was.
  static ThumbnailLoadResult Parse(std::vector<uint8_t> bytes, const ThumbnailHeader& header,
                                   ThumbnailBlock* block);

  int Count() const { return count_; }
  // The header's box width, within 0 .. kMaxThumbnailBoxWidth.
  int BoxWidth() const { return box_width_; }
  // The JPEG bytes of thumbnail j (from 0); j must be below Count().
  const uint8_t* Data(int j) const { return bytes_.data() + Entry(j).offset; }
  size_t Size(int j) const { return size_t(Entry(j).size); }
  // Decodes thumbnail j; false for j outside the block or a thumbnail that does not decode.
  bool Decode(int j, Bitmap24* image, std::string* error) const;

 private:
  ThumbnailEntry Entry(int j) const { return EntryIn(bytes_, j); }
  static ThumbnailEntry EntryIn(const std::vector<uint8_t>& bytes, int j) {
    return ThumbnailEntry::Parse(bytes.data() + ThumbnailEntry::kSize * size_t(j));
  }

  std::vector<uint8_t> bytes_;
  int count_ = 0;
  int box_width_ = 80;
};

// Reads the thumbnail block and its header of a located thumbnail-style package.
ThumbnailLoadResult ReadThumbnailBlock(ByteSource& file, const LocatedPackage& package,
                                       ThumbnailBlock* block);

}  // namespace px
