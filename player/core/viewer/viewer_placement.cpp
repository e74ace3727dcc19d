/*
 * Converts the window placement record to and from its text form and fits a stored rectangle into
 * the work area. The eleven 32-bit fields are laid out at four-byte steps in field order, written
 * as hex digits with a one-byte sum, and on reading the digits, the sum and the length field are
 * checked before a record is handed out.
 */
#include "player/core/viewer/viewer_placement.h"

#include <algorithm>

#include "common/byte_order.h"
#include "common/hex_digits.h"

namespace px {

std::array<uint8_t, 44> PlacementRecord::Bytes() const {
  std::array<uint8_t, 44> b{};
  const int32_t v[11] = {length, flags, show_command, min_x, min_y, max_x, max_y, left, top, right, bottom};
  for (int i = 0; i < 11; ++i) PutI32(b.data() + 4 * i, v[i]);
  return b;
}

PlacementRecord PlacementRecord::FromBytes(const uint8_t* b) {
  PlacementRecord r;
  int32_t* v[11] = {&r.length, &r.flags, &r.show_command, &r.min_x, &r.min_y, &r.max_x,
                    &r.max_y,  &r.left,  &r.top,          &r.right, &r.bottom};
  for (int i = 0; i < 11; ++i) *v[i] = GetI32(b + 4 * i);
  return r;
}

namespace {

const char kHex[] = "0123456789ABCDEF";

}  // namespace

std::string EncodePlacement(const PlacementRecord& record) {
  std::string text;
  unsigned sum = 0;
  for (uint8_t b : record.Bytes()) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
    sum += b;
  }
  // Only the low 8 bits of the sum are written, as two more digits; decoding compares them with
  // its own sum truncated to a byte.
  text += kHex[(sum >> 4) & 15];
  text += kHex[sum & 15];
  return text;
}

bool DecodePlacement(const std::string& text, PlacementRecord* record) {
  if (text.size() != 90) return false;
  uint8_t bytes[45];
  for (int i = 0; i < 45; ++i) {
    const int hi = HexDigitValue(text[2 * i]), lo = HexDigitValue(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = uint8_t(hi << 4 | lo);
  }
  unsigned sum = 0;
  for (int i = 0; i < 44; ++i) sum += bytes[i];
  if (uint8_t(sum) != bytes[44]) return false;
  PlacementRecord r = PlacementRecord::FromBytes(bytes);
  if (r.length != PlacementRecord::kLength) return false;
  *record = r;
  return true;
}

bool ClampPlacement(PlacementRecord* r, const Rect& work) {
  if (work.Empty()) return false;
  // Width and height are computed in 64 bits, so extreme coordinates cannot overflow the
  // subtraction.
  const int64_t w = int64_t(r->right) - r->left, h = int64_t(r->bottom) - r->top;
  if (w <= 0 || h <= 0) return false;
  if (r->show_command != PlacementRecord::kMaximized) r->show_command = PlacementRecord::kNormal;
  const int32_t cw = int32_t(std::min<int64_t>(w, work.w)), ch = int32_t(std::min<int64_t>(h, work.h));
  // The clamp's bounds stay ordered because cw never exceeds work.w: on a work area 1000 wide from
  // 0, a 1200-wide rectangle at left 300 becomes 1000 wide at left 0.
  const int32_t x = int32_t(std::clamp<int64_t>(r->left, work.x, int64_t(work.Right()) - cw));
  const int32_t y = int32_t(std::clamp<int64_t>(r->top, work.y, int64_t(work.Bottom()) - ch));
  r->left = x;
  r->top = y;
  r->right = x + cw;
  r->bottom = y + ch;
  return true;
}

}  // namespace px
