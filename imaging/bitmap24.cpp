#include "imaging/bitmap24.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace px {

const char* const kNotEnoughMemory = "Not enough memory for the picture.";

Rect ClipRect(Rect r, int w, int h) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
  if (x1 <= x0 || y1 <= y0) return Rect{x0, y0, 0, 0};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Bitmap24::CreateForOverwrite(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
      int64_t(width) * height > kMaxPixels) {
    Clear();
    return false;
  }
  const size_t stride = StrideFor(width), bytes = stride * size_t(height);
  // Shared pixels belong to the other holders too: new content goes to a buffer of our own.
  if (bytes > capacity_ || data_.use_count() > 1) {
    data_.reset();
    // Out of memory is a refusal like an oversized picture, not an exception.
    if (!Allocate(bytes)) {
      Clear();
      return false;
    }
  }
  width_ = width;
  height_ = height;
  stride_ = stride;
  return true;
}

bool Bitmap24::Create(int width, int height) {
  if (!CreateForOverwrite(width, height)) return false;
  std::memset(data_.get(), 0, stride_ * size_t(height_));
  return true;
}

bool Bitmap24::Allocate(size_t bytes) {
  uint8_t* raw = new (std::nothrow) uint8_t[bytes];
  if (!raw) return false;
  try {
    data_.reset(raw);  // the count's own small block may still fail; reset frees raw then
  } catch (const std::bad_alloc&) {
    return false;
  }
  capacity_ = bytes;
  return true;
}

bool Bitmap24::TryMakeWritable() {
  if (data_.use_count() <= 1) return true;
  std::shared_ptr<uint8_t[]> shared = std::move(data_);
  const size_t bytes = stride_ * size_t(height_);
  if (!Allocate(bytes)) {
    data_ = std::move(shared);
    return false;
  }
  std::memcpy(data_.get(), shared.get(), bytes);
  return true;
}

void Bitmap24::Unshare() {
  if (!TryMakeWritable()) throw std::bad_alloc();
}

bool Bitmap24::CopyPixelsFrom(const Bitmap24& src) {
  if (this == &src) return TryMakeWritable();
  if (src.Empty()) {
    Clear();
    return true;
  }
  const size_t bytes = src.stride_ * size_t(src.height_);
  // A shared buffer (src's own among them) is never written; a new one replaces ours only
  // once it is there.
  if (bytes > capacity_ || data_.use_count() != 1) {
    std::shared_ptr<uint8_t[]> kept = std::move(data_);
    if (!Allocate(bytes)) {
      data_ = std::move(kept);
      return false;
    }
  }
  std::memcpy(data_.get(), src.data_.get(), bytes);
  width_ = src.width_;
  height_ = src.height_;
  stride_ = src.stride_;
  return true;
}

void Bitmap24::Clear() {
  width_ = height_ = 0;
  stride_ = capacity_ = 0;
  data_.reset();
}

Bitmap24& Bitmap24::operator=(const Bitmap24& other) {
  if (this == &other) return *this;
  if (other.Empty()) {
    Clear();
    return *this;
  }
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  capacity_ = other.capacity_;
  data_ = other.data_;
  return *this;
}

Bitmap24& Bitmap24::operator=(Bitmap24&& other) noexcept {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  capacity_ = other.capacity_;
  data_ = std::move(other.data_);
  other.width_ = other.height_ = 0;
  other.stride_ = other.capacity_ = 0;
  return *this;
}

void Bitmap24::Fill(Rgb c) { FillRect(Rect{0, 0, width_, height_}, c); }

void Bitmap24::FillRect(Rect r, Rgb c) {
  r = ClipRect(r, width_, height_);
  if (r.Empty()) return;
  uint8_t* first = Row(r.y) + size_t(r.x) * 3;
  for (int x = 0; x < r.w; ++x) {
    first[x * 3] = c.b; first[x * 3 + 1] = c.g; first[x * 3 + 2] = c.r;
  }
  for (int y = 1; y < r.h; ++y) std::memcpy(first + size_t(y) * stride_, first, size_t(r.w) * 3);
}

