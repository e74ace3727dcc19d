// A window skin in memory: the metrics of a `.skin` file and its 11 pieces decoded. The
// skinned players, their dialogs and the authoring program's skinned windows draw from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/byte_source.h"
#include "common/package_file.h"
#include "common/package_records.h"
#include "imaging/bitmap24.h"

namespace px {

struct LoadedSkin {
  // Metrics as they are before any skin has been loaded.
  int32_t button_offset = 0;  // x of the first caption button inside the button strip
  int32_t button_width = 20;
  int32_t corner_radius = 0;
  int32_t title_points = 0;
  uint32_t title_colour = 0;  // 0x00BBGGRR
  int32_t title_top = 0;      // y of the title text inside the title bar
  int32_t shape = SkinFileHeader::kShapeRectangle;
  // Set by the frame each time it paints; the skinned dialogs reuse the last value.
  int32_t title_font_height = 0;

  std::array<Bitmap24, SkinFileHeader::kPieceCount> pieces;  // in SkinPieceIndex order

  const Bitmap24& Piece(SkinPieceIndex index) const { return pieces[size_t(index)]; }
  bool Loaded() const { return !pieces[0].Empty(); }
};

enum class SkinError {
  kNone,
  kTooShort,         // shorter than the header and its piece table
  kTooLarge,         // the block does not fit into memory
  kPieceOutside,     // a piece's offset or size leaves the skin (or is not positive)
  kPieceUndecodable, // a piece is not a readable JPEG file
};

struct SkinLoadResult {
  SkinError error = SkinError::kNone;
  int piece = -1;      // the piece concerned, for the piece errors
  std::string detail;  // the decoder's own words for kPieceUndecodable
  bool ok() const { return error == SkinError::kNone; }
};

// Fills *skin from the bytes of a whole `SkinFile`. Every offset and size is checked
// before use; on failure *skin is left exactly as it was.
SkinLoadResult LoadSkin(const uint8_t* data, size_t size, LoadedSkin* skin);

// Reads the skin block of a located skinned package and loads it.
SkinLoadResult LoadSkinFromPackage(ByteSource& file, const LocatedPackage& package, LoadedSkin* skin);

// The text shown to the user when a skin cannot be used.
std::string DescribeSkinError(const SkinLoadResult& result);

}  // namespace px
