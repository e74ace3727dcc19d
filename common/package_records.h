// The records of the package, music, thumbnail and skin blocks, with their byte layout.
// Each record parses from and serialises to exactly its size in bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/header_texts.h"

namespace px {

// Placement of a player's frame (`WindowMode`).
enum WindowMode : int32_t {
  kModeWorkArea = 0,
  kModeMaximized = 1,
  kModeRectangle = 2,
  kModeFullScreen = 3,
  kModeMargins = 4,
  kModeCentred = 5,
};

struct PackageOptions {
  static constexpr size_t kSize = kHeaderSize;
  static constexpr size_t kCaptionMax = px::kCaptionMax, kAboutField = px::kAboutField, kPasswordField = 12,
                          kAuthorMax = px::kAuthorMax, kFontFaceField = 40;

  std::string magic = "PG1";
  std::string caption;
  std::string about;          // lines joined by CR LF
  std::string password;       // empty when the password option is off
  std::string author;
  std::string format = "jpeg";
  bool password_on = false;
  uint32_t toolbar_colour = 0x00FFFFFF;
  int32_t slide_interval_ms = 0;
  int32_t count = 0;          // entries, the background entry 0 included
  uint32_t text_colour = 0;
  int32_t font_size = 8;      // commentary size in points
  std::string font_face;
  int32_t base = 0;           // length of the player program in front of the package
  int32_t window_mode = kModeWorkArea;
  std::array<int32_t, 4> placement{0, 0, 0, 0};
  bool rim = false;
  bool effects_on = true;
  int32_t effect_style = 1;   // -1 each picture's own, 0 random, 1..29
  int32_t effect_step = 1;    // 1..10
  bool show_commentary = false;
  int32_t unused_1532 = 0;
  uint32_t unused_1536 = 0x00FFFFFF;
  int32_t reserved_1540 = 0;

  static PackageOptions Parse(const uint8_t* bytes);  // kSize bytes
  void Serialize(uint8_t* bytes) const;               // kSize bytes
  std::vector<uint8_t> Serialize() const;
  bool HasMagic() const { return magic == "PG1"; }
};

struct PictureEntry {
  static constexpr size_t kSize = 280;
  std::string commentary;
  int32_t data_offset = 0;  // from the package base
  int32_t data_size = 0;
  int32_t effect_style = 1;

  static PictureEntry Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

struct MusicEntry {
  static constexpr size_t kSize = 16;
  bool present = false;
  int32_t package_length = 0;
  int32_t music_size = 0;

  static MusicEntry Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

struct ThumbnailEntry {
  static constexpr size_t kSize = 12;
  int32_t offset = 0;  // from the start of the thumbnail block
  int32_t size = 0;
  int32_t picture = 0;

  static ThumbnailEntry Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

struct ThumbnailHeader {
  static constexpr size_t kSize = 20;
  int32_t box_width = 80;
  int32_t box_height = 80;
  int32_t block_size = 0;
  int32_t count = 0;

  static ThumbnailHeader Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

struct SkinPiece {
  int32_t offset = 0;  // from the start of the skin file
  int32_t size = 0;
};

// Header and piece table of a `.skin` file (the pieces follow as JPEG files).
struct SkinFileHeader {
  static constexpr size_t kSize = 184;
  static constexpr size_t kPieceCount = 11;
  static constexpr int32_t kShapeRectangle = 0, kShapeRounded = 4;

  int32_t unused_60 = 3;
  int32_t button_offset = 0;  // x of the first caption button inside the button strip
  int32_t button_width = 20;
  int32_t unused_72 = 11;
  int32_t corner_radius = 0;
  int32_t title_points = 9;
  uint32_t title_colour = 0;
  int32_t title_top = 6;
  int32_t shape = kShapeRectangle;
  std::array<SkinPiece, kPieceCount> pieces{};

  static SkinFileHeader Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

// Pieces of a skin, in table order.
enum SkinPieceIndex {
  kSkinTitle = 0, kSkinCaptionTile, kSkinButtons, kSkinButtonsMaximized, kSkinButtonsHot,
  kSkinButtonsMaximizedHot, kSkinLeftBorder, kSkinRightBorder, kSkinBottomBorder,
  kSkinBottomLeft, kSkinBottomRight,
};

struct SkinTrailer {
  static constexpr size_t kSize = 12;
  int32_t skin_size = 0;

  static SkinTrailer Parse(const uint8_t* bytes);
  void Serialize(uint8_t* bytes) const;
};

}  // namespace px
