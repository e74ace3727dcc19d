// PNG through libpng, expanded to 8-bit BGR: palettes and grey levels become colours,
// 16-bit samples are scaled with rounding, alpha is dropped.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "imaging/formats/library_memory_text.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

struct PngJob {
  const uint8_t* data;
  size_t size;
  size_t pos;
  RasterImage* image;
  char message[128];
  bool out_of_memory;  // libpng's own allocation failed
};

void OnPngError(png_structp png, png_const_charp text) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "PNG error: %s", text ? text : "");
  job->out_of_memory = SaysOutOfMemory(text);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep dst, png_size_t n) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (n > job->size - job->pos) png_error(png, "file truncated");
  std::memcpy(dst, job->data + job->pos, n);
  job->pos += n;
}

// Holds no object with a destructor and calls nothing that throws: libpng leaves it with
// longjmp on errors, and the caller destroys the library's objects on every path.
bool Run(png_structp png, png_infop info, PngJob* job) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, job, ReadFromMemory);
  png_set_user_limits(png, Bitmap24::kMaxSide, Bitmap24::kMaxSide);
  png_set_chunk_malloc_max(png, 16u << 20);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (const char* why = PictureSizeProblem(w, h)) {
    std::snprintf(job->message, sizeof job->message, "%s", why);
    return false;
  }
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (depth == 16) png_set_scale_16(png);
  png_set_strip_alpha(png);  // also the alpha that expanding a tRNS chunk adds
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(w) * 3) png_error(png, "unexpected row layout");
  if (!job->image->CreateBgr(int(w), int(h))) {
    job->out_of_memory = true;
    return false;
  }
  // Row by row into the picture, as png_read_image would, without a table of row pointers.
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, job->image->Bgr().Row(int(y)), nullptr);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool DecodePngFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    *error = "Not a PNG file.";
    return false;
  }
  PngJob job{data, size, 0, image, {}, false};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning);
  if (!png) {
    *error = kNotEnoughMemory;
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) job.out_of_memory = true;
  const bool ok = info && Run(png, info, &job);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) {
    *image = RasterImage();
    *error = job.out_of_memory ? kNotEnoughMemory : job.message[0] ? job.message : "The PNG file is damaged.";
  }
  return ok;
}

}  // namespace px
