// Whole outputs of the package builder, byte by byte against the file layouts, read back by
// the players' own reading code; the checks made before anything is written; and failed
// builds that must leave an older file alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "builder/package_builder.h"
#include "builder/stub_icon.h"
#include "builder_fixtures.h"
#include "common/byte_order.h"
#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "common/package_file.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_encoders.h"
#include "player/core/skin/loaded_skin.h"
#include "player/core/thumbs/thumbnail_block.h"

namespace px {
namespace {

using namespace test;

// Every output but the .qpk starts with these 9000 player bytes, so its package part begins at
// offset 9000.
constexpr size_t kPlayerLength = 9000;
constexpr size_t kPlayerIconAt = 3100;
// Built once and shared by the music tests.
const std::vector<uint8_t> kMp3 = ShortMp3();

class BuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One scratch folder per test, named after it, so checks on folder contents see only this
    // test's files.
    folder_ = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    bmp_picture_ = Pattern(120, 160, 4);
    // The first picture is the background. A request holding only it counts as having no pictures,
    // and the thumbnail block leaves it out.
    Add("bg.jpg", JpegOf(Pattern(32, 32, 1)), "", 1);
    Add("a.jpg", JpegOf(Pattern(40, 30, 2)), "first", 3);
    // 800 x 600 is larger than the 80-pixel thumbnail box, so downscaling is exercised.
    Add("b.JPEG", JpegOf(Pattern(800, 600, 3)), "second", 12);
    Add("c.bmp", BmpOf(bmp_picture_), "third & last", 29);
    // What the BMP must become: its one re-encoding as the package JPEG.
    ASSERT_TRUE(EncodePackageJpeg(bmp_picture_, &bmp_jpeg_, nullptr));
    // JPEG inputs are stored byte for byte, but the BMP is re-encoded, so its entry must hold the
    // package JPEG rather than the file's bytes.
    data_.back() = bmp_jpeg_;

    request_.options.caption = "Builder test";
    request_.options.author = "Tester";
    request_.options.font_face = "Arial";
    request_.options.toolbar_colour = 0x00FF0000;
    request_.options.window_mode = kModeCentred;
    request_.options.placement = {10, 20, 720, 500};
    // This -1 is expected back at offset 1520 of the header.
    request_.options.effect_style = -1;
    // The player's icon image is filled with 0x11 and the icon file's image with 0x77, so the
    // patched bytes can be told apart.
    request_.player = PlayerWithIcon(kPlayerLength, kPlayerIconAt);
    request_.icon = IconFile(0x77);
    request_.skin = SkinFile();
    request_.output_path = Path("out.bin");
  }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  void Add(const std::string& name, const std::vector<uint8_t>& bytes, const std::string& commentary, int effect) {
    WriteFile(Path(name), bytes);
    // Each file is recorded three ways: written to disk, listed in the request, and kept as the
    // bytes its entry must hold.
    request_.pictures.push_back(BuildPicture{Path(name), commentary, effect});
    data_.push_back(bytes);
  }

  // The player program as the output must carry it: its icon image replaced.
  std::vector<uint8_t> PatchedPlayer() const {
    std::vector<uint8_t> p = request_.player;
    const std::vector<uint8_t> image = IconImage(0x77);
    // IconFile(0x77) carries exactly IconImage(0x77). The output must therefore show that image at
    // the icon offset and the player's own bytes everywhere else.
    std::copy(image.begin(), image.end(), p.begin() + long(kPlayerIconAt));
    return p;
  }

