#include "imaging/jpeg_codec.h"

#include <cstdlib>
#include <new>

#include <jerror.h>

#include "imaging/jpeg_errors.h"

namespace px {
namespace {

// The file as the library writes it, in a block that grows by doubling. Ours rather than
// jpeg_mem_dest's: that one tells where its block is only when the file is complete, so
// after an error (running out of memory while growing it among them) the block would be
// lost or freed twice.
struct GrowingDestination {
  static constexpr size_t kFirstBlock = 16 * 1024;
  jpeg_destination_mgr base;
  JOCTET* block;
  size_t capacity;
  size_t length;
};

GrowingDestination* DestinationOf(j_compress_ptr info) { return reinterpret_cast<GrowingDestination*>(info->dest); }

void Grow(j_compress_ptr info) {
  GrowingDestination* d = DestinationOf(info);
  const size_t grown = d->capacity ? d->capacity * 2 : GrowingDestination::kFirstBlock;
  void* block = grown > d->capacity ? std::realloc(d->block, grown) : nullptr;
  if (!block) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
  d->block = static_cast<JOCTET*>(block);
  d->base.next_output_byte = d->block + d->capacity;
  d->base.free_in_buffer = grown - d->capacity;
  d->capacity = grown;
}

boolean GrowWhenFull(j_compress_ptr info) {
  Grow(info);
  return TRUE;
}

void MeasureLength(j_compress_ptr info) {
  GrowingDestination* d = DestinationOf(info);
  d->length = d->capacity - d->base.free_in_buffer;
}

void AttachGrowingDestination(jpeg_compress_struct& info, GrowingDestination& d) {
  d.base.init_destination = Grow;
  d.base.empty_output_buffer = GrowWhenFull;
  d.base.term_destination = MeasureLength;
  info.dest = &d.base;
}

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
  GrowingDestination file{};  // no block yet: freeing it is safe on every path
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) {
    jpeg_create_compress(&info);
    AttachGrowingDestination(info, file);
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
  }
  jpeg_destroy_compress(&info);
  // Copied out and described after the library is done, so that running out of memory
  // here unwinds through no libjpeg frame and skips no clean-up.
  try {
    if (ok) out->assign(file.block, file.block + file.length);
    else *error = DescribeJpegError(err);
  } catch (const std::bad_alloc&) {
    ok = false;
    *error = kNotEnoughMemory;
  }
  std::free(file.block);
  return ok;
}

}  // namespace

bool EncodeJpeg(const Bitmap24& picture, int quality, std::vector<uint8_t>* out, std::string* error) {
  std::string ignored;
  return EncodeJpegInto(picture, quality, out, error ? error : &ignored);
}

}  // namespace px
