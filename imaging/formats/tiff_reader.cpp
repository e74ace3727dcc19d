// TIFF through libtiff: the first picture of the file. Plain 8-bit RGB strips are read
// row by row; every other layout (palette, grey, 16-bit, CMYK, YCbCr, tiles, orientation)
// goes through libtiff's RGBA conversion.
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "imaging/formats/library_memory_text.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// Serves libtiff's read, seek and map calls from the bytes in memory; pos is the read position and
// may be set past size.
struct MemoryFile {
  const uint8_t* data;
  size_t size;
  uint64_t pos;
  char message[160];  // the first error libtiff reported
  bool out_of_memory;  // that error says one of its allocations failed
};

// Copies up to n bytes from pos, fewer near the end and none once pos is at or past size, so
// libtiff sees a short read instead of bytes beyond the buffer.
tmsize_t ReadProc(thandle_t h, void* dst, tmsize_t n) {
  auto* f = static_cast<MemoryFile*>(h);
  if (n <= 0 || f->pos >= f->size) return 0;
  size_t count = std::min<uint64_t>(uint64_t(n), f->size - f->pos);
  std::memcpy(dst, f->data + f->pos, count);
  f->pos += count;
  return tmsize_t(count);
}
// The file is opened for reading only; any write reports zero bytes.
tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }
// whence picks the current position, the end or the start as the base for off; a position past
// size makes later reads return 0.
toff_t SeekProc(thandle_t h, toff_t off, int whence) {
  auto* f = static_cast<MemoryFile*>(h);
  uint64_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
  f->pos = base + off;
  return f->pos;
}
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return static_cast<MemoryFile*>(h)->size; }
// Reports the whole buffer as mapped, so libtiff can read strips straight from it.
int MapProc(thandle_t h, void** base, toff_t* size) {
  auto* f = static_cast<MemoryFile*>(h);
  *base = const_cast<uint8_t*>(f->data);
  *size = f->size;
  return 1;
}
void UnmapProc(thandle_t, void*, toff_t) {}

int OnTiffError(TIFF*, void* user, const char* module, const char* fmt, va_list ap) {
  auto* f = static_cast<MemoryFile*>(user);
  // Only the first error is kept, prefixed with "TIFF error: " and cut to the buffer; its text
  // after the prefix decides out_of_memory.
  if (!f->message[0]) {
    int n = std::snprintf(f->message, sizeof f->message, "TIFF error: ");
    std::vsnprintf(f->message + n, sizeof f->message - size_t(n), fmt, ap);
    f->out_of_memory = SaysOutOfMemory(f->message + n);
  }
  return 1;
}
// Warnings are dropped.
int OnTiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Closes the handle on every return after the open.
struct TiffCloser {
  TIFF* tif;
  ~TiffCloser() {
    if (tif) TIFFClose(tif);
  }
};

// An allocation failure inside libtiff wins over its message, and its message wins over the
// caller's own reason.
bool Fail(std::string* error, const MemoryFile& f, const char* why) {
  *error = f.out_of_memory ? kNotEnoughMemory : f.message[0] ? f.message : why;
  return false;
}

bool ReadPlainRgb(TIFF* tif, int w, int h, uint16_t samples, RasterImage* image) {
  // The scanline must hold at least w pixels of samples bytes; for a 4-sample line, stepping src
  // by samples skips the fourth byte.
  std::vector<uint8_t> line(size_t(TIFFScanlineSize64(tif)));
  if (line.size() < size_t(w) * samples) return false;
  for (int y = 0; y < h; ++y) {
    if (TIFFReadScanline(tif, line.data(), uint32_t(y), 0) < 0) return false;
    uint8_t* dst = image->Bgr().Row(y);
    const uint8_t* src = line.data();
    for (int x = 0; x < w; ++x, src += samples) {
      // File order is red, green, blue; the picture stores blue first.
      dst[x * 3] = src[2];
      dst[x * 3 + 1] = src[1];
      dst[x * 3 + 2] = src[0];
    }
  }
  return true;
}

bool ReadThroughRgba(TIFF* tif, int w, int h, RasterImage* image) {
  char why[1024];
  // Asks libtiff whether its RGBA conversion handles this layout; the reason it writes into why is
  // not used.
  if (!TIFFRGBAImageOK(tif, why)) return false;
  // One 32-bit value per pixel, w times h of them.
  std::vector<uint32_t> raster(size_t(w) * size_t(h));
  // Top-left orientation puts raster row 0 at the picture's top whatever the file's orientation
  // tag says.
  if (!TIFFReadRGBAImageOriented(tif, uint32_t(w), uint32_t(h), raster.data(), ORIENTATION_TOPLEFT, 0))
    return false;
  for (int y = 0; y < h; ++y) {
    uint8_t* dst = image->Bgr().Row(y);
    const uint32_t* src = &raster[size_t(y) * size_t(w)];
    for (int x = 0; x < w; ++x) {
      dst[x * 3] = uint8_t(TIFFGetB(src[x]));
      dst[x * 3 + 1] = uint8_t(TIFFGetG(src[x]));
      dst[x * 3 + 2] = uint8_t(TIFFGetR(src[x]));
    }
  }
  return true;
}

}  // namespace

bool DecodeTiffFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  // Reading starts at pos 0 with no error message and no memory failure recorded.
  MemoryFile file{data, size, 0, {}, false};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return Fail(error, file, kNotEnoughMemory);
  TIFFOpenOptionsSetErrorHandlerExtR(options, OnTiffError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options, OnTiffWarning, &file);
  // Caps any single libtiff allocation at four bytes per pixel of the largest allowed picture, the
  // size of the RGBA raster.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(Bitmap24::kMaxPixels) * 4);
  TiffCloser closer{TIFFClientOpenExt("picture", "r", &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                      MapProc, UnmapProc, options)};
  TIFFOpenOptionsFree(options);
  TIFF* tif = closer.tif;
  if (!tif) return Fail(error, file, "Not a TIFF file.");
  uint32_t w = 0, h = 0;
  // A missing width or height stays 0 and is left to CheckPictureSize.
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  if (!CheckPictureSize(w, h, error)) return false;
  if (!image->CreateBgr(int(w), int(h))) return Fail(error, file, kNotEnoughMemory);
  uint16_t photometric = 0, bits = 0, samples = 0, planar = 0, orientation = 0;
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
  // Photometric has no default here; if the tag is absent it stays 0 and the picture takes the
  // RGBA path.
  TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
  // Only contiguous 8-bit RGB or RGBA, top-left and in strips, is read directly.
  const bool plain = photometric == PHOTOMETRIC_RGB && bits == 8 && (samples == 3 || samples == 4) &&
                     planar == PLANARCONFIG_CONTIG && orientation == ORIENTATION_TOPLEFT && !TIFFIsTiled(tif);
  const bool ok = plain ? ReadPlainRgb(tif, int(w), int(h), samples, image)
                        : ReadThroughRgba(tif, int(w), int(h), image);
  if (!ok) {
    *image = RasterImage();
    return Fail(error, file, "The TIFF file is damaged or of a kind that cannot be read.");
  }
  return true;
}

}  // namespace px
