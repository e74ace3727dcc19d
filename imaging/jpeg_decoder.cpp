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

// Reads the header up to the frame and refuses a picture beyond the decoder's limits
// before the library allocates its whole-picture buffers.
bool ReadHeader(jpeg_decompress_struct& info, std::string* error) {
  jpeg_read_header(&info, TRUE);
  if (info.image_width > JDIMENSION(Bitmap24::kMaxSide) || info.image_height > JDIMENSION(Bitmap24::kMaxSide) ||
      int64_t(info.image_width) * info.image_height > Bitmap24::kMaxPixels) {
    *error = "The picture is too large.";
    return false;
  }
  return true;
}

bool Decode(Bitmap24* out, std::string* error, jpeg_decompress_struct& info, std::vector<uint8_t>& cmyk_row) {
  if (!ReadHeader(info, error)) return false;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  const int w = int(info.output_width), h = int(info.output_height);
  if (!out->CreateForOverwrite(w, h)) {
    *error = kNotEnoughMemory;  // the size passed ReadHeader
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

bool LooksLikeJpeg(const uint8_t* head, size_t size, std::string* error) {
  if (head && size >= 4 && head[0] == 0xFF && head[1] == 0xD8) return true;
  *error = "Not a JPEG file.";
  return false;
}

// Runs the decoder over the bytes of `memory` or, when it is null, of `file`: the whole
// picture into *out, or only the header into *size when out is null.
bool DecodeJpegInto(const uint8_t* memory, size_t memory_size, ByteSource* file, Bitmap24* out, JpegSize* size,
                    std::string* const error) {
  jpeg_decompress_struct info;
  JpegErrors err;
  InitJpegErrors(err);
  info.err = &err.base;
  std::vector<uint8_t> cmyk_row;
  std::unique_ptr<ChunkSource> chunks;
  if (!memory) chunks.reset(new ChunkSource);
  // Objects touched after the jump live outside this frame's registers.
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) {
    jpeg_create_decompress(&info);
    if (memory) jpeg_mem_src(&info, const_cast<unsigned char*>(memory), static_cast<unsigned long>(memory_size));
    else AttachChunkSource(info, *chunks, *file);
    if (out) {
      ok = Decode(out, error, info, cmyk_row);
    } else if (ReadHeader(info, error)) {
      size->width = int(info.image_width);
      size->height = int(info.image_height);
      ok = true;
    }
  } else {
    *error = std::string("JPEG error: ") + err.message;
    if (out) out->Clear();
  }
  jpeg_destroy_decompress(&info);
  return ok;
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
