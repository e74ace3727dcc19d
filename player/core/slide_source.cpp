/*
 * Holds the open package file and its located layout, and reads one picture entry at a time from
 * them. LoadEntry reports an error until Open or Adopt has given it a file.
 */
#include "player/core/slide_source.h"

#include <new>
#include <vector>

#include "imaging/jpeg_codec.h"

namespace px {

PackageError SlideSource::Open(std::unique_ptr<ByteSource> file, PackageLayout layout) {
  file_ = std::move(file);
  return LocatePackage(*file_, layout, &package_);
}

void SlideSource::Adopt(std::unique_ptr<ByteSource> file, const LocatedPackage& package) {
  file_ = std::move(file);
  package_ = package;
}

void SlideSource::Close() {
  file_.reset();
  package_ = LocatedPackage{};
}

bool SlideSource::LoadEntry(int index, PictureEntry* entry, Bitmap24* picture, std::string* error) {
  // Both outputs are reset first, so a failure before the record is read leaves both of them
  // empty.
  picture->Clear();
  *entry = PictureEntry{};
  if (!file_) {
    *error = "no package is open";
    return false;
  }
  PackageError err = ReadPictureEntry(*file_, package_, index, entry);
  try {
    std::vector<uint8_t> data;
    // A failed record read skips the data read and falls through to the same error report.
    if (err == PackageError::kNone) err = ReadPictureData(*file_, package_, *entry, &data);
    if (err != PackageError::kNone) {
      *error = DescribePackageError(err);
      return false;
    }
    return DecodeJpeg(data.data(), data.size(), picture, error);
  } catch (const std::bad_alloc&) {
    // A picture's size comes from the package; one too large for memory is skipped like a
    // damaged one.
    picture->Clear();
    *error = "Not enough memory for the picture.";
    return false;
  }
}

}  // namespace px
