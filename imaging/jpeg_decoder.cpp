#include "imaging/jpeg_codec.h"

#include <cstring>
#include <memory>

#include <jerror.h>

#include "imaging/jpeg_errors.h"

namespace px {
namespace {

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

// Bytes for the library from a ByteSource, read a chunk at a time: a file of any length is
// decoded, or its header read, without holding the file in memory.
struct ChunkSource {
  static constexpr size_t kChunk = 64 * 1024;
  jpeg_source_mgr base;
  ByteSource* source;
  uint64_t offset;
  JOCTET buffer[kChunk];
};

void ChunkInit(j_decompress_ptr) {}
void ChunkTerm(j_decompress_ptr) {}

boolean ChunkFill(j_decompress_ptr info) {
  auto* src = reinterpret_cast<ChunkSource*>(info->src);
  const uint64_t left = src->source->Size() > src->offset ? src->source->Size() - src->offset : 0;
  const size_t n = size_t(left < ChunkSource::kChunk ? left : ChunkSource::kChunk);
  if (n == 0 || !src->source->ReadAt(src->offset, src->buffer, n)) {
    // The end of the data, as the memory source answers it: a warning and an end marker.
    WARNMS(info, JWRN_JPEG_EOF);
    src->buffer[0] = 0xFF;
    src->buffer[1] = JPEG_EOI;
    src->base.next_input_byte = src->buffer;
    src->base.bytes_in_buffer = 2;
    src->offset = src->source->Size();
    return TRUE;
  }
  src->offset += n;
  src->base.next_input_byte = src->buffer;
  src->base.bytes_in_buffer = n;
  return TRUE;
}

void ChunkSkip(j_decompress_ptr info, long count) {
  auto* src = reinterpret_cast<ChunkSource*>(info->src);
  if (count <= 0) return;
  if (size_t(count) <= src->base.bytes_in_buffer) {
    src->base.next_input_byte += count;
    src->base.bytes_in_buffer -= size_t(count);
    return;
  }
  src->offset += uint64_t(count) - src->base.bytes_in_buffer;
  src->base.bytes_in_buffer = 0;
}

void AttachChunkSource(jpeg_decompress_struct& info, ChunkSource& src, ByteSource& source) {
  src.base.init_source = ChunkInit;
  src.base.fill_input_buffer = ChunkFill;
  src.base.skip_input_data = ChunkSkip;
  src.base.resync_to_restart = jpeg_resync_to_restart;
  src.base.term_source = ChunkTerm;
  src.base.next_input_byte = nullptr;
  src.base.bytes_in_buffer = 0;
  src.source = &source;
  src.offset = 0;
  info.src = &src.base;
}

// How a run of the library ended. Between setjmp and the library's destroy call nothing
// throws: the reason is kept as a value, and the text for the caller is built after the
// library's memory is released.
enum class JpegEnd { kLibraryError, kDone, kTooLarge, kNoRoom };

// Reads the header up to the frame and refuses a picture beyond the decoder's limits
// before the library allocates its whole-picture buffers.
bool ReadHeader(jpeg_decompress_struct& info) {
  jpeg_read_header(&info, TRUE);
  return info.image_width <= JDIMENSION(Bitmap24::kMaxSide) && info.image_height <= JDIMENSION(Bitmap24::kMaxSide) &&
         int64_t(info.image_width) * info.image_height <= Bitmap24::kMaxPixels;
}

JpegEnd Decode(Bitmap24* out, jpeg_decompress_struct& info) {
  if (!ReadHeader(info)) return JpegEnd::kTooLarge;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  const int w = int(info.output_width), h = int(info.output_height);
  if (!out->CreateForOverwrite(w, h)) return JpegEnd::kNoRoom;  // the size passed ReadHeader
  // The CMYK row comes from the library's own pool: released with it, and a lack of memory
  // for it is reported as the library's.
  JSAMPROW cmyk_row =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, JDIMENSION(w) * 4, 1)[0]
           : nullptr;
  while (info.output_scanline < info.output_height) {
    int y = int(info.output_scanline);
    JSAMPROW row = cmyk ? cmyk_row : out->Row(y);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      // No more data: the rest of the picture stays black rather than undefined.
      for (int rest = y; rest < h; ++rest) std::memset(out->Row(rest), 0, out->Stride());
      break;
    }
    if (cmyk) CmykRowToBgr(cmyk_row, out->Row(y), w);
  }
  jpeg_finish_decompress(&info);
  return JpegEnd::kDone;
}

bool LooksLikeJpeg(const uint8_t* head, size_t size, std::string* error) {
  if (head && size >= 4 && head[0] == 0xFF && head[1] == 0xD8) return true;
  *error = "Not a JPEG file.";
  return false;
}

// Runs the decoder over the bytes of `memory` or, when it is null, of `file`: the whole
// picture into *out, or only the header into *size when out is null.
bool DecodeJpegInto(const uint8_t* memory, size_t memory_size, ByteSource* file, Bitmap24* out, JpegSize* size,
                    std::string* const error) {
  std::unique_ptr<ChunkSource> chunks;
  if (!memory) chunks.reset(new ChunkSource);
  jpeg_decompress_struct info;
  info.mem = nullptr;  // destroying is safe even if creating fails
  JpegErrors err;
  InitJpegErrors(err);
  info.err = &err.base;
  // Set inside the jump region and read after a jump: kept out of registers.
  volatile JpegEnd end = JpegEnd::kLibraryError;
  if (setjmp(err.jump) == 0) {
    jpeg_create_decompress(&info);
    if (memory) jpeg_mem_src(&info, const_cast<unsigned char*>(memory), static_cast<unsigned long>(memory_size));
    else AttachChunkSource(info, *chunks, *file);
    if (out) {
      end = Decode(out, info);
    } else if (ReadHeader(info)) {
      size->width = int(info.image_width);
      size->height = int(info.image_height);
      end = JpegEnd::kDone;
    } else {
      end = JpegEnd::kTooLarge;
    }
  }
  jpeg_destroy_decompress(&info);
  if (end == JpegEnd::kLibraryError && out) out->Clear();
  if (end == JpegEnd::kDone) return true;
  *error = end == JpegEnd::kTooLarge ? "The picture is too large."
           : end == JpegEnd::kNoRoom ? kNotEnoughMemory
                                     : DescribeJpegError(err);
  return false;
}

bool ReadHead(ByteSource& file, uint8_t* head, size_t* size) {
  *size = file.Size() < 4 ? size_t(file.Size()) : 4;
  return file.ReadAt(0, head, *size);
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, Bitmap24* out, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  if (!LooksLikeJpeg(data, size, error)) {
    out->Clear();
    return false;
  }
  return DecodeJpegInto(data, size, nullptr, out, nullptr, error);
}

bool DecodeJpegFrom(ByteSource& file, Bitmap24* out, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  uint8_t head[4];
  size_t n = 0;
  if (!ReadHead(file, head, &n) || !LooksLikeJpeg(head, n, error)) {
    out->Clear();
    return false;
  }
  return DecodeJpegInto(nullptr, 0, &file, out, nullptr, error);
}

bool ReadJpegSize(ByteSource& file, JpegSize* size, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  uint8_t head[4];
  size_t n = 0;
  if (!ReadHead(file, head, &n) || !LooksLikeJpeg(head, n, error)) return false;
  return DecodeJpegInto(nullptr, 0, &file, nullptr, size, error);
}

}  // namespace px