void Bitmap24::Blit(int dx, int dy, const Bitmap24& src, Rect s) {
  // Clip the source rectangle to the source, moving the destination with it.
  Rect c = ClipRect(s, src.width_, src.height_);
  dx += c.x - s.x;
  dy += c.y - s.y;
  // Then clip against this bitmap.
  Rect d = ClipRect(Rect{dx, dy, c.w, c.h}, width_, height_);
  if (d.Empty()) return;
  int sx = c.x + (d.x - dx), sy = c.y + (d.y - dy);
  const bool same = this == &src;
  for (int i = 0; i < d.h; ++i) {
    // Overlapping copies within one bitmap go in the safe direction.
    int y = (same && d.y > sy) ? d.h - 1 - i : i;
    std::memmove(Row(d.y + y) + size_t(d.x) * 3, src.Row(sy + y) + size_t(sx) * 3, size_t(d.w) * 3);
  }
}

bool Bitmap24::DrawOutline(Rgb c) {
  if (Empty()) return true;
  if (!TryMakeWritable()) return false;
  FillRect(Rect{0, 0, width_, 1}, c);
  FillRect(Rect{0, height_ - 1, width_, 1}, c);
  FillRect(Rect{0, 0, 1, height_}, c);
  FillRect(Rect{width_ - 1, 0, 1, height_}, c);
  return true;
}

bool operator==(const Bitmap24& a, const Bitmap24& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.Row(y), b.Row(y), size_t(a.width_) * 3) != 0) return false;
  return true;
}

void TileFill(Bitmap24& dst, const Bitmap24& tile, int origin_x, int origin_y) {
  if (dst.Empty() || tile.Empty()) return;
  const int tw = tile.Width(), th = tile.Height(), w = dst.Width();
  const int ox = ((origin_x % tw) + tw) % tw, oy = ((origin_y % th) + th) % th;
  const size_t row_bytes = size_t(w) * 3;
  // Build each distinct row once (th of them at most), then copy whole rows.
  for (int y = 0; y < dst.Height(); ++y) {
    uint8_t* out = dst.Row(y);
    if (y >= th) {
      std::memcpy(out, dst.Row(y - th), row_bytes);
      continue;
    }
    const uint8_t* in = tile.Row((y + oy) % th);
    int x = 0, sx = ox;
    while (x < w) {
      int n = std::min(tw - sx, w - x);
      std::memcpy(out + size_t(x) * 3, in + size_t(sx) * 3, size_t(n) * 3);
      x += n;
      sx = 0;
    }
  }
}

void ResizeBilinear(const Bitmap24& src, Bitmap24& dst) {
  if (src.Empty() || dst.Empty()) return;
  const int sw = src.Width(), sh = src.Height(), dw = dst.Width(), dh = dst.Height();
  // Positions in 16.16 fixed point, so that the first and the last target pixels sample
  // exactly the first and the last source pixels.
  auto position = [](int i, int src, int dst) -> int64_t {
    return dst > 1 ? (int64_t(i) * (src - 1) << 16) / (dst - 1) : 0;
  };
  std::vector<int> x0s(dw), fxs(dw);
  for (int x = 0; x < dw; ++x) {
    int64_t fx = position(x, sw, dw);
    x0s[x] = int(fx >> 16);
    fxs[x] = int(fx & 0xFFFF);
  }
  for (int y = 0; y < dh; ++y) {
    int64_t fy = position(y, sh, dh);
    int y0 = int(fy >> 16), wy = int(fy & 0xFFFF);
    int y1 = std::min(y0 + 1, sh - 1);
    const uint8_t* r0 = src.Row(y0);
    const uint8_t* r1 = src.Row(y1);
    uint8_t* out = dst.Row(y);
    for (int x = 0; x < dw; ++x) {
      int xa = x0s[x], xb = std::min(xa + 1, sw - 1), wx = fxs[x];
      const uint8_t* p00 = r0 + size_t(xa) * 3;
      const uint8_t* p01 = r0 + size_t(xb) * 3;
      const uint8_t* p10 = r1 + size_t(xa) * 3;
      const uint8_t* p11 = r1 + size_t(xb) * 3;
      for (int c = 0; c < 3; ++c) {
        // Weights stay in 16 bits each so the products fit in 32-bit signed arithmetic.
        int top = p00[c] + (((p01[c] - p00[c]) * wx) >> 16);
        int bottom = p10[c] + (((p11[c] - p10[c]) * wx) >> 16);
        out[x * 3 + c] = uint8_t(top + (((bottom - top) * wy) >> 16));
      }
    }
  }
}

}  // namespace px
