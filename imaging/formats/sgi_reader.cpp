// SGI image files: 1 to 4 channels of 8 or 16 bits, verbatim or run-length encoded,
// rows stored bottom-up.
#include <algorithm>
#include <vector>

#include "imaging/formats/byte_reader.h"
#include "imaging/formats/readers.h"

namespace px {
namespace {

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// Expands one RLE row of `width` samples of `bpc` bytes each; false on a damaged row.
bool ExpandRow(const uint8_t* src, size_t length, int bpc, int width, std::vector<uint16_t>* out) {
  // Each call to next reads one sample of bpc bytes, big-endian when two, and refuses to read past
  // length.
  size_t pos = 0;
  int x = 0;
  auto next = [&](uint32_t* v) {
    if (pos + size_t(bpc) > length) return false;
    *v = bpc == 1 ? src[pos] : uint32_t(src[pos] << 8 | src[pos + 1]);
    pos += size_t(bpc);
    return true;
  };
  for (;;) {
    uint32_t head;
    if (!next(&head)) return false;
    // The low seven bits of a head count samples; a zero count ends the row even if fewer than
    // width samples were filled.
    const int count = int(head & 0x7F);
    if (!count) break;
    // A run reaching past the row counts as damage instead of being clipped.
    if (x + count > width) return false;
    // High bit set: count samples follow as they are; clear: one sample follows, repeated count
    // times.
    if (head & 0x80) {
      for (int i = 0; i < count; ++i)
        if (!next(&head)) return false;
        else (*out)[size_t(x++)] = uint16_t(head);
    } else {
      uint32_t v;
      if (!next(&v)) return false;
      for (int i = 0; i < count; ++i) (*out)[size_t(x++)] = uint16_t(v);
    }
  }
  return true;
}

}  // namespace

bool DecodeSgi(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  ByteReader in(data, size);
  // The magic number is 474 and the header is 512 bytes, so size - 512 below cannot wrap.
  if (in.U16be() != 474 || size < 512) return Fail(error, "Not an SGI file.");
  // Storage 0 is verbatim, 1 run-length; bpc is bytes per sample.
  const int storage = in.U8(), bpc = in.U8();
  const int dimension = in.U16be();
  const int w = in.U16be();
  int rows = in.U16be(), channels = in.U16be();
  in.Seek(104);
  const uint32_t colormap = in.U32be();
  if (!in.ok() || storage > 1 || (bpc != 1 && bpc != 2) || dimension < 1 || dimension > 3 || colormap != 0)
    return Fail(error, "Unsupported SGI format.");
  // One dimension means a single row, two a single grey channel; only three uses the header's
  // channel count.
  if (dimension == 1) rows = 1;
  if (dimension < 3) channels = 1;
  if (channels < 1) return Fail(error, "The SGI header is damaged.");
  if (!CheckPictureSize(w, rows, error)) return false;
  const int used = channels >= 3 ? 3 : 1;  // colour or grey; alpha is dropped
  const uint64_t table = uint64_t(rows) * uint64_t(channels);
  // Verbatim data must hold every plane in full, e.g. 100 by 50 with three 8-bit channels needs
  // 15000 bytes after the header; run-length files need two tables of 4-byte entries, starts then
  // lengths, one per row and channel.
  if (storage == 0 ? uint64_t(w) * table * uint64_t(bpc) > size - 512 : table * 8 > size - 512)
    return Fail(error, "The SGI file is truncated.");
  if (!image->CreateBgr(w, rows)) return Fail(error, kNotEnoughMemory);
  std::vector<uint16_t> samples(static_cast<size_t>(w));
  for (int c = 0; c < used; ++c) {
    for (int fy = 0; fy < rows; ++fy) {
      if (storage == 0) {
        // Planes follow one another, each rows by w samples, so planes past the used ones are
        // never read.
        const uint8_t* p = data + 512 + (size_t(c) * size_t(rows) + size_t(fy)) * size_t(w) * size_t(bpc);
        for (int x = 0; x < w; ++x) samples[size_t(x)] = bpc == 1 ? p[x] : uint16_t(p[x * 2] << 8 | p[x * 2 + 1]);
      } else {
        // The same index picks this row in both tables; the length table begins table * 4 bytes
        // after the start table.
        const size_t entry = size_t(c) * size_t(rows) + size_t(fy);
        ByteReader t(data, size);
        t.Seek(512 + entry * 4);
        const uint32_t start = t.U32be();
        t.Seek(512 + size_t(table) * 4 + entry * 4);
        const uint32_t length = t.U32be();
        if (!t.ok() || start > size || length > size - start) return Fail(error, "The SGI row table is damaged.");
        // Samples a short row leaves unset read as 0, not as the previous row's values.
        std::fill(samples.begin(), samples.end(), uint16_t(0));
        if (!ExpandRow(data + start, length, bpc, w, &samples)) return Fail(error, "The SGI file is damaged.");
      }
      // Rows are stored bottom-up.
      uint8_t* dst = image->Bgr().Row(rows - 1 - fy);
      for (int x = 0; x < w; ++x) {
        const uint8_t v = bpc == 1 ? uint8_t(samples[size_t(x)]) : Scale16To8(samples[size_t(x)]);
        if (used == 1) {
          dst[x * 3] = dst[x * 3 + 1] = dst[x * 3 + 2] = v;
        } else {
          // Channel c goes to byte 2 - c of the BGR triple, so red lands last.
          dst[x * 3 + 2 - c] = v;
        }
      }
    }
  }
  return true;
}

}  // namespace px
