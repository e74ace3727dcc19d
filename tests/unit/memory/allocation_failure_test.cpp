// Allocation failure wherever a reader runs: with single allocations above a ceiling
// failing, or allocations beyond a ceiling on all memory held, as a large file does in a
// 32-bit program, every reading path refuses the picture instead of ending the program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "authoring/core/thumbnail_picture.h"
#include "common/byte_order.h"
#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_conversion.h"
#include "imaging/picture_encoders.h"
#include "imaging/picture_files.h"
#include "player/core/skin/loaded_skin.h"
#include "player/core/slide_source.h"
#include "player/core/thumbs/thumbnail_block.h"
#include "player/core/viewer/background_picture.h"
#include "saver/shared/music_loader.h"
#include "tests/shared/huge_block_package.h"
#include "tests/unit/memory/allocation_ceiling.h"

namespace px {
namespace {

constexpr size_t kCeiling = 1 << 20;

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "memory_" + name; }

// A 2 MB file: reading it whole needs more than the ceiling.
std::string LargeFile(const std::string& name) {
  std::vector<uint8_t> bytes(2 << 20, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  const std::string path = TempPath(name);
  EXPECT_TRUE(WriteWholeFile(path, bytes));
  return path;
}

TEST(AllocationFailure, PictureFilesAreRefused) {
  for (const char* name : {"large.bmp", "large.tga", "large.psd"}) {
    const std::string path = LargeFile(name);
    Bitmap24 picture;
    LoadResult r;
    {
      AllocationCeiling ceiling(kCeiling);
      r = LoadPictureFile(path, SingleByteCodePage(), &picture);
    }
    EXPECT_EQ(r.status, LoadStatus::kFailed) << name;
    EXPECT_STREQ(r.detail.c_str(), kNotEnoughMemory) << name;
    EXPECT_TRUE(picture.Empty()) << name;
  }
}

// The decode itself runs out: the Photo CD fixture is read (786,432 bytes) but its
// 768 x 512 picture does not fit under the ceiling.
TEST(AllocationFailure, DecodingIsRefused) {
  const std::string path = std::string(PX_IMAGING_FIXTURES) + "/photo.pcd";
  Bitmap24 picture;
  LoadResult r;
  {
    AllocationCeiling ceiling(kCeiling);
    r = LoadPictureFile(path, SingleByteCodePage(), &picture);
  }
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_FALSE(r.detail.empty());
}

// A flat 1024 x 1000 JPEG: a small file whose 3 MB of pixels do not fit under the ceiling.
std::string FlatJpegFile(const std::string& name) {
  std::vector<uint8_t> jpeg;
  EXPECT_TRUE(EncodeJpeg(Bitmap24(1024, 1000), 90, &jpeg, nullptr));
  const std::string path = TempPath(name);
  EXPECT_TRUE(WriteWholeFile(path, jpeg));
  return path;
}

// Pixels that do not fit are a lack of memory, not a picture too large to read: a file that
// is read whole but whose picture has no room, in the JPEG decoder, in a reader that fills a
// 24-bit picture (a run-length Targa of grey levels, which unpacks into a third of that)
// and in the Photo CD reader.
TEST(AllocationFailure, PicturesWithoutRoomAreALackOfMemory) {
  std::vector<uint8_t> tga = {0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x04, 0xE8, 0x03, 8, 0x20};
  for (int packet = 0; packet < 1024 * 1000 / 128; ++packet) tga.insert(tga.end(), {0x80 | 127, 0x80});
  const std::string tga_path = TempPath("grey_rle.tga");
  ASSERT_TRUE(WriteWholeFile(tga_path, tga));
  for (const std::string& path :
       {FlatJpegFile("flat.jpg"), tga_path, std::string(PX_IMAGING_FIXTURES) + "/photo.pcd"}) {
    Bitmap24 picture;
    LoadResult r;
    {
      AllocationCeiling ceiling(kCeiling);
      r = LoadPictureFile(path, SingleByteCodePage(), &picture);
    }
    EXPECT_EQ(r.status, LoadStatus::kFailed) << path;
    EXPECT_EQ(r.detail, kNotEnoughMemory) << path;
    EXPECT_TRUE(picture.Empty()) << path;
    EXPECT_EQ(LoadPictureFile(path, SingleByteCodePage(), &picture).status, LoadStatus::kLoaded)
        << path << " loads with room";
  }
}

// The folder browser's loader tells a picture without room apart from a bad file (only a bad
// file is refused later), and a picture without room to be scaled gets no cell.
TEST(AllocationFailure, ThumbnailsTellALackOfMemoryApart) {
  const std::string damaged = TempPath("damaged.bmp");
  ASSERT_TRUE(WriteWholeFile(damaged, {'B', 'M', 1, 2, 3}));
  const std::pair<std::string, PictureLoad> cases[] = {
      {LargeFile("unread.bmp"), PictureLoad::kNoMemory},  // not read whole
      {FlatJpegFile("thumb.jpg"), PictureLoad::kNoMemory},  // read, but no room for its pixels
      {damaged, PictureLoad::kBadFile},
  };
  for (const auto& [path, expected] : cases) {
    Bitmap24 picture;
    PictureLoad got;
    {
      AllocationCeiling ceiling(kCeiling);
      got = LoadThumbnailPicture(path, SingleByteCodePage(), &picture);
    }
    EXPECT_EQ(got, expected) << path;
  }

  const Bitmap24 large(2000, 2000);  // its 100-pixel-wide pass of the scaling needs 600 KB
  Bitmap24 cell;
  {
    AllocationCeiling ceiling(512 << 10);
    EXPECT_THROW(cell = MakeThumbnailCell(large), std::bad_alloc);
  }
  EXPECT_EQ(MakeThumbnailCell(large).Width(), kThumbnailSide);
}

TEST(AllocationFailure, ConversionForAPackageIsRefused) {
  const std::string path = LargeFile("convert.tga");
  std::vector<uint8_t> jpeg;
  std::string error;
  bool converted = true;
  {
    AllocationCeiling ceiling(kCeiling);
    converted = ConvertPictureFileToJpeg(path, SingleByteCodePage(), &jpeg, &error);
  }
  EXPECT_FALSE(converted);
  EXPECT_EQ(error, kNotEnoughMemory);
}

// A package picture too large for memory is skipped like a damaged one.
TEST(AllocationFailure, PackagePicturesAreRefused) {
  Bitmap24 big(1000, 600);
  std::vector<uint8_t> jpeg;
  ASSERT_TRUE(EncodeJpeg(big, 90, &jpeg, nullptr));
  std::vector<PackagePicture> pictures = {{"", 1, jpeg}, {"big", 1, jpeg}};
  auto bytes = BuildExePackage(std::vector<uint8_t>(100, 0), PackageLayout::kOptionsLast, PackageOptions{}, pictures, {});
  SlideSource source;
  ASSERT_EQ(source.Open(std::make_unique<MemoryByteSource>(bytes), PackageLayout::kOptionsLast), PackageError::kNone);
  PictureEntry entry;
  Bitmap24 picture;
  std::string error;
  bool loaded = true;
  {
    AllocationCeiling ceiling(kCeiling);
    loaded = source.LoadEntry(1, &entry, &picture, &error);
  }
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(picture.Empty());
}

// The writers of Save As and Set Wallpaper: a file that does not fit into memory is a
// failure with its reason, never an exception.
TEST(AllocationFailure, WritersSayTheFileDoesNotFit) {
  Bitmap24 noise(512, 512);
  uint32_t seed = 1;
  for (int y = 0; y < noise.Height(); ++y)
    for (int x = 0; x < noise.Width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      noise.SetPixel(x, y, Rgb{uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8)});
    }
  std::vector<uint8_t> bmp, jpeg;
  std::string bmp_error, jpeg_error, save_error;
  bool bmp_ok = true, jpeg_ok = true;
  SaveStatus saved = SaveStatus::kWritten;
  const std::string path = TempPath("unwritten.jpg");
  std::remove(path.c_str());
  {
    AllocationCeiling ceiling(64 << 10);  // below either file of this noise
    bmp_ok = EncodeBmp24(noise, &bmp, &bmp_error);
    jpeg_ok = EncodePackageJpeg(noise, &jpeg, &jpeg_error);
    saved = SavePictureAs(path, noise, SingleByteCodePage(), &save_error);
  }
  EXPECT_FALSE(bmp_ok);
  EXPECT_EQ(bmp_error, kNotEnoughMemory);
  EXPECT_FALSE(jpeg_ok);
  EXPECT_EQ(jpeg_error, kNotEnoughMemory);
  EXPECT_EQ(saved, SaveStatus::kFailed);
  EXPECT_EQ(save_error, kNotEnoughMemory);
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadWholeFile(path, &bytes)) << "nothing is written";
}

