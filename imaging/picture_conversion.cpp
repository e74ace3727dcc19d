/*
 * Turns a picture file or a bitmap into the package JPEG. File conversion loads through
 * LoadPictureFile and maps each load status to an error text. A thumbnail is scaled only when it
 * overflows the box.
 */
#include "imaging/picture_conversion.h"

#include <new>

#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"
#include "imaging/resample.h"

namespace px {

bool ConvertPictureFileToJpeg(const std::string& path, const LeadByteTable& lead, std::vector<uint8_t>* jpeg,
                              std::string* error) {
  std::string ignored;
  std::string* why = error ? error : &ignored;
  Bitmap24 picture;
  const LoadResult loaded = LoadPictureFile(path, lead, &picture);
  switch (loaded.status) {
    case LoadStatus::kLoaded:
      try {
        // The encoder's lack of memory ends as false with kNotEnoughMemory.
        if (EncodePackageJpeg(picture, jpeg, why)) return true;
      } catch (const std::bad_alloc&) {
        *why = kNotEnoughMemory;
      }
      break;
    case LoadStatus::kSignatureMismatch: *why = loaded.message; break;
    case LoadStatus::kFailed: *why = loaded.detail; break;
    case LoadStatus::kNotReadable: *why = "This kind of picture file is not read."; break;
  }
  // Every failing path leaves jpeg empty.
  jpeg->clear();
  return false;
}

bool EncodeThumbnailJpeg(const Bitmap24& picture, int box_w, int box_h, std::vector<uint8_t>* jpeg,
                         std::string* error) {
  // Both sides must fit: a 100x50 picture in an 80x80 box is scaled.
  if (picture.Width() <= box_w && picture.Height() <= box_h) return EncodePackageJpeg(picture, jpeg, error);
  Bitmap24 box;
  if (!FitIntoBox(picture, box_w, box_h, &box)) {
    if (error) *error = "The picture cannot be scaled.";
    return false;
  }
  return EncodePackageJpeg(box, jpeg, error);
}

}  // namespace px
