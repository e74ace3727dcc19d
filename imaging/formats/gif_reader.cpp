// GIF through giflib: the first picture of the file on its logical screen, the rest of the
// screen in the background colour. The picture is shown as an 8-bit bitmap would show it:
// a transparent index keeps its palette colour.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/formats/readers.h"

namespace px {
namespace {

// The read position that ReadFromMemory advances through the caller's buffer; pos never passes
// size, because each read takes at most the bytes that are left.
struct MemoryInput {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// Read callback for giflib: copies up to n bytes from the current position and returns how many it
// copied, which is fewer than n at the end of the data and 0 for a negative count.
int ReadFromMemory(GifFileType* gif, GifByteType* dst, int n) {
  auto* in = static_cast<MemoryInput*>(gif->UserData);
  if (n < 0) return 0;
  size_t count = std::min(size_t(n), in->size - in->pos);
  std::memcpy(dst, in->data + in->pos, count);
  in->pos += count;
  return int(count);
}

// Closes the giflib handle when DecodeGifFile returns by any path, early failures included; a null
// handle from a failed open is left alone.
struct GifCloser {
  GifFileType* gif;
  ~GifCloser() {
    int ignored;
    if (gif) DGifCloseFile(gif, &ignored);
  }
};

bool Fail(std::string* error, const char* why) {
  *error = why;
  return false;
}

// A call that giflib refused: for want of memory of its own, or for the file's data.
bool GiflibFailed(std::string* error, const GifFileType* gif) {
  // Only giflib's own memory error is reported as a lack of memory; every other error code counts
  // as damaged data.
  return Fail(error, gif->Error == D_GIF_ERR_NOT_ENOUGH_MEM ? kNotEnoughMemory : "The GIF file is damaged.");
}

// Rgb takes blue, green, red in that order; a missing map or an index outside it gives the default
// Rgb instead of reading past the table.
Rgb ColourOf(const ColorMapObject* map, int index) {
  if (!map || index < 0 || index >= map->ColorCount) return Rgb{};
  const GifColorType& c = map->Colors[index];
  return Rgb{c.Blue, c.Green, c.Red};
}

}  // namespace

// Reads records until the first image descriptor, decodes only that picture and returns;
// extensions and other records before it are passed over.
bool DecodeGifFile(const uint8_t* data, size_t size, RasterImage* image, std::string* error) {
  MemoryInput input{data, size, 0};
  int code = 0;
  GifCloser file{DGifOpen(&input, ReadFromMemory, &code)};
  GifFileType* gif = file.gif;
  if (!gif) return Fail(error, code == D_GIF_ERR_NOT_ENOUGH_MEM ? kNotEnoughMemory : "Not a GIF file.");
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return GiflibFailed(error, gif);
    if (record == TERMINATE_RECORD_TYPE) return Fail(error, "The GIF file holds no picture.");
    if (record == EXTENSION_RECORD_TYPE) {
      int ext_code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &ext_code, &ext) == GIF_ERROR) return GiflibFailed(error, gif);
      // giflib sets ext to null after the last sub-block, so this loop drains the whole extension
      // before the next record is read.
      while (ext) {
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return GiflibFailed(error, gif);
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif) == GIF_ERROR) return GiflibFailed(error, gif);
    const GifImageDesc& desc = gif->Image;
    // Right and bottom edges are computed in 64 bits so that Left + Width cannot overflow int;
    // Left 10 and Width 100 give right 110, and on a 100-wide screen w becomes 110.
    const int64_t right = int64_t(desc.Left) + desc.Width, bottom = int64_t(desc.Top) + desc.Height;
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0)
      return Fail(error, "The GIF file is damaged.");
    // A picture reaching beyond the logical screen widens the screen.
    const int64_t w = std::max<int64_t>(gif->SWidth, right), h = std::max<int64_t>(gif->SHeight, bottom);
    if (!CheckPictureSize(w, h, error)) return false;
    // A local colour table overrides the global one for this picture.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    std::vector<GifPixelType> line(size_t(desc.Width));
    // The whole picture is buffered, because interlaced lines arrive out of order.
    std::vector<GifPixelType> pixels(size_t(desc.Width) * size_t(desc.Height));
    if (desc.Interlace) {
      // With a height of 10 the passes fill rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7
      // and 9, so each row is written exactly once.
      static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < desc.Height; y += kStep[pass])
          if (DGifGetLine(gif, &pixels[size_t(y) * size_t(desc.Width)], desc.Width) == GIF_ERROR)
            return GiflibFailed(error, gif);
    } else {
      for (int y = 0; y < desc.Height; ++y)
        if (DGifGetLine(gif, &pixels[size_t(y) * size_t(desc.Width)], desc.Width) == GIF_ERROR)
          return GiflibFailed(error, gif);
    }
    // The canvas is created only after every line has decoded, so a damaged stream returns before
    // the image is touched.
    if (!image->CreateBgr(int(w), int(h))) return Fail(error, kNotEnoughMemory);
    Bitmap24& out = image->Bgr();
    // The background always comes from the global table, even when the picture has its own.
    out.Fill(ColourOf(gif->SColorMap, gif->SBackGroundColor));
    for (int y = 0; y < desc.Height; ++y) {
      const GifPixelType* src = &pixels[size_t(y) * size_t(desc.Width)];
      // Because w is at least right and h at least bottom, every pixel lands inside the canvas.
      for (int x = 0; x < desc.Width; ++x) out.SetPixel(desc.Left + x, desc.Top + y, ColourOf(map, src[x]));
    }
    return true;
  }
}

}  // namespace px
