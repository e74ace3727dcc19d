/*
 * Encodes a picture as JPEG at kPackageJpegQuality through EncodeJpeg.
 */
#include "imaging/picture_encoders.h"

#include "imaging/jpeg_codec.h"

namespace px {

bool EncodePackageJpeg(const Bitmap24& picture, std::vector<uint8_t>* out, std::string* error) {
  return EncodeJpeg(picture, kPackageJpegQuality, out, error);
}

}  // namespace px
