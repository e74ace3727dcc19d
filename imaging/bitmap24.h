// A 24-bit picture in memory: blue, green, red bytes per pixel, rows top-down, each row
// padded to a multiple of four bytes so that the buffer can go to GDI as a top-down DIB
// without copying. Every program that holds, draws, scales or blends pictures uses it.
//
// Copies share their pixels until one of them is changed (copy on write): a shown picture
// that no tool has changed costs no second buffer beside its decoded copy. Every writing
// access (the non-const Row, Bits and SetPixel, and what is built on them) first gives the
// bitmap pixels of its own, and throws std::bad_alloc when there is no memory for them.
// Code built without exceptions cannot let that happen: it calls TryMakeWritable (or
// CopyPixelsFrom) before its first write and leaves the picture alone when that fails.
// A pointer from a writing access is good only until the bitmap is next assigned,
// created, cleared or copied: an assignment may free the pixels it points at, and after a
// copy they are the copy's too. Take it again after any of these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace px {

struct Rgb {
  uint8_t b = 0, g = 0, r = 0;
  friend bool operator==(Rgb a, Rgb c) { return a.b == c.b && a.g == c.g && a.r == c.r; }
  friend bool operator!=(Rgb a, Rgb c) { return !(a == c); }
};

// Colour as stored in package records: 0x00BBGGRR.
inline Rgb RgbFromColorRef(uint32_t c) {
  return Rgb{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }
};

// The detail of a refusal for want of memory, from every reader and writer of pictures.
extern const char* const kNotEnoughMemory;

// The part of r that lies inside a w x h area.
Rect ClipRect(Rect r, int w, int h);

class Bitmap24 {
 public:
  // Pictures beyond this many pixels are refused by every decoder and by Create: a 32-bit
  // process cannot hold several copies of anything larger.
  static constexpr int64_t kMaxPixels = int64_t(1) << 27;  // 134 megapixels
  static constexpr int kMaxSide = 65535;

  Bitmap24() = default;
  Bitmap24(int width, int height) { Create(width, height); }
  Bitmap24(const Bitmap24& other) { *this = other; }
  Bitmap24& operator=(const Bitmap24& other);
  Bitmap24(Bitmap24&& other) noexcept { *this = std::move(other); }
  Bitmap24& operator=(Bitmap24&& other) noexcept;

  // A black bitmap of the size. Sizes outside 1..kMaxSide or above kMaxPixels leave the
  // bitmap empty and return false. The buffer is kept when it is large enough: fresh
  // memory costs page faults, and pictures change size with every slide.
  bool Create(int width, int height);
  // The same without clearing, for a caller that writes every pixel.
  bool CreateForOverwrite(int width, int height);
  void Clear();

  // Gives the bitmap pixels of its own, copied from the shared ones, without throwing. False
  // when memory is short: the bitmap is then as it was (still sharing). After true, writing
  // accesses allocate nothing until the bitmap is copied again.
  bool TryMakeWritable();
  // Makes this bitmap a copy of src in pixels of its own, without throwing. Its buffer is
  // reused when it is its own and large enough, so that a tool's preview restored from its
  // backup on every step allocates nothing. False when memory is short: this bitmap is
  // then as it was.
  bool CopyPixelsFrom(const Bitmap24& src);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  size_t Stride() const { return stride_; }
  static size_t StrideFor(int width) { return (size_t(width) * 3 + 3) & ~size_t(3); }

  uint8_t* Row(int y) { return Writable() + size_t(y) * stride_; }
  const uint8_t* Row(int y) const { return data_.get() + size_t(y) * stride_; }
  uint8_t* Bits() { return Writable(); }
  const uint8_t* Bits() const { return data_.get(); }

  // Whether this bitmap and other hold the same pixel buffer (neither changed since the copy).
  bool SharesPixelsWith(const Bitmap24& other) const { return data_ && data_ == other.data_; }

  Rgb Pixel(int x, int y) const {
    const uint8_t* p = Row(y) + size_t(x) * 3;
    return Rgb{p[0], p[1], p[2]};
  }
  void SetPixel(int x, int y, Rgb c) {
    uint8_t* p = Row(y) + size_t(x) * 3;
    p[0] = c.b; p[1] = c.g; p[2] = c.r;
  }

  void Fill(Rgb c);
  void FillRect(Rect r, Rgb c);  // clipped

  // Copies the rectangle src_rect of src to (dx, dy) here; clipped on both sides.
  void Blit(int dx, int dy, const Bitmap24& src, Rect src_rect);
  void Blit(int dx, int dy, const Bitmap24& src) { Blit(dx, dy, src, Rect{0, 0, src.width_, src.height_}); }

  // One-pixel closed outline along the outermost pixels (the picture rim). Draws nothing
  // and returns false when shared pixels cannot be made the bitmap's own for want of memory.
  bool DrawOutline(Rgb c);

  friend bool operator==(const Bitmap24& a, const Bitmap24& b);
  friend bool operator!=(const Bitmap24& a, const Bitmap24& b) { return !(a == b); }

 private:
  // The pixels for writing: a buffer of this bitmap's own, copied from the shared one if
  // need be. Running out of memory for that copy throws std::bad_alloc (a copy of a
  // bitmap never fails: it shares, and the failure comes here, at the first write).
  uint8_t* Writable() {
    if (data_.use_count() > 1) Unshare();
    return data_.get();
  }
  void Unshare();
  // A fresh buffer of `bytes`, or false when memory is short.
  bool Allocate(size_t bytes);

  int width_ = 0;
  int height_ = 0;
  size_t stride_ = 0;
  size_t capacity_ = 0;
  std::shared_ptr<uint8_t[]> data_;
};

// Fills a w x h bitmap with the tile repeated from its top-left corner: the tile is copied
// to the corner, then the filled part is doubled to the right and then downwards.
// (origin_x, origin_y) shifts the pattern so that neighbouring windows continue it.
void TileFill(Bitmap24& dst, const Bitmap24& tile, int origin_x = 0, int origin_y = 0);

// Bilinear resize with 16.16 fixed-point sampling of the four neighbours.
void ResizeBilinear(const Bitmap24& src, Bitmap24& dst);

}  // namespace px