  // Checks the package part at base field by field; returns its length.
  size_t CheckPackagePart(const std::vector<uint8_t>& file, size_t base) const {
    const uint8_t* p = file.data() + base;
    const int32_t count = int32_t(request_.pictures.size());
    // The header starts with a 4-byte tag, then the caption as a length byte (12) and its
    // characters.
    EXPECT_EQ(std::vector<uint8_t>(p, p + 4), (std::vector<uint8_t>{3, 'P', 'G', '1'}));
    EXPECT_EQ(p[4], 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 5), 12), "Builder test");
    // 1440 holds the picture count, and 1492 holds the package's own offset in the file: 0 for a
    // .qpk, the player length for the others.
    EXPECT_EQ(GetI32(p + 1440), count);
    EXPECT_EQ(GetI32(p + 1492), int32_t(base));
    EXPECT_EQ(GetI32(p + 1520), -1);
    // Entries are 280 bytes each from 1544, and picture data follows the table back to back. With
    // four pictures the first data starts at 1544 + 280 * 4 = 2664, counted from the package
    // start.
    int32_t offset = 1544 + 280 * count;
    for (int32_t i = 0; i < count; ++i) {
      const uint8_t* e = p + 1544 + 280 * i;
      const BuildPicture& pic = request_.pictures[size_t(i)];
      // The commentary is a length byte followed by its characters.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + 1), e[0]), pic.commentary);
      EXPECT_EQ(GetI32(e + 256), offset) << "entry " << i;
      EXPECT_EQ(GetI32(e + 260), int32_t(data_[size_t(i)].size())) << "entry " << i;
      EXPECT_EQ(GetU32(e + 268), 0x00FFFFFFu);
      EXPECT_EQ(GetI32(e + 276), pic.effect_style);
      EXPECT_TRUE(std::equal(data_[size_t(i)].begin(), data_[size_t(i)].end(), p + offset)) << "data " << i;
      offset += int32_t(data_[size_t(i)].size());
    }
    // The end of the last picture's data is the package part's length.
    return size_t(offset);
  }

  // Reads the output back as its own player does and compares every picture.
  void ReadBackAsPlayer(const std::vector<uint8_t>& file, PackageLayout layout, LocatedPackage* pkg) const {
    MemoryByteSource source(file);
    ASSERT_EQ(LocatePackage(source, layout, pkg), PackageError::kNone);
    ASSERT_EQ(pkg->count, int32_t(data_.size()));
    for (int i = 0; i < pkg->count; ++i) {
      PictureEntry entry;
      std::vector<uint8_t> bytes;
      ASSERT_EQ(ReadPictureEntry(source, *pkg, i, &entry), PackageError::kNone);
      ASSERT_EQ(ReadPictureData(source, *pkg, entry, &bytes), PackageError::kNone);
      EXPECT_EQ(bytes, data_[size_t(i)]);
      EXPECT_EQ(entry.commentary, request_.pictures[size_t(i)].commentary);
    }
  }

  // A fresh builder for each call, with no progress callback.
  BuildResult Build() { return PackageBuilder().Build(request_); }

  std::string folder_;
  Bitmap24 bmp_picture_;
  std::vector<uint8_t> bmp_jpeg_;
  BuildRequest request_;
  std::vector<std::vector<uint8_t>> data_;  // what each entry must hold
};

TEST_F(BuilderTest, QpkFile) {
  request_.kind = OutputKind::kQpk;
  const BuildResult r = Build();
  ASSERT_TRUE(r.ok()) << r.message;
  const std::vector<uint8_t> file = ReadFile(request_.output_path);
  EXPECT_EQ(r.size, file.size());
  EXPECT_EQ(CheckPackagePart(file, 0), file.size());  // nothing follows the package
  // The window placement, toolbar colour and face of an EXE are not stored in a .qpk.
  EXPECT_EQ(GetU32(&file[1432]), 0x00FFFFFFu);
  // The face field is an empty name, and 1508 and 1512 hold 640 and 480 rather than the requested
  // 720 x 500.
  EXPECT_EQ(file[1452], 0);
  EXPECT_EQ(GetI32(&file[1496]), 0);
  EXPECT_EQ(GetI32(&file[1500]), 0);
  EXPECT_EQ(GetI32(&file[1504]), 0);
  EXPECT_EQ(GetI32(&file[1508]), 640);
  EXPECT_EQ(GetI32(&file[1512]), 480);
  LocatedPackage pkg;
  ReadBackAsPlayer(file, PackageLayout::kQpk, &pkg);
  // Only the output is added to the folder; no temporary file remains.
  EXPECT_EQ(FolderContents(folder_), (std::vector<std::string>{"a.jpg", "b.JPEG", "bg.jpg", "c.bmp", "out.bin"}));
}

