#include "imaging/adjust/colour_adjust.h"

#include <algorithm>
#include <cstdint>

namespace px {
namespace {

// A linear ramp over the entries first..last from the value `from` to `to`: entry first + k
// gets (from * 65536 + k * ((to - from + 1) * 65536 / (last - first))) / 65536, both
// divisions truncating toward zero. The +1 lets the last entry reach `to` + 1 (256 for a
// ramp up to 255), so every entry is clamped to 0..255.
void WriteRamp(ChannelTable& table, int first, int last, int from, int to) {
  if (last <= first) return;
  const int64_t step = int64_t(to - from + 1) * 65536 / (last - first);
  for (int k = 0; k <= last - first; ++k) {
    const int64_t value = (int64_t(from) * 65536 + k * step) / 65536;
    table[size_t(first + k)] = uint8_t(std::clamp<int64_t>(value, 0, 255));
  }
}

void Fill(ChannelTable& table, int first, int last, uint8_t value) {
  for (int i = std::max(first, 0); i <= std::min(last, 255); ++i) table[size_t(i)] = value;
}

ChannelTable Identity() {
  ChannelTable t;
  for (int i = 0; i < 256; ++i) t[size_t(i)] = uint8_t(i);
  return t;
}

// s * i div 256 for i = 0..256 (all positive, so a shift).
std::array<int, 257> SaturationSteps(int amount) {
  std::array<int, 257> steps;
  for (int i = 0; i <= 256; ++i) steps[size_t(i)] = (amount * i) >> 8;
  return steps;
}

// (b + g + r) div 3 for every sum 0..765.
struct ThirdTable {
  uint8_t value[766] = {};
  constexpr ThirdTable() {
    for (int i = 0; i < 766; ++i) value[i] = uint8_t(i / 3);
  }
};
constexpr ThirdTable kThird;

inline uint8_t Clamp255(int v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }

}  // namespace

ChannelTable LightnessTable(int amount) {
  amount = std::clamp(amount, -255, 255);
  ChannelTable t = Identity();
  if (amount >= 0)
    WriteRamp(t, 0, 255, amount, 255);
  else
    WriteRamp(t, 0, 255, 0, 255 + amount);
  return t;
}

ChannelTable ContrastTable(int amount) {
  const int c = std::clamp(amount, -255, 255);
  ChannelTable t = Identity();
  if (c >= 0) {
    Fill(t, 0, c - 1, 0);
    WriteRamp(t, c, 255 - c, 0, 255);
    Fill(t, 256 - c, 255, 255);  // last, so it wins where it overlaps
  } else {
    WriteRamp(t, 0, 255, -c, 255 + c);
  }
  return t;
}

void ApplyChannelTables(Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green,
                        const ChannelTable& red) {
  const int w = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* p = bitmap.Row(y);
    for (int x = 0; x < w; ++x, p += 3) {
      p[0] = blue[p[0]];
      p[1] = green[p[1]];
      p[2] = red[p[2]];
    }
  }
}

PictureAdjustment AdjustmentFromSliders(int brightness, int contrast, int saturation, int red, int green,
                                        int blue) {
  return PictureAdjustment{brightness - 255, contrast - 255, saturation, red - 255, green - 255, blue - 255};
}

void ApplySaturation(Bitmap24& bitmap, int amount) {
  PictureAdjustment only_saturation;
  only_saturation.saturation = amount;
  ApplyPictureAdjustment(bitmap, only_saturation);
}

bool ApplyPictureAdjustment(Bitmap24& bitmap, const PictureAdjustment& a) {
  if (!bitmap.TryMakeWritable()) return false;
  const ChannelTable contrast = ContrastTable(a.contrast);
  const ChannelTable light = LightnessTable(a.brightness);
  const ChannelTable light_b = LightnessTable(a.blue);
  const ChannelTable light_g = LightnessTable(a.green);
  const ChannelTable light_r = LightnessTable(a.red);
  // Brightness followed by the colour slider, one table per channel.
  ChannelTable after_b, after_g, after_r;
  for (size_t i = 0; i < 256; ++i) {
    after_b[i] = light_b[light[i]];
    after_g[i] = light_g[light[i]];
    after_r[i] = light_r[light[i]];
  }
  const std::array<int, 257> steps = SaturationSteps(std::clamp(a.saturation, 0, 510));
  // The grey part of the saturation formula, (m + 1) - s(m + 1) div 256, for each m.
  int grey[256];
  for (int m = 0; m < 256; ++m) grey[m] = (m + 1) - steps[size_t(m + 1)];

  const int w = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y) {
    uint8_t* p = bitmap.Row(y);
    for (int x = 0; x < w; ++x, p += 3) {
      const uint8_t b = contrast[p[0]], g = contrast[p[1]], r = contrast[p[2]];
      const int base = grey[kThird.value[b + g + r]];
      p[0] = after_b[Clamp255(base + steps[b + 1u])];
      p[1] = after_g[Clamp255(base + steps[g + 1u])];
      p[2] = after_r[Clamp255(base + steps[r + 1u])];
    }
  }
  return true;
}

}  // namespace px
