/*
 * Checks skin files end to end. The two shipped skins are read from disk and their header and
 * piece table inspected directly; then LoadSkin fills a LoadedSkin whose metrics and piece sizes
 * must agree with FrameGeometryOf. TinySkin builds a minimal valid skin from one small JPEG
 * repeated for every piece. The damage cases corrupt one piece-table field at a time, to show that
 * a failed load names the piece and keeps the skin loaded before. The last tests cover short input
 * and a skin carried inside a thumbnail package.
 */
#include <gtest/gtest.h>

#include "common/byte_order.h"
#include "common/byte_source.h"
#include "common/package_writer.h"
#include "imaging/jpeg_codec.h"
#include "player/core/skin/frame_geometry.h"
#include "player/core/skin/loaded_skin.h"

namespace px {
namespace {

// A missing file records a failure and returns an empty vector, which the size assertion in the
// built-in test then stops on.
std::vector<uint8_t> ReadSkin(const std::string& name) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(std::string(PIXOLUNE_SKINS_DIR) + "/" + name, &bytes)) << name;
  return bytes;
}

// Expected values for one shipped skin, compared with the LoadedSkin fields of the same names.
struct BuiltInSkin {
  const char* file;
  int32_t button_offset, button_width, corner_radius, title_points, title_top, shape;
};

class BuiltInSkins : public ::testing::TestWithParam<BuiltInSkin> {};

TEST_P(BuiltInSkins, LoadWithTheirMetricsAndPiecesThatFitThem) {
  const BuiltInSkin& want = GetParam();
  const std::vector<uint8_t> bytes = ReadSkin(want.file);
  ASSERT_GT(bytes.size(), SkinFileHeader::kSize);
  // The file opens with a 34-byte signature that includes its terminating zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 34),
            std::string("skinfilepixo-skins Skin File 2003") + '\0');
  const SkinFileHeader header = SkinFileHeader::Parse(bytes.data());
  EXPECT_EQ(header.unused_60, 3);
  EXPECT_EQ(header.unused_72, 11);
  // The pieces follow one another in table order; the last ends at the end of the file.
  int32_t next = int32_t(SkinFileHeader::kSize);
  for (const SkinPiece& piece : header.pieces) {
    EXPECT_EQ(piece.offset, next);
    next += piece.size;
  }
  EXPECT_EQ(size_t(next), bytes.size());

  LoadedSkin skin;
  const SkinLoadResult result = LoadSkin(bytes.data(), bytes.size(), &skin);
  ASSERT_TRUE(result.ok()) << DescribeSkinError(result) << " " << result.detail;
  EXPECT_EQ(skin.button_offset, want.button_offset);
  EXPECT_EQ(skin.button_width, want.button_width);
  EXPECT_EQ(skin.corner_radius, want.corner_radius);
  EXPECT_EQ(skin.title_points, want.title_points);
  EXPECT_EQ(skin.title_colour, 0u);
  EXPECT_EQ(skin.title_top, want.title_top);
  EXPECT_EQ(skin.shape, want.shape);

  const FrameGeometry g = FrameGeometryOf(skin);
  // Caption tile and every button strip are as high as the title bar; the strips agree.
  EXPECT_EQ(skin.Piece(kSkinCaptionTile).Height(), g.title_height);
  for (SkinPieceIndex k : {kSkinButtons, kSkinButtonsMaximized, kSkinButtonsHot, kSkinButtonsMaximizedHot}) {
    EXPECT_EQ(skin.Piece(k).Width(), g.strip_width) << k;
    EXPECT_EQ(skin.Piece(k).Height(), g.title_height) << k;
  }
  // The three buttons lie inside the strip, and the title text inside the title bar.
  EXPECT_LE(g.button_offset + 3 * g.button_width, g.strip_width);
  EXPECT_LT(want.title_top + 12, g.title_height);
  // Borders meet their corners.
  EXPECT_EQ(g.left_width, g.right_width);
  EXPECT_EQ(g.bottom_left_height, g.bottom_height);
  EXPECT_EQ(g.bottom_right_height, g.bottom_height);
  EXPECT_GE(g.bottom_left_width, g.left_width);
  // The icon area of the title piece answers as the icon.
  EXPECT_EQ(FrameHitTest(g, 400, 300, false, g.left_width + 6, g.title_height / 2), kHitSysMenu);
}

// Skin1 and Skin2 differ in button offset, button width and corner radius; their other metrics
// match.
INSTANTIATE_TEST_SUITE_P(Both, BuiltInSkins,
                         ::testing::Values(BuiltInSkin{"Skin1.skin", 15, 19, 0, 9, 6, 4},
                                           BuiltInSkin{"Skin2.skin", 6, 14, 2, 9, 6, 4}));

// A skin of tiny solid pieces, to damage field by field.
std::vector<uint8_t> TinySkin() {
  // Every piece is this same 4 × 3 JPEG, so a bottom-right piece 4 wide later identifies a skin
  // built here.
  Bitmap24 piece(4, 3);
  piece.Fill(Rgb{10, 200, 30});
  std::vector<uint8_t> jpeg;
  std::string error;
  EXPECT_TRUE(EncodeJpeg(piece, 90, &jpeg, &error));
  SkinFileHeader header;
  std::vector<uint8_t> bytes(SkinFileHeader::kSize);
  // Pieces are laid end to end after the header, each offset being the byte count so far, the same
  // layout the built-in skins are checked for.
  for (size_t k = 0; k < SkinFileHeader::kPieceCount; ++k) {
    header.pieces[k] = SkinPiece{int32_t(bytes.size()), int32_t(jpeg.size())};
    bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
  }
  // Button offset 7 is the marker that DamagedSkin expects to survive a refused load.
  header.button_offset = 7;
  header.Serialize(bytes.data());
  return bytes;
}