class ExeStyles : public BuilderTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExeStyles, WholeFile) {
  const int style = GetParam();
  request_.kind = OutputKind::kExe;
  request_.window_style = style;
  const BuildResult r = Build();
  ASSERT_TRUE(r.ok()) << r.message;
  const std::vector<uint8_t> file = ReadFile(request_.output_path);
  const size_t L = kPlayerLength;
  ASSERT_GT(file.size(), L + 1544);
  // The output starts with the player, with its icon image replaced.
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + long(L), PatchedPlayer().begin()));
  // at walks the file part by part and must end exactly at its size.
  size_t at = L + CheckPackagePart(file, L);
  // The EXE keeps the chosen placement, face and toolbar colour.
  EXPECT_EQ(GetI32(&file[L + 1496]), kModeCentred);
  EXPECT_EQ(GetI32(&file[L + 1508]), 720);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[L + 1452])), "Arial");
  EXPECT_EQ(GetU32(&file[L + 1432]), 0x00FF0000u);
  // The options copy.
  EXPECT_TRUE(std::equal(file.begin() + long(L), file.begin() + long(L + 1544), file.begin() + long(at)));
  at += 1544;

  std::vector<std::pair<int, int>> thumb_sizes;
  // Style 5 adds a thumbnail for every picture but the background. The block holds n 12-byte
  // records (offset from the block start, size, picture index counted from 1), then the JPEGs,
  // then a 20-byte footer with the tag, the 80 x 80 box, the block's length and n.
  if (style == 5) {
    const int n = int(data_.size()) - 1;
    // The first thumbnail follows the record table, 12 * 3 = 36 bytes in.
    int32_t offset = 12 * n, block = 12 * n;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(GetI32(&file[at + 12 * size_t(k)]), offset);
      EXPECT_EQ(GetI32(&file[at + 12 * size_t(k) + 8]), k + 1);
      const int32_t size = GetI32(&file[at + 12 * size_t(k) + 4]);
      Bitmap24 thumb;
      EXPECT_TRUE(DecodeJpeg(&file[at + size_t(offset)], size_t(size), &thumb, nullptr));
      thumb_sizes.push_back({thumb.Width(), thumb.Height()});
      offset += size;
      block += size;
    }
    at += size_t(block);
    EXPECT_EQ(std::vector<uint8_t>(&file[at], &file[at + 4]), (std::vector<uint8_t>{3, 'T', 'h', 'u'}));
    EXPECT_EQ(GetI32(&file[at + 4]), 80);
    EXPECT_EQ(GetI32(&file[at + 8]), 80);
    EXPECT_EQ(GetI32(&file[at + 12]), block);
    EXPECT_EQ(GetI32(&file[at + 16]), n);
    at += 20;
    // Each thumbnail fits the 80 x 80 box, keeps its shape and is never enlarged. 40 x 30 stays as
    // it is, 800 x 600 scales by 80 / 800 to 80 x 60, and the 120 x 160 BMP scales by 80 / 160 to
    // 60 x 80.
    EXPECT_EQ(thumb_sizes, (std::vector<std::pair<int, int>>{{40, 30}, {80, 60}, {60, 80}}));
  }
  // Styles 0, 4 and 5 carry the skin, followed by a 12-byte trailer of eight zero bytes and the
  // skin's length.
  const bool skinned = style == 0 || style == 4 || style == 5;
  if (skinned) {
    EXPECT_TRUE(std::equal(request_.skin.begin(), request_.skin.end(), file.begin() + long(at)));
    at += request_.skin.size();
    EXPECT_EQ(std::vector<uint8_t>(&file[at], &file[at + 8]), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(GetI32(&file[at + 8]), int32_t(request_.skin.size()));
    at += 12;
  }
  EXPECT_EQ(at, file.size());

  // The player's own reading: locate, every entry, the skin, the thumbnails.
  LocatedPackage pkg;
  // LayoutFor picks the layout the player reads for this kind and style.
  ReadBackAsPlayer(file, LayoutFor(OutputKind::kExe, style), &pkg);
  EXPECT_EQ(pkg.base, L);
  MemoryByteSource source(file);
  if (skinned) {
    LoadedSkin skin;
    EXPECT_TRUE(LoadSkinFromPackage(source, pkg, &skin).ok());
  }
  if (style == 5) {
    ThumbnailBlock block;
    ASSERT_TRUE(ReadThumbnailBlock(source, pkg, &block).ok());
    ASSERT_EQ(block.Count(), 3);
    Bitmap24 thumb;
    // Index 1 is the second thumbnail, made from the 800 x 600 picture.
    ASSERT_TRUE(block.Decode(1, &thumb, nullptr));
    EXPECT_EQ(thumb.Width(), 80);
    EXPECT_EQ(thumb.Height(), 60);
  }
}

// Runs WholeFile for styles 0 to 5.
INSTANTIATE_TEST_SUITE_P(AllSix, ExeStyles, ::testing::Range(0, 6));

