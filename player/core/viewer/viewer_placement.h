// The viewer frame's placement as "viewer.ini" keeps it: the system's 44-byte window
// placement record, written as 88 hexadecimal digits and a checksum byte (90 characters),
// and the rules that make a stored placement safe to apply.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "imaging/bitmap24.h"

namespace px {

struct PlacementRecord {
  static constexpr int32_t kLength = 44;
  // Show commands of the record.
  static constexpr int32_t kHide = 0, kNormal = 1, kMinimized = 2, kMaximized = 3;
  int32_t length = kLength;
  int32_t flags = 0;
  int32_t show_command = kNormal;
  int32_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // the normal rectangle

  std::array<uint8_t, 44> Bytes() const;
  static PlacementRecord FromBytes(const uint8_t* bytes);
};

// 88 upper-case hexadecimal digits of the bytes, then the low 8 bits of their sum.
std::string EncodePlacement(const PlacementRecord& record);
// False unless text is exactly 90 hexadecimal digits with the right checksum and the
// record's length field says 44.
bool DecodePlacement(const std::string& text, PlacementRecord* record);

// Makes a stored placement safe: a hidden or minimised state comes back as normal, and the
// normal rectangle is shrunk to the work area and moved inside it. False when the
// rectangle is empty or reversed (the frame then keeps its start-up rectangle).
bool ClampPlacement(PlacementRecord* record, const Rect& work_area);

}  // namespace px
