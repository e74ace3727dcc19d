// The picture libraries' own allocations failing (libjpeg, libpng, libtiff, giflib take their
// memory from malloc): a picture they have no room for is a lack of memory, as one our own
// pixels have no room for is, so the authoring program does not count it as a bad file.
// And whatever fails, each library's clean-up runs: no block of it stays behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include "authoring/core/thumbnail_picture.h"
#include "common/byte_source.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_files.h"
#include "tests/shared/libjpeg_files.h"
#include "tests/unit/memory/allocation_ceiling.h"

namespace px {
namespace {

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "library_" + name; }

std::string Fixture(const std::string& name) { return std::string(PX_IMAGING_FIXTURES) + "/" + name; }

std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = TempPath(name);
  EXPECT_TRUE(WriteWholeFile(path, bytes));
  return path;
}

void PutBigEndian32(std::vector<uint8_t>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>* png, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian32(png, uint32_t(data.size()));
  const size_t start = png->size();
  png->insert(png->end(), type, type + 4);
  png->insert(png->end(), data.begin(), data.end());
  PutBigEndian32(png, uint32_t(crc32(0, png->data() + start, uInt(png->size() - start))));
}

// A black PNG of 8 bytes a pixel (16-bit RGBA) or 1 (8-bit grey).
std::vector<uint8_t> PngFile(uint32_t width, uint32_t height, bool rgba16) {
  const size_t row = 1 + size_t(width) * (rgba16 ? 8 : 1);
  std::vector<uint8_t> raw(row * height, 0);  // each row: filter type 0, then zeros
  uLongf packed_size = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  EXPECT_EQ(compress(packed.data(), &packed_size, raw.data(), uLong(raw.size())), Z_OK);
  packed.resize(packed_size);
  std::vector<uint8_t> header;
  PutBigEndian32(&header, width);
  PutBigEndian32(&header, height);
  header.insert(header.end(), {uint8_t(rgba16 ? 16 : 8), uint8_t(rgba16 ? 6 : 0), 0, 0, 0});
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(&png, "IHDR", header);
  PutChunk(&png, "IDAT", packed);
  PutChunk(&png, "IEND", {});
  return png;
}

// Each file is small and its picture fits under the ceiling; the library's own working
// memory for it does not.
struct ShortCase {
  std::string path;
  size_t ceiling;
  const char* what;
};

TEST(LibraryMemory, ShortageInALibraryIsALackOfMemory) {
  if (!kMallocCeilingWorks) GTEST_SKIP() << "AddressSanitizer owns malloc here";
  const ShortCase cases[] = {
      // 1024 x 1000 grey: its coefficients, 2 MB, are allocated before the picture.
      {WriteTemp("progressive.jpg", FlatLibjpegFile(1024, 1000, 1, true, 100)), 1 << 20, "libjpeg's coefficient buffer"},
      // 10000 x 1 at 16 bits of RGBA: a row is 80,000 bytes, the picture 30,000.
      {WriteTemp("wide.png", PngFile(10000, 1, true)), 64 << 10, "libpng's row buffers"},
      // 37 x 23 in LZW strips: the code table takes 40 KB (80 KB at 64 bits).
      {Fixture("tiff_lzw.tif"), 32 << 10, "libtiff's LZW code table"},
      // 37 x 23: the decoder's state, made when the file is opened, takes 25 KB.
      {Fixture("gif8.gif"), 16 << 10, "giflib's decoder state"},
  };
  for (const ShortCase& c : cases) {
    {
      Bitmap24 picture;
      ASSERT_EQ(LoadPictureFile(c.path, SingleByteCodePage(), &picture).status, LoadStatus::kLoaded)
          << c.path << " loads with room";
    }
    const size_t blocks = MallocBlocksHeld();
    {
      Bitmap24 picture, cell;
      LoadResult r;
      PictureLoad thumbnail = PictureLoad::kLoaded;
      {
        MallocCeiling ceiling(c.ceiling);
        r = LoadPictureFile(c.path, SingleByteCodePage(), &picture);
        thumbnail = LoadThumbnailPicture(c.path, SingleByteCodePage(), &cell);
      }
      EXPECT_EQ(r.status, LoadStatus::kFailed) << c.what;
      EXPECT_EQ(r.detail, kNotEnoughMemory) << c.what;
      EXPECT_TRUE(picture.Empty()) << c.what;
      EXPECT_EQ(thumbnail, PictureLoad::kNoMemory) << c.what << ": not a bad file";
    }
    EXPECT_EQ(MallocBlocksHeld(), blocks) << c.what << ": the library's clean-up ran";
  }
}

