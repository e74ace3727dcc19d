// Paint Shop Pro pictures (file format 3 and later): the raster layers of the layer bank,
// each with its colour or index channels and optional transparency mask, laid over a
// white canvas in file order. Channels are stored raw (rows padded to 4 bytes), RLE or
// LZ77 (zlib).
#include <zlib.h>

#include <cstring>
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

// Ids of the blocks that are read; any other block is stepped over by its length.
enum Block { kImageBlock = 0, kColourBlock = 2, kLayerBankBlock = 3, kLayerBlock = 4, kChannelBlock = 5 };
// Codes from the image block's compression field; they apply to every channel.
enum Compression { kNone = 0, kRle = 1, kLz77 = 2 };
// Compared over its characters without the terminating nul, within the 32-byte signature field.
constexpr char kSignature[] = "Paint Shop Pro Image File\n\x1a";

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

struct BlockHeader {
  int id = -1;
  size_t start = 0;      // first byte of the block's data
  size_t end = 0;        // one past its last byte
  // This is equal to start whenever there is no initial chunk, as in format 4 and later.
  size_t info_end = 0;   // format 3: end of the initial chunk
};

// Holds the data and the major version, so block headers and layer info are parsed with the layout
// of that version.
class PspFile {
 public:
  PspFile(const uint8_t* data, size_t size, int major) : data_(data), size_(size), major_(major) {}

  // Reads the "~BK\0" tag, id, optional initial length and total length; the block must end within
  // limit, which is the end of the enclosing block. For example, start 100 and total 50 with limit
  // 140 is rejected.
  bool ReadHeader(ByteReader& in, size_t limit, BlockHeader* h) const {
    const uint8_t* tag = in.Take(4);
    if (!tag || std::memcmp(tag, "~BK\0", 4) != 0) return false;
    h->id = in.U16le();
    uint32_t initial = major_ < 4 ? in.U32le() : 0;
    uint32_t total = in.U32le();
    if (!in.ok()) return false;
    h->start = in.Pos();
    if (total > limit - h->start || initial > total) return false;
    h->end = h->start + total;
    h->info_end = h->start + initial;
    return true;
  }
  int major() const { return major_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  int major_;
};

// The canvas size and the channel settings from the image block, which later layers rely on.
struct Attributes {
  int width = 0, height = 0, compression = 0, depth = 0;
  bool grey = false;
};

// Unpacks one channel of w x h bytes.
bool ReadChannel(const uint8_t* src, size_t length, int compression, int w, int h, std::vector<uint8_t>* out) {
  const size_t count = size_t(w) * size_t(h);
  out->assign(count, 0);
  if (compression == kNone) {
    // Raw rows are padded to multiples of 4 bytes: w = 5 gives a stride of 8.
    const size_t stride = (size_t(w) + 3) & ~size_t(3);
    if (stride * size_t(h) > length) return false;
    for (int y = 0; y < h; ++y) std::memcpy(out->data() + size_t(y) * size_t(w), src + size_t(y) * stride, size_t(w));
    return true;
  }
  if (compression == kRle) {
    size_t pos = 0, done = 0;
    while (done < count) {
      if (pos >= length) return false;
      uint8_t run = src[pos++];
      // A run byte above 128 repeats the next byte run - 128 times; otherwise run literal bytes
      // follow. Output past the channel is clipped, but the whole literal is still skipped.
      if (run > 128) {
        if (pos >= length) return false;
        const size_t n = std::min<size_t>(run - 128u, count - done);
        std::memset(out->data() + done, src[pos++], n);
        done += n;
      } else {
        if (run > length - pos) return false;
        const size_t n = std::min<size_t>(run, count - done);
        std::memcpy(out->data() + done, src + pos, n);
        pos += run;
        done += n;
      }
    }
    return true;
  }
  // An LZ77 channel is one zlib stream, inflated in a single call into exactly count bytes.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(src);
  // avail_in is 32 bits wide, so longer input is capped.
  z.avail_in = uInt(std::min<size_t>(length, 0xFFFFFFFFu));
  z.next_out = out->data();
  z.avail_out = uInt(count);
  const int rc = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  // A buffer error with the output full means the channel is complete even if the stream goes on.
  return rc == Z_STREAM_END || (rc == Z_BUF_ERROR && z.avail_out == 0);
}

// Position, size and display settings of one layer, from its information chunk.
struct Layer {
  int left = 0, top = 0, width = 0, height = 0, opacity = 255;
  bool visible = true;
};

bool ReadLayerInfo(const PspFile& f, const BlockHeader& layer, Layer* out, size_t* channels_start) {
  // Bounded by the layer block's end, so no field can be read from beyond it.
  ByteReader in(f.data(), layer.end);
  in.Seek(layer.start);
  if (f.major() >= 4) {
    in.U32le();           // chunk length
    in.Skip(in.U16le());  // name
    in.U8();              // layer type
  } else {
    in.Skip(256);  // name
    in.U8();
  }
  // The first rectangle is skipped; the second gives the layer's placement on the canvas.
  in.Skip(16);  // image rectangle
  const int32_t left = in.I32le(), top = in.I32le(), right = in.I32le(), bottom = in.I32le();
  out->opacity = in.U8();
  in.U8();  // blend mode
  out->visible = in.U8() != 0;
  // Each side may span at most kMaxSide, measured in 64 bits so that extreme coordinates cannot
  // overflow.
  if (!in.ok() || right < left || bottom < top || int64_t(right) - left > Bitmap24::kMaxSide ||
      int64_t(bottom) - top > Bitmap24::kMaxSide)
    return false;
  out->left = left;
  out->top = top;
  out->width = int(int64_t(right) - left);
  out->height = int(int64_t(bottom) - top);
  // The area is checked as well, since two allowed sides can exceed the pixel limit.
  if (int64_t(out->width) * out->height > Bitmap24::kMaxPixels) return false;
  if (f.major() >= 4) {
    // Information chunk, then the bitmap chunk (length, bitmap count, channel count).
    ByteReader chunks(f.data(), layer.end);
    chunks.Seek(layer.start);
    const uint32_t info = chunks.U32le();
    // The offsets are summed in 64 bits; a position past the layer shows up in chunks.ok().
    chunks.Seek(uint64_t(layer.start) + info);
    const uint32_t bitmap_chunk = chunks.U32le();
    chunks.Seek(uint64_t(layer.start) + info + bitmap_chunk);
    if (!chunks.ok()) return false;
    *channels_start = chunks.Pos();
  } else {
    *channels_start = layer.info_end;
  }
  return true;
}

}  // namespace

