/*
 * Writes packages in the order the readers expect: the package part, which is the options, the
 * entry table and the picture data, and then the trailing records of the chosen layout.
 * PackagePartWriter must be driven as Begin, then exactly count AddPicture or AddPictureFrom
 * calls, then Finish. Begin leaves zeroed room for the entry table, and Finish fills it in once
 * every data size is known. Fits guards every write against the signed 32-bit limit of the
 * records. The Build functions run the same streaming code into a memory sink and ignore its
 * errors.
 */
#include "common/package_writer.h"

namespace px {

const char* DescribeWriteError(WriteError error) {
  switch (error) {
    case WriteError::kNone: return "no error";
    case WriteError::kWriteFailed: return "the file cannot be written (the disk may be full)";
    case WriteError::kTooLarge: return "the package would be larger than 2 GB";
    case WriteError::kWrongCount: return "the number of pictures does not match the package";
    case WriteError::kReadFailed: return "a file that goes into it cannot be read";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown error";
}

namespace {

template <typename Record>
bool WriteRecord(ByteSink& sink, const Record& record) {
  // The stack buffer is sized per record type and zero-initialised, and Serialize fills exactly
  // Record::kSize bytes.
  uint8_t bytes[Record::kSize] = {};
  record.Serialize(bytes);
  return sink.Write(bytes, Record::kSize);
}

// True when n more bytes after the sink's position still fit the formats.
bool Fits(const ByteSink& sink, uint64_t n) {
  // The position is checked first so that the subtraction cannot wrap. For example, at position
  // 0x7FFFFF00 only 0xFF more bytes fit, so n = 0x100 fails.
  return sink.Position() <= kMaxPackageFileSize && n <= kMaxPackageFileSize - sink.Position();
}

}  // namespace

WriteError PackagePartWriter::Begin(ByteSink* sink, PackageOptions options, int32_t count) {
  sink_ = sink;
  // The state is reset before any check, so a failed Begin leaves the writer with no entries
  // recorded.
  start_ = sink->Position();
  entries_.clear();
  if (count < 0) return WriteError::kWrongCount;
  // For example, count 3 gives kSize + 3 * 280 = kSize + 840 bytes ahead of the first picture's
  // data.
  const uint64_t head = PackagePartHeadSize(uint64_t(count));
  if (!Fits(*sink, head)) return WriteError::kTooLarge;
  options.count = count;
  // Fits has just shown that start_ + head is within 0x7FFFFFFF, so the cast to int32 cannot
  // overflow.
  options.base = int32_t(start_);
  options_ = options;
  // Data offsets are counted from the part's start, so the first picture's data_offset equals
  // head. next_offset_ stays equal to Position() - start_ as long as only this writer writes to
  // the sink.
  next_offset_ = int32_t(head);
  if (!sink->Write(options_.Serialize())) return WriteError::kWriteFailed;
  // Room for the entry table; Finish writes it once every size is known.
  const std::vector<uint8_t> room(size_t(head) - PackageOptions::kSize, 0);
  return sink->Write(room) ? WriteError::kNone : WriteError::kWriteFailed;
}

WriteError PackagePartWriter::AddPicture(const std::string& commentary, int32_t effect_style,
                                         const uint8_t* data, size_t size) {
  // Calling before Begin, or adding more pictures than the announced count, is refused.
  if (!sink_ || entries_.size() >= size_t(options_.count)) return WriteError::kWrongCount;
  // Because next_offset_ tracks the sink's distance from start_, this check also keeps
  // next_offset_ + size within int32.
  if (!Fits(*sink_, size)) return WriteError::kTooLarge;
  PictureEntry entry;
  entry.commentary = commentary;
  entry.data_offset = next_offset_;
  entry.data_size = int32_t(size);
  entry.effect_style = effect_style;
  if (!sink_->Write(data, size)) return WriteError::kWriteFailed;
  // The entry is recorded only after its data has been written.
  entries_.push_back(entry);
  next_offset_ += int32_t(size);
  return WriteError::kNone;
}

WriteError PackagePartWriter::AddPictureFrom(const std::string& commentary, int32_t effect_style, ByteSource& data) {
  if (!sink_ || entries_.size() >= size_t(options_.count)) return WriteError::kWrongCount;
  if (!Fits(*sink_, data.Size())) return WriteError::kTooLarge;
  PictureEntry entry;
  entry.commentary = commentary;
  entry.data_offset = next_offset_;
  entry.data_size = int32_t(data.Size());
  entry.effect_style = effect_style;
  // A read or write failure returns the error from CopySource unchanged.
  const WriteError copied = CopySource(data, *sink_);
  if (copied != WriteError::kNone) return copied;
  entries_.push_back(entry);
  next_offset_ += int32_t(data.Size());
  return WriteError::kNone;
}

WriteError CopySource(ByteSource& from, ByteSink& to) {
  constexpr size_t kPiece = 256 * 1024;
  std::vector<uint8_t> piece(kPiece);
  // An empty source writes nothing and succeeds. For example, 600 KiB is copied as 256, 256 and 88
  // KiB. On a failure, the pieces already written stay in the sink.
  for (uint64_t at = 0; at < from.Size();) {
    const size_t n = size_t(from.Size() - at < kPiece ? from.Size() - at : kPiece);
    if (!from.ReadAt(at, piece.data(), n)) return WriteError::kReadFailed;
    if (!to.Write(piece.data(), n)) return WriteError::kWriteFailed;
    at += n;
  }
  return WriteError::kNone;
}

WriteError PackagePartWriter::Finish() {
  // Finish needs exactly count pictures, not merely up to count.
  if (!sink_ || entries_.size() != size_t(options_.count)) return WriteError::kWrongCount;
  std::vector<uint8_t> table(PictureEntry::kSize * entries_.size(), 0);
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].Serialize(table.data() + PictureEntry::kSize * i);
  // The table is written back into the room Begin reserved, so entry i lands at start_ + kSize +
  // 280 * i.
  return sink_->WriteAt(start_ + PackageOptions::kSize, table.data(), table.size()) ? WriteError::kNone
                                                                                     : WriteError::kWriteFailed;
}

// Before Begin this is 0. Afterwards, once Finish has run, it is the length of the whole part.
uint64_t PackagePartWriter::Length() const { return sink_ ? sink_->Position() - start_ : 0; }

WriteError WriteThumbnailBlock(ByteSink& sink, const std::vector<std::vector<uint8_t>>& thumbnails,
                               int32_t box_w, int32_t box_h) {
  // The block is the entry table plus the thumbnail bytes; the header that follows is not counted
  // in block_size.
  uint64_t block = ThumbnailEntry::kSize * thumbnails.size();
  for (const auto& t : thumbnails) block += t.size();
  if (!Fits(sink, block + ThumbnailHeader::kSize)) return WriteError::kTooLarge;
  // Offsets are counted from the block's start, so the first thumbnail sits right after the table.
  // For example, thumbnails of 100 and 50 bytes get offsets 24 and 124, and a block_size of 174.
  int32_t offset = int32_t(ThumbnailEntry::kSize * thumbnails.size());
  for (size_t k = 0; k < thumbnails.size(); ++k) {
    // Thumbnail k is tied to picture k + 1, so entry 0, the background, gets none.
    if (!WriteRecord(sink, ThumbnailEntry{offset, int32_t(thumbnails[k].size()), int32_t(k + 1)}))
      return WriteError::kWriteFailed;
    offset += int32_t(thumbnails[k].size());
  }
  for (const auto& t : thumbnails)
    if (!sink.Write(t)) return WriteError::kWriteFailed;
  ThumbnailHeader header;
  header.box_width = box_w;
  header.box_height = box_h;
  header.block_size = int32_t(block);
  header.count = int32_t(thumbnails.size());
  return WriteRecord(sink, header) ? WriteError::kNone : WriteError::kWriteFailed;
}

WriteError WriteExeTrailer(ByteSink& sink, PackageLayout layout, const PackageOptions& options,
                           const std::vector<std::vector<uint8_t>>& thumbnails, const std::vector<uint8_t>& skin) {
  // The options copy comes first in every layout; the thumbnail and skin blocks are added only by
  // the branches below.
  if (!Fits(sink, PackageOptions::kSize)) return WriteError::kTooLarge;
  if (!sink.Write(options.Serialize())) return WriteError::kWriteFailed;
  if (layout == PackageLayout::kSkinnedWithThumbnails) {
    const WriteError e = WriteThumbnailBlock(sink, thumbnails);
    if (e != WriteError::kNone) return e;
  }
  if (layout == PackageLayout::kSkinned || layout == PackageLayout::kSkinnedWithThumbnails) {
    if (!Fits(sink, skin.size() + SkinTrailer::kSize)) return WriteError::kTooLarge;
    // The skin trailer follows the skin bytes and records their length.
    if (!sink.Write(skin) || !WriteRecord(sink, SkinTrailer{int32_t(skin.size())})) return WriteError::kWriteFailed;
  }
  return WriteError::kNone;
}

WriteError WriteMusicTrailer(ByteSink& sink, const PackageOptions& options, uint64_t package_length,
                             ByteSource* mp3) {
  const uint64_t size = mp3 ? mp3->Size() : 0;
  // Checking the size alone first keeps the sum passed to Fits from overflowing.
  if (size > kMaxPackageFileSize || !Fits(sink, size + MusicEntry::kSize + PackageOptions::kSize))
    return WriteError::kTooLarge;
  MusicEntry music;
  music.present = size > 0;
  // With no MP3, whether null or empty, package_length is written as 0 and nothing is copied.
  music.package_length = music.present ? int32_t(package_length) : 0;
  music.music_size = int32_t(size);
  if (music.present) {
    const WriteError copied = CopySource(*mp3, sink);
    if (copied != WriteError::kNone) return copied;
  }
  // The options copy goes last, after the music entry.
  if (!WriteRecord(sink, music) || !sink.Write(options.Serialize())) return WriteError::kWriteFailed;
  return WriteError::kNone;
}

namespace {

// The package part for the in-memory builders, which never come near the size limit.
PackageOptions WritePart(ByteSink& sink, const PackageOptions& options, const std::vector<PackagePicture>& pictures) {
  PackagePartWriter part;
  // The results of these calls are not checked, so the sink holds whatever was written before any
  // failure.
  part.Begin(&sink, options, int32_t(pictures.size()));
  for (const auto& p : pictures) part.AddPicture(p.commentary, p.effect_style, p.jpeg.data(), p.jpeg.size());
  part.Finish();
  return part.Options();
}

}  // namespace

std::vector<uint8_t> BuildPackagePart(PackageOptions options, const std::vector<PackagePicture>& pictures,
                                      int32_t base) {
  MemoryByteSink sink;
  options = WritePart(sink, options, pictures);
  // The part was written at memory offset 0, so Begin set base to 0. The options at the front are
  // rewritten with the caller's base, and the entry offsets do not change because they are counted
  // from the part's start.
  options.base = base;
  options.Serialize(sink.Bytes().data());
  return sink.Take();
}

std::vector<uint8_t> BuildQpkFile(const PackageOptions& options, const std::vector<PackagePicture>& pictures) {
  MemoryByteSink sink;
  WritePart(sink, options, pictures);
  return sink.Take();
}

std::vector<uint8_t> BuildExePackage(const std::vector<uint8_t>& player, PackageLayout layout,
                                     const PackageOptions& options,
                                     const std::vector<PackagePicture>& pictures, const ExeExtras& extras) {
  MemoryByteSink sink;
  // Writing the player first makes Begin take its length as base.
  sink.Write(player);
  const PackageOptions written = WritePart(sink, options, pictures);
  WriteExeTrailer(sink, layout, written, extras.thumbnails, extras.skin);
  return sink.Take();
}

std::vector<uint8_t> BuildMusicPackage(const std::vector<uint8_t>& player, const PackageOptions& options,
                                       const std::vector<PackagePicture>& pictures,
                                       const std::vector<uint8_t>& mp3) {
  MemoryByteSink sink;
  sink.Write(player);
  const PackageOptions written = WritePart(sink, options, pictures);
  MemoryByteSource music(mp3);
  // The distance from the end of the player to the current position is the length of the package
  // part, and it is stored as the music entry's package_length.
  WriteMusicTrailer(sink, written, sink.Position() - player.size(), &music);
  return sink.Take();
}

}  // namespace px