// Damaged files of the same libraries keep their messages and stay bad files.
TEST(LibraryMemory, DamagedFilesStayBadFiles) {
  const std::vector<uint8_t> png = PngFile(10000, 1, true);
  std::vector<uint8_t> tiff, gif;
  ASSERT_TRUE(ReadWholeFile(Fixture("tiff_lzw.tif"), &tiff));
  ASSERT_TRUE(ReadWholeFile(Fixture("gif8.gif"), &gif));
  const std::pair<std::string, const char*> cases[] = {
      {WriteTemp("damaged.jpg", {0xFF, 0xD8, 0xFF, 0xD9}), "JPEG error: JPEG datastream contains no image"},
      {WriteTemp("damaged.png", std::vector<uint8_t>(png.begin(), png.begin() + 40)), "PNG error: "},
      {WriteTemp("damaged.tif", std::vector<uint8_t>(tiff.begin(), tiff.begin() + 8)), "TIFF error: "},
      {WriteTemp("damaged.gif", std::vector<uint8_t>(gif.begin(), gif.begin() + gif.size() / 2)),
       "The GIF file is damaged."},
  };
  for (const auto& [path, message] : cases) {
    Bitmap24 picture;
    const LoadResult r = LoadPictureFile(path, SingleByteCodePage(), &picture);
    EXPECT_EQ(r.status, LoadStatus::kFailed) << path;
    EXPECT_EQ(r.detail.rfind(message, 0), 0u) << path << ": " << r.detail;
    EXPECT_EQ(LoadThumbnailPicture(path, SingleByteCodePage(), &picture), PictureLoad::kBadFile) << path;
  }
}

// Our own allocations failing between a library's start and its clean-up, with the
// library's memory to spare: its clean-up still runs, and what needs nothing more of ours
// still loads.
struct CleanUpCase {
  const char* what;
  std::vector<uint8_t> bytes;
  PictureFormat format;
  size_t ceiling;  // bytes of operator new beyond what is held
  LoadStatus expected;
};

TEST(LibraryMemory, CleanUpRunsWhenOurAllocationsFail) {
  const CleanUpCase cases[] = {
      // The message of a damaged file (45 bytes) does not fit; ours (35 bytes) does.
      {"a JPEG error's text", {0xFF, 0xD8, 0xFF, 0xD9}, PictureFormat::kJpeg, 40, LoadStatus::kFailed},
      // 1000 x 1 CMYK: the picture takes 3,000 bytes, the row libjpeg writes into 4,000.
      {"a CMYK row", FlatLibjpegFile(1000, 1, 4, false, 100), PictureFormat::kJpeg, 5000, LoadStatus::kLoaded},
      // 1 x 10000 grey: the picture takes 40,000 bytes, a table of its rows as much or more.
      {"a PNG row table", PngFile(1, 10000, false), PictureFormat::kPng, 60000, LoadStatus::kLoaded},
  };
  for (const CleanUpCase& c : cases) {
    {
      Bitmap24 picture;
      DecodePictureBytes(c.format, c.bytes.data(), c.bytes.size(), nullptr, 0, &picture);  // settles lazy state
    }
    const size_t blocks = MallocBlocksHeld();
    {
      Bitmap24 picture;
      LoadResult r;
      {
        HeldMemoryCeiling ceiling(c.ceiling);
        r = DecodePictureBytes(c.format, c.bytes.data(), c.bytes.size(), nullptr, 0, &picture);
      }
      EXPECT_EQ(r.status, c.expected) << c.what << ": " << r.detail;
      if (c.expected == LoadStatus::kFailed) {
        EXPECT_EQ(r.detail, kNotEnoughMemory) << c.what;
      }
    }
    EXPECT_EQ(MallocBlocksHeld(), blocks) << c.what << ": the library's clean-up ran";
  }
}

// The JPEG writer's output buffer grows inside libjpeg: a picture whose file does not fit
// is a lack of memory there too.
TEST(LibraryMemory, JpegWriterSaysTheFileDoesNotFit) {
  if (!kMallocCeilingWorks) GTEST_SKIP() << "AddressSanitizer owns malloc here";
  Bitmap24 noise(512, 512);
  uint32_t seed = 1;
  for (int y = 0; y < noise.Height(); ++y)
    for (int x = 0; x < noise.Width() * 3; ++x) noise.Row(y)[x] = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
  const size_t blocks = MallocBlocksHeld();
  {
    std::vector<uint8_t> jpeg;
    std::string error;
    bool encoded = true;
    {
      MallocCeiling ceiling(64 << 10);  // the file takes about 200 KB
      encoded = EncodeJpeg(noise, 90, &jpeg, &error);
    }
    EXPECT_FALSE(encoded);
    EXPECT_EQ(error, kNotEnoughMemory);
  }
  EXPECT_EQ(MallocBlocksHeld(), blocks);
}

}  // namespace
}  // namespace px
