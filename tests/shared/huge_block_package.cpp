/*
 * Builds a copy of a valid package in which one block's size field claims `claimed` bytes, then
 * writes it to disk with the block's real bytes replaced by a seek of that length. LocatePackage
 * finds the block's range in the original bytes, and the size field is patched in the in-memory
 * copy before anything is written.
 */
#include "tests/shared/huge_block_package.h"

#include <cstdio>

#include "common/file_seek.h"

namespace px {

bool WriteHugeBlockPackage(const std::string& path, const std::vector<uint8_t>& package, PackageLayout layout,
                           HugeBlock block, uint32_t claimed, bool records_fill_block) {
  MemoryByteSource source(package);
  LocatedPackage located;
  if (LocatePackage(source, layout, &located) != PackageError::kNone) return false;
  std::vector<uint8_t> bytes = package;
  ByteRange range;
  switch (block) {
    case HugeBlock::kThumbnails: {
      if (located.thumbnails.size == 0) return false;
      range = located.thumbnails;
      // The thumbnail header sits directly after the block's bytes, so it falls in the tail that
      // is written after the hole.
      uint8_t* at = bytes.data() + range.offset + range.size;
      ThumbnailHeader header = ThumbnailHeader::Parse(at);
      header.block_size = int32_t(claimed);
      if (records_fill_block) header.count = int32_t(claimed / ThumbnailEntry::kSize);
      header.Serialize(at);
      break;
    }
    case HugeBlock::kSkin: {
      if (located.skin.size == 0) return false;
      range = located.skin;
      // The skin size lives in the trailer that ends the file.
      uint8_t* at = bytes.data() + bytes.size() - SkinTrailer::kSize;
      SkinTrailer trailer = SkinTrailer::Parse(at);
      trailer.skin_size = int32_t(claimed);
      trailer.Serialize(at);
      break;
    }
    case HugeBlock::kMusic: {
      if (!located.has_music) return false;
      range = located.music;
      // The music entry is read from just before the options record that closes the file.
      uint8_t* at = bytes.data() + bytes.size() - PackageOptions::kSize - MusicEntry::kSize;
      MusicEntry entry = MusicEntry::Parse(at);
      entry.music_size = int32_t(claimed);
      entry.Serialize(at);
      break;
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // head is everything before the block and tail_at is the first byte after it; the block's own
  // bytes are never written.
  const size_t head = size_t(range.offset), tail_at = size_t(range.offset + range.size);
  bool ok = std::fwrite(bytes.data(), 1, head, f) == head &&
            SeekFile(f, range.offset + claimed) &&  // writing past the end leaves a hole
            std::fwrite(bytes.data() + tail_at, 1, bytes.size() - tail_at, f) == bytes.size() - tail_at;
  // fclose stands left of &&, so the file is closed even after a failed write; either failure
  // gives false.
  return std::fclose(f) == 0 && ok;
}

}  // namespace px
