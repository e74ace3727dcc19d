// Picture files by extension: which extensions the viewer browses, which it reads and
// with what, the Open dialog's filter list, reading one file into a 24-bit bitmap and
// writing one back as JPEG or BMP. Shared by the viewer and the authoring program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/path_names.h"  // UpperExtension
#include "imaging/bitmap24.h"

namespace px {

enum class PictureFormat {
  kNone, kJpeg, kBmp, kGif, kPng, kTiff, kEps, kPhotoCd, kPaintShopPro, kPhotoshop, kRla, kHaloCut,
  kPortableMap, kPcx, kTarga, kAutodesk, kSgi
};


// The reader for an upper-cased extension, kNone for extensions that are not read.
PictureFormat FormatForExtension(const std::string& upper_ext);

// The 13 extensions that the viewer walks through in a folder.
bool IsBrowsableExtension(const std::string& upper_ext);

struct FileFilter {
  const char* description;
  const char* patterns;
};
// The filters of the Open Other File dialog, in order.
const std::vector<FileFilter>& OpenPictureFilters();

enum class LoadStatus {
  kLoaded,
  kSignatureMismatch,  // JPEG, BMP, GIF only: message holds "Defective ... file"
  kFailed,             // the reader refused the file; detail says why
  kNotReadable,        // the extension is in no row of the table: nothing was read
};

struct LoadResult {
  LoadStatus status = LoadStatus::kNotReadable;
  std::string message;  // the user-visible text for kSignatureMismatch
  std::string detail;   // why a reader refused the file
};

// Picture files larger than this are refused unread: the file, the decoded picture and its
// 24-bit copy must fit into a 32-bit program's memory together.
constexpr uint64_t kMaxPictureFileBytes = uint64_t(128) << 20;

// Reads a whole picture file into memory. False for a file that cannot be read (*why
// empty), one over kMaxPictureFileBytes (refused unread) and one that does not fit into
// memory (*why says which).
bool ReadWholePictureFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* why);

// Reads the picture file at path by its extension into a 24-bit bitmap. For ".CUT" and
// ".PAL" the companion palette (the path with its last three characters replaced by "pal")
// is used when it exists. Files over kMaxPictureFileBytes and a lack of memory anywhere
// while reading give kFailed.
LoadResult LoadPictureFile(const std::string& path, const LeadByteTable& lead, Bitmap24* picture);

// Same, over bytes already in memory; palette is the companion palette's bytes, if any.
LoadResult DecodePictureBytes(PictureFormat format, const uint8_t* data, size_t size, const uint8_t* palette,
                              size_t palette_size, Bitmap24* picture);

// The name of the companion palette file of a CUT picture.
std::string CompanionPalettePath(const std::string& path);

enum class SaveStatus { kWritten, kIgnored, kFailed };

// The writer for an upper-cased extension: kJpeg for ".JPG", ".JPEG" and ".JPE", kBmp for
// ".BMP", kNone for the rest.
PictureFormat WriterForExtension(const std::string& upper_ext);

// Writes picture by the extension of path (WriterForExtension): JPEG as a baseline JPEG of
// quality 90, BMP as a 24-bit BMP file; any other extension writes nothing (kIgnored).
SaveStatus SavePictureAs(const std::string& path, const Bitmap24& picture, const LeadByteTable& lead,
                         std::string* error);

}  // namespace px
