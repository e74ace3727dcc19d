// Writing packages: the package part, and the whole-file layouts that append it with its
// trailing records to a player program. The streaming pieces (PackagePartWriter and the
// trailer writers) write into any ByteSink, so that the package builder can send gigabytes
// to a file; the Build... functions put the same bytes into memory for tests and tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/package_records.h"

namespace px {

// Every offset and size in the records is a signed 32-bit value: no output file may be
// longer than this.
constexpr uint64_t kMaxPackageFileSize = 0x7FFFFFFF;

// The bytes of a package part in front of its pictures' data: the options and one entry
// record per picture (count includes the background).
constexpr uint64_t PackagePartHeadSize(uint64_t count) {
  return PackageOptions::kSize + uint64_t(PictureEntry::kSize) * count;
}

enum class WriteError {
  kNone,
  kWriteFailed,  // the sink refused bytes
  kTooLarge,     // the output would pass kMaxPackageFileSize
  kWrongCount,   // more or fewer pictures than announced
  kReadFailed,   // a source copied into the output could not be read
};

const char* DescribeWriteError(WriteError error);

// Streams a package part: Begin writes the options and keeps room for the entry table;
// each AddPicture appends one picture's data; Finish writes the table, whose sizes are
// therefore the sizes of the bytes written.
class PackagePartWriter {
 public:
  // The part starts at the sink's position, which becomes the options' base (the length
  // of whatever program was written in front of it); count includes the background.
  WriteError Begin(ByteSink* sink, PackageOptions options, int32_t count);
  WriteError AddPicture(const std::string& commentary, int32_t effect_style, const uint8_t* data, size_t size);
  // The same with the picture's bytes copied from a source a piece at a time.
  WriteError AddPictureFrom(const std::string& commentary, int32_t effect_style, ByteSource& data);
  WriteError Finish();

  // The options as written (count and base filled in).
  const PackageOptions& Options() const { return options_; }
  uint64_t Length() const;  // of the part so far

 private:
  ByteSink* sink_ = nullptr;
  PackageOptions options_;
  uint64_t start_ = 0;
  std::vector<PictureEntry> entries_;
  int32_t next_offset_ = 0;
};

// After the package part of an EXE package: the options copy, and the thumbnail block and
// skin block with their trailing records as the layout needs.
WriteError WriteExeTrailer(ByteSink& sink, PackageLayout layout, const PackageOptions& options,
                           const std::vector<std::vector<uint8_t>>& thumbnails, const std::vector<uint8_t>& skin);

// The thumbnail block (one ThumbnailEntry per picture, then the thumbnails) and its
// ThumbnailHeader for a box of box_w x box_h.
WriteError WriteThumbnailBlock(ByteSink& sink, const std::vector<std::vector<uint8_t>>& thumbnails,
                               int32_t box_w = 80, int32_t box_h = 80);

// After the package part of a screensaver or lanternslide: the MP3 data (none when null or
// empty), copied a piece at a time, the music entry and the options copy.
WriteError WriteMusicTrailer(ByteSink& sink, const PackageOptions& options, uint64_t package_length,
                             ByteSource* mp3);

// Appends every byte of a source to a sink a piece at a time.
WriteError CopySource(ByteSource& from, ByteSink& to);

struct PackagePicture {
  std::string commentary;
  int32_t effect_style = 1;
  std::vector<uint8_t> jpeg;  // a complete JPEG file
};

// The package part: options (count and base filled in here), the entries, the data.
// pictures[0] is the background.
std::vector<uint8_t> BuildPackagePart(PackageOptions options, const std::vector<PackagePicture>& pictures,
                                      int32_t base);

// A `.qpk` file: the package part at offset 0.
std::vector<uint8_t> BuildQpkFile(const PackageOptions& options, const std::vector<PackagePicture>& pictures);

// What the EXE layouts append after the package part.
struct ExeExtras {
  std::vector<uint8_t> skin;                     // whole skin file (skinned layouts)
  std::vector<std::vector<uint8_t>> thumbnails;  // one JPEG per shown picture (thumbnail layout)
};

// An EXE package: the player program, the package part, the options copy, and the
// thumbnail and skin blocks with their trailing records as `layout` needs.
std::vector<uint8_t> BuildExePackage(const std::vector<uint8_t>& player, PackageLayout layout,
                                     const PackageOptions& options,
                                     const std::vector<PackagePicture>& pictures, const ExeExtras& extras);

// A screensaver or lanternslide: player program, package part, optional MP3 data, music
// entry, options copy. An empty mp3 writes the "no music" entry.
std::vector<uint8_t> BuildMusicPackage(const std::vector<uint8_t>& player, const PackageOptions& options,
                                       const std::vector<PackagePicture>& pictures,
                                       const std::vector<uint8_t>& mp3);

}  // namespace px