// Release All and Release Currently read an entry's stored bytes by the size the package
// gives.
TEST(AllocationFailure, PackageDataTooLargeForMemoryIsReported) {
  MemoryByteSource file(std::vector<uint8_t>(2 << 20, 0));
  LocatedPackage package;
  PictureEntry entry;
  entry.data_size = 2 << 20;
  std::vector<uint8_t> data;
  PackageError error = PackageError::kNone;
  {
    AllocationCeiling ceiling(kCeiling);
    error = ReadPictureData(file, package, entry, &data);
  }
  EXPECT_EQ(error, PackageError::kNoMemory);
  EXPECT_TRUE(data.empty());
}

// The viewer's background picture is read whole: within the picture reader's limit and
// with a message when memory runs out.
TEST(AllocationFailure, BackgroundPictureIsRefusedWithAMessage) {
  const std::string large = LargeFile("background.bmp");
  const std::string huge = TempPath("background_huge.jpg");
  WriteWholeFile(huge, {});
  std::filesystem::resize_file(huge, kMaxPictureFileBytes + 1);  // sparse: costs no disk
  Bitmap24 tile(2, 2);
  std::string large_message, huge_message;
  bool large_loaded = true, huge_loaded = true;
  {
    AllocationCeiling ceiling(kCeiling);
    large_loaded = LoadBackgroundPicture(large, SingleByteCodePage(), &tile, &large_message);
    huge_loaded = LoadBackgroundPicture(huge, SingleByteCodePage(), &tile, &huge_message);
  }
  EXPECT_FALSE(large_loaded);
  EXPECT_EQ(large_message, kNotEnoughMemory);
  EXPECT_FALSE(huge_loaded);
  EXPECT_EQ(huge_message, "The file is too large to be read as a picture.");
  EXPECT_EQ(tile.Width(), 2) << "the old tile stays";
  std::filesystem::remove(huge);
}