bool DecodePaintShopPro(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  const uint8_t* signature = in.Take(32);
  // The minor version that follows is read and ignored.
  const int major = in.U16le();
  in.U16le();
  if (!in.ok() || std::memcmp(signature, kSignature, sizeof kSignature - 1) != 0)
    return Fail(error, "Not a Paint Shop Pro file.");
  if (major < 3) return Fail(error, "Unsupported Paint Shop Pro file version.");
  PspFile file(data, size, major);

  Attributes a;
  std::array<Rgb, 256> palette{};
  // Until a colour block supplies entries, indices map to a grey ramp.
  for (int i = 0; i < 256; ++i) palette[size_t(i)] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
  bool have_attributes = false, have_layers = false;
  // Top-level blocks are walked in file order; a layer bank needs the image block before it.
  while (in.Remaining() > 0) {
    BlockHeader block;
    if (!file.ReadHeader(in, size, &block)) return Fail(error, "The Paint Shop Pro file is damaged.");
    ByteReader body(data, block.end);
    body.Seek(block.start);
    // In format 4 and later, every block except the layer bank begins with a chunk length, which
    // is skipped.
    if (major >= 4 && block.id != kLayerBankBlock) body.U32le();  // chunk length
    if (block.id == kImageBlock) {
      const int32_t w = body.I32le(), h = body.I32le();
      // These 9 bytes are the resolution and its unit.
      body.Skip(9);  // resolution and its unit
      a.compression = body.U16le();
      a.depth = body.U16le();
      body.Skip(6);  // planes, colour count
      a.grey = body.U8() != 0;
      if (!body.ok()) return Fail(error, "The Paint Shop Pro file is damaged.");
      if (!CheckPictureSize(w, h, error)) return false;
      if (a.compression > kLz77 || (a.depth != 24 && a.depth != 8 && a.depth != 4 && a.depth != 1))
        return Fail(error, "Unsupported Paint Shop Pro format.");
      a.width = w;
      a.height = h;
      if (!image->CreateBgr(w, h)) return Fail(error, kNotEnoughMemory);
      // Layers are blended onto a white canvas.
      image->Bgr().Fill(Rgb{255, 255, 255});
      have_attributes = true;
    } else if (block.id == kColourBlock) {
      const uint32_t count = body.U32le();
      // At most 256 entries of 4 bytes are taken; a short block stops early and keeps the rest of
      // the ramp.
      for (uint32_t i = 0; i < count && i < 256; ++i) {
        const uint8_t* p = body.Take(4);
        if (!p) break;
        palette[i] = Rgb{p[0], p[1], p[2]};
      }
    } else if (block.id == kLayerBankBlock) {
      // Layers need the canvas, so an image block must come first.
      if (!have_attributes) return Fail(error, "The Paint Shop Pro file is damaged.");
      ByteReader layers(data, block.end);
      layers.Seek(block.start);
      while (layers.Remaining() > 0) {
        BlockHeader layer_block;
        if (!file.ReadHeader(layers, block.end, &layer_block) || layer_block.id != kLayerBlock)
          return Fail(error, "The Paint Shop Pro layer bank is damaged.");
        Layer layer;
        size_t channels_start = 0;
        if (!ReadLayerInfo(file, layer_block, &layer, &channels_start))
          return Fail(error, "The Paint Shop Pro layer is damaged.");
        // Channel blocks: colour (composite index or red/green/blue) and transparency mask.
        std::vector<uint8_t> planes[4], mask;
        ByteReader channels(data, layer_block.end);
        channels.Seek(channels_start);
        // Channel blocks are read to the layer's end; layers with no area read none.
        while (channels.ok() && channels.Remaining() > 0 && layer.width > 0 && layer.height > 0) {
          BlockHeader cb;
          if (!file.ReadHeader(channels, layer_block.end, &cb) || cb.id != kChannelBlock)
            return Fail(error, "The Paint Shop Pro channel is damaged.");
          ByteReader ci(data, cb.end);
          ci.Seek(cb.start);
          uint32_t header_length = 0;
          if (major >= 4) header_length = ci.U32le();
          const uint32_t packed = ci.U32le();
          ci.U32le();
          const int bitmap_type = ci.U16le(), channel_type = ci.U16le();
          // The channel data starts after the header length in format 4 and later, or after the
          // initial chunk in format 3.
          const uint64_t data_start = major >= 4 ? uint64_t(cb.start) + header_length : cb.info_end;
          if (!ci.ok() || data_start > cb.end || packed > cb.end - data_start)
            return Fail(error, "The Paint Shop Pro channel is damaged.");
          // A bitmap type of 0 with channel types 0 to 3 fills planes, type 1 fills the mask, and
          // any other channel is skipped.
          std::vector<uint8_t>* target = bitmap_type == 0 && channel_type <= 3 ? &planes[channel_type]
                                       : bitmap_type == 1                     ? &mask
                                                                              : nullptr;
          if (target && !ReadChannel(data + size_t(data_start), packed, a.compression, layer.width, layer.height, target))
            return Fail(error, "The Paint Shop Pro channel data is damaged.");
          channels.Seek(cb.end);
        }
        if (layer.visible && layer.width > 0 && layer.height > 0) {
          Bitmap24& out = image->Bgr();
          // Red, green and blue are planes 1 to 3; without all three, the composite plane 0 is
          // shown as grey or through the palette.
          const bool rgb = !planes[1].empty() && !planes[2].empty() && !planes[3].empty();
          if (!rgb && planes[0].empty()) continue;
          for (int y = 0; y < layer.height; ++y) {
            // Pixels outside the canvas are clipped.
            const int64_t cy = int64_t(layer.top) + y;
            if (cy < 0 || cy >= a.height) continue;
            for (int x = 0; x < layer.width; ++x) {
              const int64_t cx = int64_t(layer.left) + x;
              if (cx < 0 || cx >= a.width) continue;
              const size_t i = size_t(y) * size_t(layer.width) + size_t(x);
              const Rgb c = rgb ? Rgb{planes[3][i], planes[2][i], planes[1][i]}
                                : a.grey ? Rgb{planes[0][i], planes[0][i], planes[0][i]} : palette[planes[0][i]];
              // For example, a mask of 255 with opacity 128 gives alpha 128.
              const int alpha = (mask.empty() ? 255 : mask[i]) * layer.opacity / 255;
              const Rgb under = out.Pixel(int(cx), int(cy));
              // Rounded blend: over 255, back 0 and alpha 128 give (32640 + 127) / 255 = 128.
              auto mix = [alpha](int over, int back) { return uint8_t((over * alpha + back * (255 - alpha) + 127) / 255); };
              out.SetPixel(int(cx), int(cy), Rgb{mix(c.b, under.b), mix(c.g, under.g), mix(c.r, under.r)});
            }
          }
          have_layers = true;
        }
        // Steps to the next layer block, past whatever channels were left unread.
        layers.Seek(layer_block.end);
      }
    }
    // A failed seek ends the walk.
    if (!in.Seek(block.end)) break;
  }
  // The image block and at least one drawn layer are needed; otherwise the image is reset.
  if (!have_attributes || !have_layers) {
    *image = RasterImage();
    return Fail(error, "The Paint Shop Pro file holds no picture.");
  }
  return true;
}

}  // namespace px