struct Damage {
  const char* name;
  int piece;
  int32_t offset, size;  // written into the piece table; INT32_MIN keeps the field
  SkinError error;
};

class DamagedSkin : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSkin, IsRefusedAndLeavesTheHeldSkinAlone) {
  const Damage& d = GetParam();
  std::vector<uint8_t> bytes = TinySkin();
  // The piece table starts at byte 96 with 8 bytes per piece: the offset, then the size at +4.
  if (d.offset != INT32_MIN) PutI32(bytes.data() + 96 + 8 * d.piece, d.offset);
  if (d.size != INT32_MIN) PutI32(bytes.data() + 100 + 8 * d.piece, d.size);

  LoadedSkin held;
  std::vector<uint8_t> good = TinySkin();
  // A good skin is loaded first, so the failed load has a skin to leave untouched.
  ASSERT_TRUE(LoadSkin(good.data(), good.size(), &held).ok());

  bytes[64] = 99;  // a different button offset must not reach the held skin
  const SkinLoadResult result = LoadSkin(bytes.data(), bytes.size(), &held);
  EXPECT_EQ(result.error, d.error);
  EXPECT_EQ(result.piece, d.piece);
  // Pieces are numbered in the message from 0, the same as the table index.
  EXPECT_NE(DescribeSkinError(result).find("piece " + std::to_string(d.piece)), std::string::npos);
  EXPECT_EQ(held.button_offset, 7);
  EXPECT_EQ(held.Piece(kSkinBottomRight).Width(), 4);
}

// SumOverflows gives an offset and size whose sum, 0x7FFFFFF0 + 0x7FFFFFF0, does not fit in
// int32_t, and the loader must still refuse it. NotAJpeg points piece 8 at the file's first 184
// bytes: inside the file, but not an image. CutShort keeps the offset and trims the size to 40, so
// decoding runs out of data.
INSTANTIATE_TEST_SUITE_P(
    Pieces, DamagedSkin,
    ::testing::Values(Damage{"NegativeOffset", 0, -1, INT32_MIN, SkinError::kPieceOutside},
                      Damage{"ZeroSize", 3, INT32_MIN, 0, SkinError::kPieceOutside},
                      Damage{"NegativeSize", 4, INT32_MIN, -5, SkinError::kPieceOutside},
                      Damage{"PastTheEnd", 10, INT32_MIN, 100000, SkinError::kPieceOutside},
                      Damage{"SumOverflows", 6, 0x7FFFFFF0, 0x7FFFFFF0, SkinError::kPieceOutside},
                      Damage{"NotAJpeg", 8, 0, 184, SkinError::kPieceUndecodable},
                      Damage{"CutShort", 9, INT32_MIN, 40, SkinError::kPieceUndecodable}),
    [](const auto& info) { return std::string(info.param.name); });

// Input shorter than the header, including a null pointer with size 0, is refused as too short.
// The skin, never loaded, reports not loaded and keeps its default button width of 20.
TEST(SkinLoading, ShortOrMissingDataIsRefused) {
  LoadedSkin skin;
  std::vector<uint8_t> bytes = TinySkin();
  EXPECT_EQ(LoadSkin(bytes.data(), SkinFileHeader::kSize - 1, &skin).error, SkinError::kTooShort);
  EXPECT_EQ(LoadSkin(nullptr, 0, &skin).error, SkinError::kTooShort);
  EXPECT_FALSE(skin.Loaded());
  EXPECT_EQ(skin.button_width, 20);  // the metrics before any skin
}

// The package carries Skin2 along with two pictures and one thumbnail. LoadSkinFromPackage must
// find it there, and it shows Skin2's button width 14 and corner radius 2 from the table above.
TEST(SkinLoading, LoadsTheSkinAppendedToAThumbnailPackage) {
  PackageOptions options;
  std::vector<PackagePicture> pictures(2);
  pictures[0].jpeg.assign(10, 1);
  pictures[1].jpeg.assign(10, 2);
  ExeExtras extras;
  extras.skin = ReadSkin("Skin2.skin");
  extras.thumbnails = {std::vector<uint8_t>(5, 3)};
  MemoryByteSource file(BuildExePackage(std::vector<uint8_t>(300, 0x90),
                                        PackageLayout::kSkinnedWithThumbnails, options, pictures, extras));
  LocatedPackage package;
  ASSERT_EQ(LocatePackage(file, PackageLayout::kSkinnedWithThumbnails, &package), PackageError::kNone);
  LoadedSkin skin;
  ASSERT_TRUE(LoadSkinFromPackage(file, package, &skin).ok());
  EXPECT_EQ(skin.button_width, 14);
  EXPECT_EQ(skin.corner_radius, 2);
}

}  // namespace
}  // namespace px