// A thumbnail, skin or music block that the package says is nearly 2 GB long (a sparse
// file, every other record valid) does not fit under the ceiling, as it does not in a
// 32-bit program: the thumbnails and the skin are refused with their messages, and the
// music stays silent.
class HugeBlock : public ::testing::Test {
 protected:
  static constexpr uint32_t kClaimed = 0x7FFF0000;

  void TearDown() override { std::filesystem::remove(path_); }

  // Writes a package of `layout` with `block` grown to `claimed` bytes and opens it.
  void Open(PackageLayout layout, px::HugeBlock block, uint32_t claimed = kClaimed, bool records_fill_block = false) {
    std::vector<PackagePicture> pictures = {{"", 1, {1, 2, 3}}, {"", 1, {4, 5, 6}}, {"", 1, {7, 8, 9}}};
    std::vector<uint8_t> bytes;
    if (layout == PackageLayout::kWithMusic) {
      bytes = BuildMusicPackage(std::vector<uint8_t>(100, 0), PackageOptions{}, pictures,
                                std::vector<uint8_t>(4096, 0xFF));
    } else {
      ExeExtras extras;
      extras.skin.assign(SkinFileHeader::kSize, 0);
      extras.thumbnails = {{1, 2}, {3, 4}};
      bytes = BuildExePackage(std::vector<uint8_t>(100, 0), layout, PackageOptions{}, pictures, extras);
    }
    ASSERT_TRUE(WriteHugeBlockPackage(path_, bytes, layout, block, claimed, records_fill_block));
    ASSERT_TRUE(file_.Open(path_));
    ASSERT_EQ(LocatePackage(file_, layout, &package_), PackageError::kNone);
    const ByteRange grown = block == px::HugeBlock::kThumbnails ? package_.thumbnails
                            : block == px::HugeBlock::kSkin     ? package_.skin
                                                                : package_.music;
    ASSERT_EQ(grown.size, claimed);
  }

  std::string path_ = TempPath("huge_block.exe");
  FileByteSource file_;
  LocatedPackage package_;
};

TEST_F(HugeBlock, ThumbnailsAreRefusedWithTheirMessage) {
  ASSERT_NO_FATAL_FAILURE(Open(PackageLayout::kSkinnedWithThumbnails, px::HugeBlock::kThumbnails));
  ThumbnailBlock block;
  ThumbnailLoadResult read;
  {
    AllocationCeiling ceiling(kCeiling);
    read = ReadThumbnailBlock(file_, package_, &block);
  }
  EXPECT_EQ(read.error, ThumbnailError::kTooLarge);
  EXPECT_EQ(DescribeThumbnailError(read), "The thumbnails of this program are too large for the memory available.");
  EXPECT_EQ(block.Count(), 0);
}

