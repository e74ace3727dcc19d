/*
 * Turns the bytes of a skin file into a LoadedSkin. The header's metrics are copied, and each of
 * its pieces is bounds-checked and JPEG-decoded into a local skin, which replaces *skin only when
 * every piece has succeeded. LoadSkinFromPackage reads the skin block out of a package and hands
 * it to LoadSkin. DescribeSkinError turns the result of either into the message shown to the user.
 */
#include "player/core/skin/loaded_skin.h"

#include "imaging/jpeg_codec.h"

namespace px {

SkinLoadResult LoadSkin(const uint8_t* data, size_t size, LoadedSkin* skin) {
  SkinLoadResult result;
  if (data == nullptr || size < SkinFileHeader::kSize) {
    result.error = SkinError::kTooShort;
    return result;
  }
  const SkinFileHeader header = SkinFileHeader::Parse(data);

  // Decode into a fresh skin so that a failure leaves the one in use untouched.
  LoadedSkin loaded;
  loaded.button_offset = header.button_offset;
  loaded.button_width = header.button_width;
  loaded.corner_radius = header.corner_radius;
  loaded.title_points = header.title_points;
  loaded.title_colour = header.title_colour;
  loaded.title_top = header.title_top;
  loaded.shape = header.shape;
  // The file does not hold this value: the one the frame last painted with is carried over, so
  // loading a skin does not reset it.
  loaded.title_font_height = skin->title_font_height;

  for (size_t k = 0; k < SkinFileHeader::kPieceCount; ++k) {
    const SkinPiece& piece = header.pieces[k];
    // The offset is checked against size before size - offset is formed, so the subtraction cannot
    // wrap; e.g. size 100, offset 90, piece size 20 fails because 20 > 10.
    if (piece.offset < 0 || piece.size <= 0 || uint64_t(piece.offset) > size ||
        uint64_t(piece.size) > size - uint64_t(piece.offset)) {
      result.error = SkinError::kPieceOutside;
      result.piece = int(k);
      return result;
    }
    if (!DecodeJpeg(data + piece.offset, size_t(piece.size), &loaded.pieces[k], &result.detail)) {
      result.error = SkinError::kPieceUndecodable;
      result.piece = int(k);
      return result;
    }
  }
  *skin = std::move(loaded);
  return result;
}

SkinLoadResult LoadSkinFromPackage(ByteSource& file, const LocatedPackage& package, LoadedSkin* skin) {
  std::vector<uint8_t> block;
  const PackageError read = ReadSkinBlock(file, package, &block);
  if (read != PackageError::kNone) {
    SkinLoadResult result;
    // Any other read failure is reported as a short skin.
    result.error = read == PackageError::kNoMemory ? SkinError::kTooLarge : SkinError::kTooShort;
    return result;
  }
  return LoadSkin(block.data(), block.size(), skin);
}

std::string DescribeSkinError(const SkinLoadResult& result) {
  const std::string piece = std::to_string(result.piece);
  switch (result.error) {
    case SkinError::kNone: return std::string();
    case SkinError::kTooShort: return "The window skin is damaged: it is too short.";
    case SkinError::kTooLarge: return "The window skin is damaged: it is too large for the memory available.";
    case SkinError::kPieceOutside:
      return "The window skin is damaged: piece " + piece + " lies outside the skin.";
    case SkinError::kPieceUndecodable:
      return "The window skin is damaged: piece " + piece + " is not a readable picture.";
  }
  return "The window skin is damaged.";
}

}  // namespace px