TEST_F(BuilderTest, ScreensaverWithMusicAndLanternslideWithout) {
  for (OutputKind kind : {OutputKind::kScreensaver, OutputKind::kLanternslide}) {
    const bool music = kind == OutputKind::kScreensaver;
    request_.kind = kind;
    // The MP3 is on disk for both kinds, but the lanternslide's empty music path leaves it out.
    WriteFile(Path("music.mp3"), kMp3);
    request_.music_path = music ? Path("music.mp3") : std::string();
    const BuildResult r = Build();
    ASSERT_TRUE(r.ok()) << r.message;
    const std::vector<uint8_t> file = ReadFile(request_.output_path);
    const size_t L = kPlayerLength;
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + long(L), PatchedPlayer().begin()));
    const size_t part = CheckPackagePart(file, L);
    // These outputs keep none of the EXE's placement, face or toolbar colour.
    EXPECT_EQ(GetI32(&file[L + 1496]), 0);
    for (int v = 0; v < 4; ++v) EXPECT_EQ(GetI32(&file[L + 1500 + 4 * size_t(v)]), 0);
    EXPECT_EQ(file[L + 1452], 0);
    EXPECT_EQ(GetU32(&file[L + 1432]), 0x00FFFFFFu);
    size_t at = L + part;
    if (music) {
      EXPECT_TRUE(std::equal(kMp3.begin(), kMp3.end(), file.begin() + long(at)));
    }
    at += music ? kMp3.size() : 0;
    const uint8_t* m = &file[at];
    if (music) {
      EXPECT_EQ(std::vector<uint8_t>(m, m + 5), (std::vector<uint8_t>{3, 'M', 'P', '3', 1}));
      // The music record holds a 5-byte tag, then at 8 the music's offset from the package start
      // (just past the package part) and at 12 its length.
      EXPECT_EQ(GetI32(m + 8), int32_t(part));
      EXPECT_EQ(GetI32(m + 12), int32_t(kMp3.size()));
    } else {
      EXPECT_EQ(std::vector<uint8_t>(m, m + 16),
                (std::vector<uint8_t>{3, 'N', 'O', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    at += 16;
    // The header copy closes the file.
    EXPECT_EQ(file.size(), at + 1544);
    EXPECT_TRUE(std::equal(file.begin() + long(L), file.begin() + long(L + 1544), file.begin() + long(at)));

    LocatedPackage pkg;
    ReadBackAsPlayer(file, PackageLayout::kWithMusic, &pkg);
    EXPECT_EQ(pkg.has_music, music);
    if (music) {
      MemoryByteSource source(file);
      std::vector<uint8_t> piece;
      ASSERT_TRUE(source.ReadVector(pkg.music.offset, size_t(pkg.music.size), &piece));
      EXPECT_EQ(piece, kMp3);
    }
  }
}

TEST_F(BuilderTest, ProgressRunsUpToEachGaugesMaximum) {
  request_.kind = OutputKind::kExe;
  request_.window_style = 5;
  std::vector<BuildProgress> seen;
  // The callback records every progress event, and last[] keeps the latest position of each of the
  // two gauges.
  const BuildResult r = PackageBuilder([&](const BuildProgress& p) { seen.push_back(p); }).Build(request_);
  ASSERT_TRUE(r.ok()) << r.message;
  int last[2] = {-1, -1};
  for (const BuildProgress& p : seen) {
    // For each gauge, positions never go back and never pass the maximum.
    EXPECT_GE(p.position, last[p.gauge]);
    EXPECT_LE(p.position, p.maximum);
    last[p.gauge] = p.position;
  }
  const int n = int(request_.pictures.size());
  EXPECT_EQ(seen.back().gauge, BuildProgress::kBuild);
  // With four pictures the build gauge ends at 2 * 4 + 20 = 28, and the thumbnail gauge ends at 4
  // + 3 = 7.
  EXPECT_EQ(seen.back().position, 2 * n + 20);
  EXPECT_EQ(last[BuildProgress::kThumbnails], n + 3);
}

TEST_F(BuilderTest, ASecondBuildReplacesTheFirst) {
  // A first build, then another to the same path with a new caption.
  ASSERT_TRUE(Build().ok());
  request_.options.caption = "Second";
  ASSERT_TRUE(Build().ok());
  const std::vector<uint8_t> file = ReadFile(request_.output_path);
  // The caption's length byte is at 4 and its text starts at 5.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[5]), file[4]), "Second");
  EXPECT_EQ(FolderContents(folder_).size(), 5u);  // four pictures and the output, no leftovers
}

// A build that fails half-way leaves the file it would have replaced exactly as it was and
// no partial file beside it.
TEST_F(BuilderTest, FailedBuildLeavesThePreviousFileUntouched) {
  // An older file of distinctive bytes to compare against after each failure.
  const std::vector<uint8_t> old_file(5000, 0xAB);
  WriteFile(request_.output_path, old_file);
  // A BMP whose header the reader refuses (its reason ends with a full stop).
  std::vector<uint8_t> broken(300, 0x42);
  broken[1] = 'M';
  WriteFile(Path("broken.bmp"), broken);
  // Inserted at index 2, so the failure must name picture 2.
  request_.pictures.insert(request_.pictures.begin() + 2, BuildPicture{Path("broken.bmp"), "", 1});
  const auto before = FolderContents(folder_);
  for (OutputKind kind : {OutputKind::kQpk, OutputKind::kExe, OutputKind::kScreensaver}) {
    request_.kind = kind;
    const BuildResult r = Build();
    EXPECT_EQ(r.error, BuildError::kPictureUnreadable);
    EXPECT_EQ(r.picture, 2);
    EXPECT_NE(r.message.find("broken.bmp"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.back(), '.') << r.message;  // one full stop, whatever the reader said
    EXPECT_EQ(r.message.find(".."), std::string::npos) << r.message;
    EXPECT_EQ(ReadFile(request_.output_path), old_file);
    EXPECT_EQ(FolderContents(folder_), before);
  }
}

// Everything that can be known before writing is checked before writing: the folder is
// left as it was.
TEST_F(BuilderTest, RefusalsBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    void (*spoil)(BuildRequest&, const std::string& folder);
    BuildError error;
  };
  const Case cases[] = {
      {"background only", [](BuildRequest& r, const std::string&) { r.pictures.resize(1); },
       BuildError::kTooFewPictures},
      {"no icon", [](BuildRequest& r, const std::string&) { r.icon.clear(); }, BuildError::kBadIcon},
      {"icon of the right length but 32 wide",
       [](BuildRequest& r, const std::string&) { r.icon[22 + 4] = 32; }, BuildError::kBadIcon},
      {"player without icon image",
       [](BuildRequest& r, const std::string&) { r.player.assign(kPlayerLength, 0x90); }, BuildError::kNoPlayerIcon},
      {"no player", [](BuildRequest& r, const std::string&) { r.player.clear(); }, BuildError::kNoPlayer},
      {"no skin", [](BuildRequest& r, const std::string&) { r.skin.clear(); }, BuildError::kBadSkin},
      {"skin piece outside", [](BuildRequest& r, const std::string&) { PutI32(&r.skin[100], 1 << 20); },
       BuildError::kBadSkin},
      {"skin piece not a JPEG", [](BuildRequest& r, const std::string&) { r.skin[size_t(GetI32(&r.skin[96]))] = 0; },
       BuildError::kBadSkin},
      {"skin shape the players do not lay out", [](BuildRequest& r, const std::string&) { PutI32(&r.skin[92], 3); },
       BuildError::kBadSkin},
      {"style 6", [](BuildRequest& r, const std::string&) { r.window_style = 6; }, BuildError::kBadWindowStyle},
      {"JPEG that is only its start marker",
       [](BuildRequest& r, const std::string& f) {
         // Only the start and end markers: a JPEG with no image in it.
         WriteWholeFile(f + "/start.jpg", {0xFF, 0xD8, 0xFF, 0xD9});
         r.pictures.push_back(BuildPicture{f + "/start.jpg", "", 1});
       },
       BuildError::kPictureUnreadable},
      {"JPEG of 144 megapixels",
       [](BuildRequest& r, const std::string& f) {
         std::vector<uint8_t> jpeg = JpegOf(Pattern(8, 8, 1));
         // Finds the baseline frame header (FF C0). After the marker come a 2-byte length and a
         // precision byte, then the height and width as 2-byte big-endian values.
         for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
           if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;
           // Both become 12000, giving 12000 x 12000 = 144 million pixels while the file stays
           // tiny.
           jpeg[i + 5] = 12000 >> 8, jpeg[i + 6] = 12000 & 0xFF, jpeg[i + 7] = 12000 >> 8, jpeg[i + 8] = 12000 & 0xFF;
           break;
         }
         WriteWholeFile(f + "/vast.jpg", jpeg);
         r.pictures.push_back(BuildPicture{f + "/vast.jpg", "", 1});
       },
       BuildError::kPictureUnreadable},
      {"target is a picture, named in other letters",
       [](BuildRequest& r, const std::string& f) { r.output_path = f + "/A.JPG"; }, BuildError::kTargetIsInput},
      {"target is the background", [](BuildRequest& r, const std::string&) { r.output_path = r.pictures[0].path; },
       BuildError::kTargetIsInput},
      {"target is the skin",
       [](BuildRequest& r, const std::string& f) { r.skin_path = r.output_path = f + "/look.skin"; },
       BuildError::kTargetIsInput},
      {"target is a folder", [](BuildRequest& r, const std::string& f) { r.output_path = f; },
       BuildError::kCannotWrite},
      {"read-only target",
       [](BuildRequest& r, const std::string&) {
         WriteWholeFile(r.output_path, {1, 2, 3});
         // Removing the owner's write permission makes the existing target unwritable.
         std::filesystem::permissions(r.output_path, std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
       },
       BuildError::kCannotWrite},
      {"path too long for the system",
       [](BuildRequest& r, const std::string& f) { r.output_path = f + "/" + std::string(250, 'x') + ".exe"; },
       BuildError::kCannotWrite},
      {"missing picture",
       [](BuildRequest& r, const std::string& f) { r.pictures[1].path = f + "/missing.jpg"; },
       BuildError::kPictureUnreadable},
      {"over 2 GB",
       [](BuildRequest& r, const std::string& f) {
         // A sparse file: 2 GB long, no disk used, behind a JPEG header the players read.
         WriteWholeFile(f + "/huge.jpg", JpegOf(Pattern(8, 8, 1)));
         // 1 << 31 is 2147483648 bytes, one more than the int32 maximum.
         std::filesystem::resize_file(f + "/huge.jpg", uint64_t(1) << 31);
         r.pictures.push_back(BuildPicture{f + "/huge.jpg", "", 1});
       },
       BuildError::kTooLarge},
  };
  for (const Case& c : cases) {
    // Each case spoils the request and is undone at the end of the loop. An EXE of style 0 needs a
    // player, an icon and a skin, so each of these inputs is checked.
    BuildRequest saved = request_;
    request_.kind = OutputKind::kExe;
    request_.window_style = 0;
    c.spoil(request_, folder_);
    // Taken after spoiling, so files a case writes itself count as already there.
    const auto before = FolderContents(folder_);
    const BuildResult r = Build();
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_FALSE(r.message.empty()) << c.name;
    EXPECT_EQ(FolderContents(folder_), before) << c.name;
    // Write permission is given back so the file can be removed and the folder reused.
    if (std::string(c.name) == "read-only target") {
      EXPECT_EQ(ReadFile(request_.output_path), (std::vector<uint8_t>{1, 2, 3})) << c.name;
      std::filesystem::permissions(request_.output_path, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
      std::filesystem::remove(request_.output_path);
    }
    request_ = saved;
  }
  // Removes the inputs the cases wrote.
  for (const char* name : {"huge.jpg", "start.jpg", "vast.jpg"}) std::filesystem::remove(Path(name));
  BuildRequest few = request_;
  few.pictures.resize(1);
  // The count in the message leaves out the background.
  EXPECT_EQ(PackageBuilder().Build(few).message, "Picture files amount is 0!");
}

TEST_F(BuilderTest, MusicThatCannotBeReadEndsTheBuild) {
  request_.kind = OutputKind::kScreensaver;
  request_.music_path = Path("gone.mp3");
  const BuildResult r = Build();
  EXPECT_EQ(r.error, BuildError::kNoMusic);
  EXPECT_NE(r.message.find("gone.mp3"), std::string::npos) << r.message;
  // The failure comes before any output file is made.
  EXPECT_FALSE(FileExists(request_.output_path));
}

TEST_F(BuilderTest, AFolderThatCannotBeWrittenIsReported) {
  // The folder does not exist, so the output cannot be created there.
  request_.output_path = Path("no such folder/out.qpk");
  const BuildResult r = Build();
  EXPECT_EQ(r.error, BuildError::kCannotWrite);
  EXPECT_FALSE(r.message.empty());
}

}  // namespace
}  // namespace px