// A thumbnail block that fits into memory once, with a count that makes it records from
// end to end: the records are checked where they lie, so the player gets the block's
// message instead of running out of memory for a second table as large as the block.
TEST_F(HugeBlock, ThumbnailsFullOfRecordsNeedNoSecondCopy) {
  constexpr uint32_t kBlock = 3 << 20;  // 262,144 records
  ASSERT_NO_FATAL_FAILURE(Open(PackageLayout::kSkinnedWithThumbnails, px::HugeBlock::kThumbnails, kBlock, true));
  ThumbnailBlock block;
  ThumbnailLoadResult read;
  {
    HeldMemoryCeiling ceiling(kBlock + kBlock / 2);
    read = ReadThumbnailBlock(file_, package_, &block);
  }
  EXPECT_EQ(read.error, ThumbnailError::kEntryOutside);
  EXPECT_EQ(DescribeThumbnailError(read),
            "The thumbnails of this program are damaged: thumbnail 1 lies outside the thumbnail block.");
  EXPECT_EQ(block.Count(), 0);
}

// The same for a block whose records are all sound: it is taken as it is, and its records
// are read from it.
TEST(HeldMemory, ThumbnailBlockFullOfSoundRecordsIsTakenWithoutACopy) {
  constexpr size_t kBlock = 3 << 20;
  std::vector<uint8_t> bytes(kBlock);
  for (size_t at = 0; at < kBlock; at += ThumbnailEntry::kSize) PutI32(&bytes[at + 4], 12);  // each on the first 12 bytes
  ThumbnailHeader header;
  header.block_size = int32_t(kBlock);
  header.count = int32_t(kBlock / ThumbnailEntry::kSize);
  ThumbnailBlock block;
  ThumbnailLoadResult parsed;
  {
    HeldMemoryCeiling ceiling(kBlock / 2);
    parsed = ThumbnailBlock::Parse(std::move(bytes), header, &block);
  }
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(block.Count(), header.count);
  EXPECT_EQ(block.Size(block.Count() - 1), 12u);
}

TEST_F(HugeBlock, SkinIsRefusedWithItsMessage) {
  ASSERT_NO_FATAL_FAILURE(Open(PackageLayout::kSkinned, px::HugeBlock::kSkin));
  LoadedSkin skin;
  SkinLoadResult loaded;
  {
    AllocationCeiling ceiling(kCeiling);
    loaded = LoadSkinFromPackage(file_, package_, &skin);
  }
  EXPECT_EQ(loaded.error, SkinError::kTooLarge);
  EXPECT_EQ(DescribeSkinError(loaded), "The window skin is damaged: it is too large for the memory available.");
  EXPECT_FALSE(skin.Loaded());
}

// A sound device that only counts how often it is opened.
class CountingAudioPlatform : public AudioPlatform {
 public:
  uint32_t TickCount() override { return 0; }
  void Sleep(uint32_t) override {}
  void RaiseProcessPriority() override {}
  std::unique_ptr<WaveDevice> OpenWaveDevice(const WaveFormat&) override {
    ++opened;
    return nullptr;
  }
  std::atomic<int> opened{0};
};

TEST_F(HugeBlock, MusicStaysSilent) {
  ASSERT_NO_FATAL_FAILURE(Open(PackageLayout::kWithMusic, px::HugeBlock::kMusic));
  CountingAudioPlatform platform;
  MusicLoader music;
  {
    AllocationCeiling ceiling(kCeiling);
    music.Start(file_, package_, platform);
    music.EndLoader();
  }
  EXPECT_TRUE(music.StopMusic(0)) << "no player was made";
  EXPECT_EQ(platform.opened.load(), 0);
}

// Over the size limit a file is refused before anything of it is read.
TEST(PictureFileSize, FilesOverTheLimitAreRefusedUnread) {
  const std::string path = TempPath("huge.tga");
  WriteWholeFile(path, {});
  std::filesystem::resize_file(path, kMaxPictureFileBytes + 1);  // sparse: costs no disk
  Bitmap24 picture;
  LoadResult r;
  {
    AllocationCeiling ceiling(kCeiling);  // reading it would need far more
    r = LoadPictureFile(path, SingleByteCodePage(), &picture);
  }
  EXPECT_EQ(r.status, LoadStatus::kFailed);
  EXPECT_EQ(r.detail, "The file is too large to be read as a picture.");
  std::vector<uint8_t> jpeg;
  std::string error;
  EXPECT_FALSE(ConvertPictureFileToJpeg(path, SingleByteCodePage(), &jpeg, &error));
  EXPECT_EQ(error, "The file is too large to be read as a picture.");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace px
