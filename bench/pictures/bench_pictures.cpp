// Speed of the picture layer, each figure beside a reference measured in the same run:
//   - decoding a large PNG and a large TIFF through the picture dispatch, as a ratio to
//     decoding the same bytes with bare libpng / libtiff (no conversion, no checks of ours);
//   - the triangle resample of a 4000 x 3000 picture into an 80 x 80 box (the thumbnail)
//     and to 1024 x 768, with copying the source once as the yardstick.
// Run it from the build without sanitizers: scripts/bench.sh bench_pictures
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/shared/bench_support.h"
#include "common/byte_source.h"
#include "imaging/picture_files.h"
#include "imaging/resample.h"

namespace {

using px::bench::BestMs;
using px::bench::MakePhoto;

// libpng's write callback appends each piece of encoded output to the vector that EncodePng
// registered as the I/O pointer.
void PngWrite(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// The output is in memory, so there is nothing to flush.
void PngFlush(png_structp) {}

// Encodes the bitmap as an 8-bit, non-interlaced RGB PNG in memory. Any libpng error jumps back to
// the setjmp and aborts the run.
std::vector<uint8_t> EncodePng(const px::Bitmap24& b) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, uint32_t(b.Width()), uint32_t(b.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The bitmap stores blue first, as the byte swaps in EncodeTiff and picdecode show. This tells
  // libpng to read the rows as BGR so that the file holds RGB.
  png_set_bgr(png);
  for (int y = 0; y < b.Height(); ++y) png_write_row(png, const_cast<uint8_t*>(b.Row(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A read cursor over borrowed encoded bytes, used by PngRead.
struct PngInput {
  const std::vector<uint8_t>* bytes;
  size_t pos;
};
// libpng asks for exactly n bytes each time. They are copied from the cursor, which then advances.
void PngRead(png_structp png, png_bytep dst, png_size_t n) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  std::memcpy(dst, in->bytes->data() + in->pos, n);
  in->pos += n;
}

// Bare libpng: rows as stored (RGB), into one buffer.
void BareLibpng(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* pixels) {
  // No transforms are set, so rows arrive as stored. The stride is libpng's row size, 4000 * 3 =
  // 12000 bytes for the benchmark photo.
  PngInput in{&bytes, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_read_fn(png, &in, PngRead);
  png_read_info(png, info);
  const size_t stride = png_get_rowbytes(png, info);
  const uint32_t h = png_get_image_height(png, info);
  pixels->resize(stride * h);
  for (uint32_t y = 0; y < h; ++y) png_read_row(png, pixels->data() + stride * y, nullptr);
  // Reading the chunks after the image data makes the bare side consume the whole file.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
}

// libtiff writes here through a named file, so the encoding goes to a temporary path and is then
// read back and deleted. With 16 rows per strip, a 3000-row picture gives 188 strips, the last of
// which holds 8 rows.
std::vector<uint8_t> EncodeTiff(const px::Bitmap24& b, uint16_t compression) {
  const std::string path = "/tmp/pixolune_bench_pictures.tif";
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(b.Width()));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(b.Height()));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
  // Each row is rebuilt with its first and third bytes exchanged, so the file holds RGB.
  std::vector<uint8_t> row(size_t(b.Width()) * 3);
  for (int y = 0; y < b.Height(); ++y) {
    const uint8_t* src = b.Row(y);
    for (int x = 0; x < b.Width(); ++x) {
      row[x * 3] = src[x * 3 + 2];
      row[x * 3 + 1] = src[x * 3 + 1];
      row[x * 3 + 2] = src[x * 3];
    }
    TIFFWriteScanline(tif, row.data(), uint32_t(y), 0);
  }
  TIFFClose(tif);
  std::vector<uint8_t> bytes;
  px::ReadWholeFile(path, &bytes);
  std::remove(path.c_str());
  return bytes;
}

// Bare libtiff over the same bytes: open from memory, decode every strip.
struct TiffMemory {
  // The bytes are borrowed from the caller. pos is the cursor that TRead and TSeek share.
  const std::vector<uint8_t>* bytes;
  uint64_t pos;
};
// Copies min(n, bytes left) and returns that count, or 0 at or past the end. For example, with
// size 100, pos 90 and n 16, it copies and returns 10.
tmsize_t TRead(thandle_t h, void* d, tmsize_t n) {
  auto* m = static_cast<TiffMemory*>(h);
  const uint64_t left = m->pos < m->bytes->size() ? m->bytes->size() - m->pos : 0;
  const size_t c = size_t(std::min<uint64_t>(uint64_t(n), left));
  std::memcpy(d, m->bytes->data() + m->pos, c);
  m->pos += c;
  return tmsize_t(c);
}
// The handle is opened only for reading, so writes report 0 bytes.
tmsize_t TWrite(thandle_t, void*, tmsize_t) { return 0; }
// The new position is the offset added to the current position, to the size for SEEK_END, or to 0
// otherwise.
toff_t TSeek(thandle_t h, toff_t off, int whence) {
  auto* m = static_cast<TiffMemory*>(h);
  m->pos = (whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->bytes->size() : 0) + off;
  return m->pos;
}
int TClose(thandle_t) { return 0; }
toff_t TSize(thandle_t h) { return static_cast<TiffMemory*>(h)->bytes->size(); }
// Offers the whole buffer as the file's mapping. TUnmap has nothing to release.
int TMap(thandle_t h, void** base, toff_t* size) {
  auto* m = static_cast<TiffMemory*>(h);
  *base = const_cast<uint8_t*>(m->bytes->data());
  *size = m->bytes->size();
  return 1;
}
void TUnmap(thandle_t, void*, toff_t) {}

void BareLibtiff(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* pixels) {
  TiffMemory m{&bytes, 0};
  TIFF* tif = TIFFClientOpen("bench", "r", &m, TRead, TWrite, TSeek, TClose, TSize, TMap, TUnmap);
  // The buffer holds a full strip for every strip, so a short last strip still fits. For example,
  // 4000 * 3 * 16 = 192000 bytes times 188 strips.
  const tmsize_t strip = TIFFStripSize(tif);
  const uint32_t strips = TIFFNumberOfStrips(tif);
  pixels->resize(size_t(strip) * strips);
  for (uint32_t s = 0; s < strips; ++s) TIFFReadEncodedStrip(tif, s, pixels->data() + size_t(strip) * s, strip);
  TIFFClose(tif);
}

// Prints the best of 5 runs for each side. A ratio above 1 means our dispatch is slower than the
// bare library. A failed load of ours aborts the run.
void DecodeRatio(const char* label, px::PictureFormat format, const std::vector<uint8_t>& bytes,
                 void (*bare)(const std::vector<uint8_t>&, std::vector<uint8_t>*)) {
  // Both sides decode into fresh memory each time, as a viewer does for every picture.
  const double ours = BestMs(5, [&] {
    px::Bitmap24 picture;
    if (px::DecodePictureBytes(format, bytes.data(), bytes.size(), nullptr, 0, &picture).status !=
        px::LoadStatus::kLoaded)
      std::abort();
  });
  const double reference = BestMs(5, [&] {
    std::vector<uint8_t> raw;
    bare(bytes, &raw);
  });
  std::printf("%-34s %8.1f ms  bare library %8.1f ms  ratio %.2f  (%zu bytes)\n", label, ours, reference,
              ours / reference, bytes.size());
}

}  // namespace

int main() {
  const px::Bitmap24 photo = MakePhoto(4000, 3000);

  // Each format is encoded from the same photo. TIFF is measured both uncompressed and with LZW.
  DecodeRatio("PNG 4000x3000 decode", px::PictureFormat::kPng, EncodePng(photo), BareLibpng);
  DecodeRatio("TIFF 4000x3000 (none) decode", px::PictureFormat::kTiff, EncodeTiff(photo, COMPRESSION_NONE),
              BareLibtiff);
  DecodeRatio("TIFF 4000x3000 (LZW) decode", px::PictureFormat::kTiff, EncodeTiff(photo, COMPRESSION_LZW),
              BareLibtiff);

  px::Bitmap24 copy, thumb, screen;
  const double copy_ms = px::bench::CopyYardstickMs(photo, &copy);
  // The printed width and height show the size FitIntoBox produced within the 80 x 80 box. The
  // output bitmaps are reused across runs.
  const double thumb_ms = BestMs(5, [&] { px::FitIntoBox(photo, 80, 80, &thumb); });
  const double screen_ms = BestMs(5, [&] { px::ResampleTriangle(photo, 1024, 768, &screen); });
  std::printf("%-34s %8.1f ms\n", "copy 4000x3000 (yardstick)", copy_ms);
  std::printf("%-34s %8.1f ms  ratio to copy %.1f  (%dx%d)\n", "triangle 4000x3000 into 80x80", thumb_ms,
              thumb_ms / copy_ms, thumb.Width(), thumb.Height());
  std::printf("%-34s %8.1f ms  ratio to copy %.1f\n", "triangle 4000x3000 to 1024x768", screen_ms,
              screen_ms / copy_ms);
  return 0;
}
