/*
 * Compresses a flat picture with libjpeg into a memory buffer and returns the encoded bytes.
 */
#include "tests/shared/libjpeg_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace px {

std::vector<uint8_t> FlatLibjpegFile(int width, int height, int components, bool progressive, uint8_t level) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = components;
  // in_color_space has to be set before jpeg_set_defaults, which picks the component setup from
  // it; only 4 gives CMYK, and any other count is treated as grey.
  info.in_color_space = components == 4 ? JCS_CMYK : JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(size_t(width) * size_t(components), level);
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  // There is no failure return, since libjpeg's standard error manager ends the process on an
  // error.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace px
