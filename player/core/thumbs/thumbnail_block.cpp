/*
 * Reads the thumbnail block of a package into memory, checks its record table against the block
 * once, and then gives out each thumbnail's JPEG bytes or decoded image. ReadThumbnailBlock
 * fetches the header that follows the block and then the block itself. Parse validates both before
 * moving the bytes into the ThumbnailBlock. Data, Size and Decode rely on that validation.
 */
#include "player/core/thumbs/thumbnail_block.h"

#include <algorithm>

#include "imaging/jpeg_codec.h"

namespace px {

std::string DescribeThumbnailError(const ThumbnailLoadResult& result) {
  switch (result.error) {
    case ThumbnailError::kNone: return std::string();
    case ThumbnailError::kUnreadable: return "The thumbnails of this program cannot be read.";
    case ThumbnailError::kTooLarge:
      return "The thumbnails of this program are too large for the memory available.";
    case ThumbnailError::kBadCount:
      return "The thumbnails of this program are damaged: their count does not fit.";
    case ThumbnailError::kEntryOutside:
      // Records are counted from 0; the message numbers them from 1.
      return "The thumbnails of this program are damaged: thumbnail " +
             std::to_string(result.entry + 1) + " lies outside the thumbnail block.";
  }
  return "The thumbnails of this program are damaged.";
}

ThumbnailLoadResult ThumbnailBlock::Parse(std::vector<uint8_t> bytes, const ThumbnailHeader& header,
                                          ThumbnailBlock* block) {
  ThumbnailLoadResult result;
  const uint64_t size = bytes.size();
  // The product is formed in 64 bits, so even the largest int count cannot overflow; a count of 0
  // passes and gives an empty block.
  if (header.count < 0 || uint64_t(header.count) * ThumbnailEntry::kSize > size) {
    result.error = ThumbnailError::kBadCount;
    return result;
  }
  for (int j = 0; j < header.count; ++j) {
    const ThumbnailEntry e = EntryIn(bytes, j);
    // offset <= size is checked first, so size - offset cannot wrap.
    if (e.offset < 0 || e.size <= 0 || uint64_t(e.offset) > size ||
        uint64_t(e.size) > size - uint64_t(e.offset)) {
      result.error = ThumbnailError::kEntryOutside;
      result.entry = j;
      return result;
    }
  }
  // Nothing is stored until every record has passed, which keeps *block unchanged on failure.
  block->bytes_ = std::move(bytes);
  block->count_ = header.count;
  // Held to a range where the cell rectangles' arithmetic cannot overflow; a negative width
  // hits nothing either way.
  block->box_width_ = std::clamp<int32_t>(header.box_width, 0, kMaxThumbnailBoxWidth);
  return result;
}

bool ThumbnailBlock::Decode(int j, Bitmap24* image, std::string* error) const {
  if (j < 0 || j >= Count()) {
    *error = "no such thumbnail";
    return false;
  }
  return DecodeJpeg(Data(j), Size(j), image, error);
}

ThumbnailLoadResult ReadThumbnailBlock(ByteSource& file, const LocatedPackage& package,
                                       ThumbnailBlock* block) {
  ThumbnailLoadResult result;
  std::vector<uint8_t> header_bytes, bytes;
  // The header lies directly after the block, at its offset plus its size.
  const uint64_t header_at = package.thumbnails.offset + package.thumbnails.size;
  if (!file.ReadVector(header_at, ThumbnailHeader::kSize, &header_bytes)) {
    result.error = ThumbnailError::kUnreadable;
    return result;
  }
  const BlockRead read = ReadBlock(file, package.thumbnails.offset, package.thumbnails.size, &bytes);
  if (read != BlockRead::kRead) {
    result.error = read == BlockRead::kNoMemory ? ThumbnailError::kTooLarge : ThumbnailError::kUnreadable;
    return result;
  }
  return ThumbnailBlock::Parse(std::move(bytes), ThumbnailHeader::Parse(header_bytes.data()), block);
}

}  // namespace px
