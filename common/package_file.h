// Finding a package inside a file and reading its entries. Every size and offset taken
// from the file is checked against the file before it is used.
#pragma once

#include <cstdint>
#include <vector>

#include "common/byte_source.h"
#include "common/package_records.h"

namespace px {

// How the records trail the package; each program knows its own layout.
enum class PackageLayout {
  kQpk,                    // package at offset 0, nothing after it
  kOptionsLast,            // EXE styles 1, 2, 3: ends with the options copy
  kSkinned,                // EXE styles 0, 4: options copy, skin, skin trailer
  kSkinnedWithThumbnails,  // EXE style 5: options copy, thumbnails, header, skin, trailer
  kWithMusic,              // screensaver and lanternslide: music, music entry, options copy
};

enum class PackageError {
  kNone,
  kTooShort,       // the file cannot hold the trailing records
  kBadTrailer,     // a size in the trailing records points outside the file
  kNotAPackage,    // the options copy lacks its magic text
  kBadCount,       // fewer than two entries, or more than the file holds
  kBadBase,        // the package part does not fit between the program and the records
  kBadEntry,       // an entry's data lies outside the package file
  kNoMemory,       // an entry's data does not fit into memory
};

const char* DescribePackageError(PackageError error);

struct ByteRange {
  uint64_t offset = 0;
  uint64_t size = 0;
};

struct LocatedPackage {
  PackageOptions options;
  uint64_t base = 0;
  int32_t count = 0;
  ByteRange skin;        // skinned layouts
  ByteRange thumbnails;  // the block of ThumbnailEntry records and thumbnails
  int32_t thumbnail_count = 0;
  bool has_music = false;
  ByteRange music;       // the MP3 bytes when has_music
  // The older ".qpu" layout keeps its records after a 1200-byte header, 124 bytes each.
  bool older = false;
  uint64_t record_area = PackageOptions::kSize;
  uint64_t entry_size = PictureEntry::kSize;

  uint64_t EntryOffset(int index) const { return base + record_area + entry_size * uint64_t(index); }
};

PackageError LocatePackage(ByteSource& file, PackageLayout layout, LocatedPackage* out);

// Reads entry `index` (0 is the background) of a located package; an older package's
// record is given in the newer form (it carries no effect style: see LocatedPackage::older).
PackageError ReadPictureEntry(ByteSource& file, const LocatedPackage& package, int index,
                              PictureEntry* entry);
// Every entry's record and data lie inside the file (kBadEntry otherwise).
PackageError CheckPackageEntries(ByteSource& file, const LocatedPackage& package);
// Reads the JPEG bytes of an entry; kNoMemory when they do not fit into memory.
PackageError ReadPictureData(ByteSource& file, const LocatedPackage& package,
                             const PictureEntry& entry, std::vector<uint8_t>* data);

// Reads the whole skin block of a skinned layout; kNoMemory when it does not fit into memory.
PackageError ReadSkinBlock(ByteSource& file, const LocatedPackage& package, std::vector<uint8_t>* skin);

}  // namespace px
