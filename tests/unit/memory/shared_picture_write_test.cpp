// The first write to a picture whose pixels are shared: with no memory for pixels of its
// own, every tool the players run without exceptions leaves the picture as it was and says
// so, instead of ending the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "imaging/adjust/colour_adjust.h"
#include "imaging/adjust/named_filters.h"
#include "imaging/bitmap24.h"
#include "imaging/bitmap_ops.h"
#include "player/core/thumbs/thumbnail_strip.h"
#include "tests/unit/memory/allocation_ceiling.h"

namespace px {
namespace {

// The picture needs 1,440,000 bytes: a second copy does not fit under the ceiling.
constexpr size_t kCeiling = 1 << 20;

Bitmap24 Picture() {
  Bitmap24 b(800, 600);
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.Row(y);
    for (int x = 0; x < b.Width() * 3; ++x) row[x] = uint8_t(x * 7 + y * 3);
  }
  return b;
}

TEST(SharedPictureWrite, MakingWritableReportsTheShortageAndKeepsSharing) {
  const Bitmap24 shown = Picture();
  Bitmap24 working = shown;
  bool writable = true, outlined = true;
  {
    AllocationCeiling ceiling(kCeiling);
    writable = working.TryMakeWritable();
    outlined = working.DrawOutline(Rgb{0, 0, 0});  // the rim
  }
  EXPECT_FALSE(writable);
  EXPECT_FALSE(outlined);
  EXPECT_TRUE(working.SharesPixelsWith(shown));
  EXPECT_EQ(working, Picture());

  // With room, the copy gets pixels of its own and the shown picture stays as it was.
  ASSERT_TRUE(working.TryMakeWritable());
  EXPECT_FALSE(working.SharesPixelsWith(shown));
  ASSERT_TRUE(working.DrawOutline(Rgb{0, 0, 0}));
  EXPECT_EQ(shown, Picture());
}

// A tool's preview restored from its backup: the first restore needs a buffer and can fail
// (the picture is then as it was); later ones reuse the buffer and allocate nothing.
TEST(SharedPictureWrite, RestoringFromTheBackupReusesTheBuffer) {
  const Bitmap24 backup = Picture();
  Bitmap24 preview = backup;
  bool restored = true;
  {
    AllocationCeiling ceiling(kCeiling);
    restored = preview.CopyPixelsFrom(backup);
  }
  EXPECT_FALSE(restored);
  EXPECT_TRUE(preview.SharesPixelsWith(backup));

  ASSERT_TRUE(preview.CopyPixelsFrom(backup));
  EXPECT_FALSE(preview.SharesPixelsWith(backup));
  ASSERT_TRUE(Invert(preview));
  {
    AllocationCeiling ceiling(kCeiling);
    restored = preview.CopyPixelsFrom(backup);
  }
  EXPECT_TRUE(restored);
  EXPECT_EQ(preview, backup);
  EXPECT_FALSE(preview.SharesPixelsWith(backup));
}

// What the commands, the Adjust dialog and the thumbnail hover run on a picture that shares
// its pixels with the decoded one.
TEST(SharedPictureWrite, ToolsLeaveASharedPictureAsItWas) {
  const std::vector<std::pair<const char*, std::function<bool(Bitmap24&)>>> tools = {
      {"Highlight", [](Bitmap24& b) { return AdjustBrightness(b, 25); }},
      {"Darken", [](Bitmap24& b) { return AdjustBrightness(b, -25); }},
      {"Flip", [](Bitmap24& b) { return MirrorHorizontally(b); }},
      {"Flop", [](Bitmap24& b) { return MirrorVertically(b); }},
      {"Invert", [](Bitmap24& b) { return Invert(b); }},
      {"Adjust", [](Bitmap24& b) { return ApplyPictureAdjustment(b, PictureAdjustment{20, 40, 300, -10, 5, 30}); }},
      {"thumbnail hover", [](Bitmap24& b) { return LightenBitmap(&b, 50); }},
  };
  const Bitmap24 decoded = Picture();
  for (const auto& [name, tool] : tools) {
    SCOPED_TRACE(name);
    Bitmap24 picture = decoded;
    bool done = true;
    {
      AllocationCeiling ceiling(kCeiling);
      done = tool(picture);
    }
    EXPECT_FALSE(done);
    EXPECT_TRUE(picture.SharesPixelsWith(decoded));
    EXPECT_EQ(picture, Picture());
    // With room the same tool changes the copy alone.
    ASSERT_TRUE(tool(picture));
    EXPECT_NE(picture, decoded);
    EXPECT_EQ(decoded, Picture());
  }
}

// Every filter of the Filter dialog on a shared picture, and on one of its own: only the
// filters that keep a copy of the original need more memory then.
TEST(SharedPictureWrite, FiltersLeaveThePictureAsItWas) {
  const Bitmap24 decoded = Picture();
  for (const std::string& name : FilterNames(FilterSet::kViewer)) {
    SCOPED_TRACE(name);
    const bool keeps_original = name == "SplitBlur" || name == "Shift";
    Bitmap24 shared = decoded, own = decoded;
    ASSERT_TRUE(own.TryMakeWritable());
    SeededRandom random(5);
    FilterResult on_shared, on_own;
    {
      AllocationCeiling ceiling(kCeiling);
      on_shared = ApplyNamedFilter(FilterSet::kViewer, name, 5, shared, random);
      on_own = ApplyNamedFilter(FilterSet::kViewer, name, 5, own, random);
    }
    EXPECT_EQ(on_shared, FilterResult::kNotEnoughMemory);
    EXPECT_TRUE(shared.SharesPixelsWith(decoded));
    EXPECT_EQ(shared, decoded);
    if (keeps_original) {
      EXPECT_EQ(on_own, FilterResult::kNotEnoughMemory);
      EXPECT_EQ(own, decoded);
    } else {
      EXPECT_EQ(on_own, FilterResult::kApplied);
    }
    EXPECT_EQ(decoded, Picture());
  }
}

}  // namespace
}  // namespace px
