/*
 * Decodes JPEG data into a local bitmap, which is moved into the image only on success.
 */
#include "imaging/formats/readers.h"
#include "imaging/jpeg_codec.h"

namespace px {

bool DecodeJpegFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  Bitmap24 picture;
  if (!DecodeJpeg(data, size, &picture, error)) return false;
  image->AdoptBgr(std::move(picture));
  return true;
}

}  // namespace px
