// The picture as a reader hands it over: either 8-bit indexes into a 256-entry palette or
// 24-bit colour. Every reader fills one of these; ConvertTo24 makes the Bitmap24 that the
// programs draw. Alpha channels are dropped by the readers (colour values kept as stored).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/bitmap24.h"

namespace px {

class RasterImage {
 public:
  enum class Layout { kNone, kIndexed, kBgr };

  // Both refuse sizes that Bitmap24 would refuse, so conversion cannot fail on size. For a
  // size that CheckPictureSize accepts, false means that memory is short.
  bool CreateIndexed(int width, int height);
  bool CreateBgr(int width, int height);
  // Takes over a decoded 24-bit picture.
  void AdoptBgr(Bitmap24&& picture);

  Layout layout() const { return layout_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return layout_ == Layout::kNone; }

  // kIndexed: one byte per pixel, rows top-down without padding. Every index is valid:
  // palette entries a file does not define stay black.
  uint8_t* IndexRow(int y) { return indexes_.data() + size_t(y) * size_t(width_); }
  const uint8_t* IndexRow(int y) const { return indexes_.data() + size_t(y) * size_t(width_); }
  std::array<Rgb, 256>& Palette() { return palette_; }
  const std::array<Rgb, 256>& Palette() const { return palette_; }
  void SetGreyPalette();  // entry i = grey level i

  // kBgr: the picture itself.
  Bitmap24& Bgr() { return bgr_; }
  const Bitmap24& Bgr() const { return bgr_; }

 private:
  Layout layout_ = Layout::kNone;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> indexes_;
  std::array<Rgb, 256> palette_{};
  Bitmap24 bgr_;
};

// Turns the reader's image into 24 bits; the image is left empty.
void ConvertTo24(RasterImage&& image, Bitmap24* out);

// The sizes every reader accepts (those of Bitmap24); error says why not.
bool CheckPictureSize(int64_t width, int64_t height, std::string* error);
// The same without allocating, for code that must not throw: null, or why not.
const char* PictureSizeProblem(int64_t width, int64_t height);

// Sample scaling shared by the readers (rounded to nearest).
inline uint8_t Scale16To8(uint32_t v) { return uint8_t((v + 128) / 257); }
inline uint8_t ScaleToByte(uint32_t v, uint32_t max) { return uint8_t((v * 255u + max / 2) / max); }

}  // namespace px
