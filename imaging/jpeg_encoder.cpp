#include "imaging/jpeg_codec.h"

#include <cstdlib>
#include <new>

#include "imaging/jpeg_errors.h"

namespace px {
namespace {

bool EncodeJpegInto(const Bitmap24& picture, int quality, std::vector<uint8_t>* out,
                    std::string* const error) {
  out->clear();
  if (picture.Empty()) {
    *error = "Nothing to encode.";
    return false;
  }
  jpeg_compress_struct info;
  JpegErrors err;
  InitJpegErrors(err);
  info.err = &err.base;
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(picture.Width());
    info.image_height = JDIMENSION(picture.Height());
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      JSAMPROW row = const_cast<uint8_t*>(picture.Row(int(info.next_scanline)));
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    ok = true;
  } else {
    *error = std::string("JPEG error: ") + err.message;
  }
  jpeg_destroy_compress(&info);
  // Copied out after the library is done, so that running out of memory here unwinds
  // through no libjpeg frame.
  try {
    if (ok) out->assign(buffer, buffer + length);
  } catch (const std::bad_alloc&) {
    ok = false;
    *error = kNotEnoughMemory;
  }
  std::free(buffer);
  return ok;
}

}  // namespace

bool EncodeJpeg(const Bitmap24& picture, int quality, std::vector<uint8_t>* out, std::string* error) {
  std::string ignored;
  return EncodeJpegInto(picture, quality, out, error ? error : &ignored);
}

}  // namespace px
