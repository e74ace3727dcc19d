#include "imaging/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <new>

#include <jpeglib.h>

#include "imaging/picture_files.h"

namespace px {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to
// the call that started the work, with the message kept for the caller.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings (corrupt but decodable data) are quiet

void InitErrors(ErrorManager& err) {
  jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = OnMessage;
  err.message[0] = 0;
}

// Adobe writes CMYK JPEG files inverted; both kinds are taken as inverted, which is how
// every picture program in practice stores them.
void CmykRowToBgr(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    int c = in[x * 4], m = in[x * 4 + 1], y = in[x * 4 + 2], k = in[x * 4 + 3];
    out[x * 3 + 0] = uint8_t(y * k / 255);
    out[x * 3 + 1] = uint8_t(m * k / 255);
    out[x * 3 + 2] = uint8_t(c * k / 255);
  }
}

bool Decode(const uint8_t* data, size_t size, Bitmap24* out, std::string* error,
            jpeg_decompress_struct& info, ErrorManager& err, std::vector<uint8_t>& cmyk_row) {
  jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // Refuse oversized pictures before the library allocates its whole-picture buffers.
  if (info.image_width > JDIMENSION(Bitmap24::kMaxSide) || info.image_height > JDIMENSION(Bitmap24::kMaxSide) ||
      int64_t(info.image_width) * info.image_height > Bitmap24::kMaxPixels) {
    *error = "The picture is too large.";
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  const int w = int(info.output_width), h = int(info.output_height);
  if (!out->CreateForOverwrite(w, h)) {
    *error = "The picture is too large.";
    return false;
  }
  if (cmyk) cmyk_row.resize(size_t(w) * 4);
  while (info.output_scanline < info.output_height) {
    int y = int(info.output_scanline);
    JSAMPROW row = cmyk ? cmyk_row.data() : out->Row(y);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      // No more data: the rest of the picture stays black rather than undefined.
      for (int rest = y; rest < h; ++rest) std::memset(out->Row(rest), 0, out->Stride());
      break;
    }
    if (cmyk) CmykRowToBgr(cmyk_row.data(), out->Row(y), w);
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool DecodeJpegInto(const uint8_t* data, size_t size, Bitmap24* out, std::string* const error) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
    out->Clear();
    *error = "Not a JPEG file.";
    return false;
  }
  jpeg_decompress_struct info;
  ErrorManager err;
  InitErrors(err);
  info.err = &err.base;
  std::vector<uint8_t> cmyk_row;
  // Objects touched after the jump live outside this frame's registers.
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) {
    jpeg_create_decompress(&info);
    ok = Decode(data, size, out, error, info, err, cmyk_row);
  } else {
    *error = std::string("JPEG error: ") + err.message;
    out->Clear();
  }
  jpeg_destroy_decompress(&info);
  return ok;
}

bool EncodeJpegInto(const Bitmap24& picture, int quality, std::vector<uint8_t>* out,
                    std::string* const error) {
  out->clear();
  if (picture.Empty()) {
    *error = "Nothing to encode.";
    return false;
  }
  jpeg_compress_struct info;
  ErrorManager err;
  InitErrors(err);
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

bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out, std::string* error) {
  std::string ignored;
  return DecodeJpegInto(data, size, out, error ? error : &ignored);
}

bool EncodeJpeg(const Bitmap24& picture, int quality, std::vector<uint8_t>* out, std::string* error) {
  std::string ignored;
  return EncodeJpegInto(picture, quality, out, error ? error : &ignored);
}

}  // namespace px
