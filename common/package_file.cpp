/*
 * Finds a picture package inside a file for each supported layout and reads its records, pictures
 * and skin with range checks. LocatePackage works backward from the file's end through the
 * trailing blocks the layout has (skin trailer, thumbnail header, music entry), fixing where the
 * options copy lies and the bound records_at below which the package part must stay. It then
 * checks magic, base and count; the LocatedPackage it fills is what the other readers work from,
 * its older flag choosing the record format.
 */
#include "common/package_file.h"

#include "common/old_package.h"

namespace px {

// Fixed English texts; the final return covers a value outside the enumeration.
const char* DescribePackageError(PackageError error) {
  switch (error) {
    case PackageError::kNone: return "no error";
    case PackageError::kTooShort: return "the file is too short to hold a package";
    case PackageError::kBadTrailer: return "the trailing records point outside the file";
    case PackageError::kNotAPackage: return "the package header is missing";
    case PackageError::kBadCount: return "the picture count does not fit the file";
    case PackageError::kBadBase: return "the package position does not fit the file";
    case PackageError::kBadEntry: return "a picture lies outside the file";
    case PackageError::kNoMemory: return "a picture is too large for the memory available";
  }
  return "unknown error";
}

namespace {

constexpr uint64_t kOptions = PackageOptions::kSize;
constexpr uint64_t kTrailer = SkinTrailer::kSize;
constexpr uint64_t kThumbHeader = ThumbnailHeader::kSize;
constexpr uint64_t kMusic = MusicEntry::kSize;


}  // namespace

// Each subtraction from the end is preceded by a size check, so no offset wraps below zero.
PackageError LocatePackage(ByteSource& file, PackageLayout layout, LocatedPackage* out) {
  *out = LocatedPackage{};
  const uint64_t end = file.Size();
  std::vector<uint8_t> buf;
  uint64_t options_at = 0;   // where the options copy (or the .qpk header) is
  uint64_t records_at = end; // the package part must end before this

  // The skin block of the skinned layouts sits at the very end, before its trailer.
  uint64_t skin_size = 0;
  // Only the two skinned layouts carry the trailer; for the others out->skin keeps its reset
  // value.
  if (layout == PackageLayout::kSkinned || layout == PackageLayout::kSkinnedWithThumbnails) {
    if (end < kTrailer) return PackageError::kTooShort;
    if (!file.ReadVector(end - kTrailer, kTrailer, &buf)) return PackageError::kTooShort;
    int32_t s = SkinTrailer::Parse(buf.data()).skin_size;
    // A negative size, or one larger than all bytes before the trailer, is rejected, so the skin
    // offset below cannot wrap.
    if (s < 0 || uint64_t(s) > end - kTrailer) return PackageError::kBadTrailer;
    skin_size = uint64_t(s);
    out->skin = ByteRange{end - kTrailer - skin_size, skin_size};
  }

  switch (layout) {
    case PackageLayout::kQpk:
      if (end < kOptions) return PackageError::kTooShort;
      options_at = 0;
      break;
    case PackageLayout::kOptionsLast:
      if (end < kOptions) return PackageError::kTooShort;
      // Here the options copy ends the file and also bounds the records.
      options_at = records_at = end - kOptions;
      break;
    case PackageLayout::kSkinned:
      if (out->skin.offset < kOptions) return PackageError::kTooShort;
      options_at = records_at = out->skin.offset - kOptions;
      break;
    case PackageLayout::kSkinnedWithThumbnails: {
      if (out->skin.offset < kThumbHeader + kOptions) return PackageError::kTooShort;
      uint64_t header_at = out->skin.offset - kThumbHeader;
      if (!file.ReadVector(header_at, kThumbHeader, &buf)) return PackageError::kTooShort;
      ThumbnailHeader header = ThumbnailHeader::Parse(buf.data());
      // The thumbnail block plus the options copy must fit below the header, keeping both later
      // subtractions nonnegative.
      if (header.block_size < 0 || uint64_t(header.block_size) + kOptions > header_at)
        return PackageError::kBadTrailer;
      out->thumbnails = ByteRange{header_at - uint64_t(header.block_size), uint64_t(header.block_size)};
      out->thumbnail_count = header.count;
      options_at = records_at = out->thumbnails.offset - kOptions;
      break;
    }
    case PackageLayout::kWithMusic: {
      if (end < kOptions + kMusic) return PackageError::kTooShort;
      uint64_t music_at = end - kOptions - kMusic;
      if (!file.ReadVector(music_at, kMusic, &buf)) return PackageError::kTooShort;
      MusicEntry music = MusicEntry::Parse(buf.data());
      records_at = music_at;
      // Without music the records end where the music entry begins; with it they end where the
      // music data begins. A present entry of size 0 still sets the range but leaves has_music
      // false.
      if (music.present) {
        if (music.music_size < 0 || uint64_t(music.music_size) > music_at) return PackageError::kBadTrailer;
        out->has_music = music.music_size > 0;
        out->music = ByteRange{music_at - uint64_t(music.music_size), uint64_t(music.music_size)};
        records_at = out->music.offset;
      }
      // The options copy lies after the music entry at the file's end, so unlike the other
      // trailing layouts it is not the records' bound.
      options_at = end - kOptions;
      break;
    }
  }

  if (!file.ReadVector(options_at, kOptions, &buf)) return PackageError::kTooShort;
  out->options = PackageOptions::Parse(buf.data());
  if (!out->options.HasMagic()) return PackageError::kNotAPackage;

  // A .qpk starts at offset 0 whatever its base field holds; the other layouts take the stored
  // base, checked next.
  const int64_t base = layout == PackageLayout::kQpk ? 0 : out->options.base;
  if (base < 0 || uint64_t(base) + kOptions > records_at) return PackageError::kBadBase;
  out->base = uint64_t(base);
  out->count = out->options.count;
  if (out->count < 2) return PackageError::kBadCount;
  // Dividing the room by the record size, rather than multiplying the count by it, keeps a huge
  // count from overflowing.
  if ((records_at - out->base - kOptions) / PictureEntry::kSize < uint64_t(out->count))
    return PackageError::kBadCount;
  return PackageError::kNone;
}

PackageError ReadPictureEntry(ByteSource& file, const LocatedPackage& package, int index,
                              PictureEntry* entry) {
  // Checked against count, so EntryOffset is asked only for records the count covers.
  if (index < 0 || index >= package.count) return PackageError::kBadEntry;
  std::vector<uint8_t> buf;
  if (!file.ReadVector(package.EntryOffset(index), size_t(package.entry_size), &buf))
    return PackageError::kBadEntry;
  // Older records carry only commentary, offset and size; the other fields keep their defaults.
  if (package.older) {
    OldPictureEntry old = OldPictureEntry::Parse(buf.data());
    *entry = PictureEntry{};
    entry->commentary = old.commentary;
    entry->data_offset = old.data_offset;
    entry->data_size = old.data_size;
    return PackageError::kNone;
  }
  *entry = PictureEntry::Parse(buf.data());
  return PackageError::kNone;
}

PackageError CheckPackageEntries(ByteSource& file, const LocatedPackage& package) {
  // Reads each record in turn, so the cost grows with the count; the first bad record ends the
  // check.
  for (int i = 0; i < package.count; ++i) {
    PictureEntry entry;
    PackageError err = ReadPictureEntry(file, package, i, &entry);
    if (err != PackageError::kNone) return err;
    // A picture must hold at least one byte, and its offset counts from the package base.
    if (entry.data_offset < 0 || entry.data_size <= 0 ||
        !file.Contains(package.base + uint64_t(entry.data_offset), uint64_t(entry.data_size)))
      return PackageError::kBadEntry;
  }
  return PackageError::kNone;
}

PackageError ReadPictureData(ByteSource& file, const LocatedPackage& package,
                             const PictureEntry& entry, std::vector<uint8_t>* data) {
  data->clear();
  // The same sign checks as CheckPackageEntries, so an unchecked entry still cannot turn into a
  // huge unsigned offset or size.
  if (entry.data_offset < 0 || entry.data_size <= 0) return PackageError::kBadEntry;
  switch (ReadBlock(file, package.base + uint64_t(entry.data_offset), uint64_t(entry.data_size), data)) {
    case BlockRead::kRead: return PackageError::kNone;
    case BlockRead::kOutside: return PackageError::kBadEntry;
    case BlockRead::kNoMemory: return PackageError::kNoMemory;
  }
  return PackageError::kBadEntry;
}

// An empty skin range reads as kRead with an empty vector, since ReadBlock's loop then never runs.
PackageError ReadSkinBlock(ByteSource& file, const LocatedPackage& package, std::vector<uint8_t>* skin) {
  switch (ReadBlock(file, package.skin.offset, package.skin.size, skin)) {
    case BlockRead::kRead: return PackageError::kNone;
    case BlockRead::kOutside: return PackageError::kBadTrailer;
    case BlockRead::kNoMemory: return PackageError::kNoMemory;
  }
  return PackageError::kBadTrailer;
}

}  // namespace px
