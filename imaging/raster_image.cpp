/*
 * Builds and converts the image a reader hands over. CreateIndexed, CreateBgr and AdoptBgr each
 * first reset the object to an empty kNone image. They then fill either the byte index buffer or
 * the Bitmap24, and set the layout and size. Sizes are checked against Bitmap24's own limits
 * through PictureSizeProblem. ConvertTo24 either moves the Bitmap24 out or expands each index
 * through the palette into blue-green-red bytes, and in both cases leaves the source empty.
 */
#include "imaging/raster_image.h"

#include <cstring>
#include <utility>

namespace px {

const char* PictureSizeProblem(int64_t width, int64_t height) {
  if (width < 1 || height < 1) return "The picture has no pixels.";
  // The product is formed only once both sides are at most kMaxSide, and it is taken in 64 bits.
  if (width > Bitmap24::kMaxSide || height > Bitmap24::kMaxSide || width * height > Bitmap24::kMaxPixels)
    return "The picture is too large.";
  return nullptr;
}

bool CheckPictureSize(int64_t width, int64_t height, std::string* error) {
  const char* why = PictureSizeProblem(width, height);
  if (why) *error = why;
  return !why;
}

bool RasterImage::CreateIndexed(int width, int height) {
  *this = RasterImage();
  std::string ignored;
  // The message is dropped: callers learn only true or false.
  if (!CheckPictureSize(width, height, &ignored)) return false;
  // Every index starts at 0, so pixels a reader leaves unset show palette entry 0, which is
  // zero-initialised.
  indexes_.assign(size_t(width) * size_t(height), 0);
  layout_ = Layout::kIndexed;
  width_ = width;
  height_ = height;
  return true;
}

bool RasterImage::CreateBgr(int width, int height) {
  *this = RasterImage();
  if (!bgr_.Create(width, height)) return false;
  layout_ = Layout::kBgr;
  width_ = width;
  height_ = height;
  return true;
}

void RasterImage::AdoptBgr(Bitmap24&& picture) {
  *this = RasterImage();
  if (picture.Empty()) return;
  // The size is read before the move, which may leave picture empty.
  width_ = picture.Width();
  height_ = picture.Height();
  bgr_ = std::move(picture);
  layout_ = Layout::kBgr;
}

void RasterImage::SetGreyPalette() {
  for (int i = 0; i < 256; ++i) palette_[size_t(i)] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
}

void ConvertTo24(RasterImage&& image, Bitmap24* out) {
  // Clearing first makes a kNone image give an empty Bitmap24.
  out->Clear();
  if (image.layout() == RasterImage::Layout::kBgr) {
    *out = std::move(image.Bgr());
  } else if (image.layout() == RasterImage::Layout::kIndexed) {
    out->Create(image.Width(), image.Height());
    const auto& palette = image.Palette();
    for (int y = 0; y < image.Height(); ++y) {
      const uint8_t* in = image.IndexRow(y);
      uint8_t* row = out->Row(y);
      for (int x = 0; x < image.Width(); ++x) {
        // Any byte value indexes one of the 256 entries, so no bounds check is needed.
        const Rgb c = palette[in[x]];
        // Bytes go blue, green, red: c.r=10, c.g=20, c.b=30 is stored as 30, 20, 10.
        row[x * 3] = c.b;
        row[x * 3 + 1] = c.g;
        row[x * 3 + 2] = c.r;
      }
    }
  }
  // Resetting releases the indexes and marks the image kNone.
  image = RasterImage();
}

}  // namespace px
