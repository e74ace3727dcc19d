// The thumbnail strip "Bottom" of the thumbnail-style player.
#pragma once

#include "common/byte_source.h"
#include "common/package_file.h"
#include "player/core/thumbs/thumbnail_block.h"

namespace px {

// Reads the thumbnail block of the package; false (and why) when it is damaged.
bool LoadThumbnailBlock(ByteSource& file, const LocatedPackage& package, std::string* error);

// Fills the visible cells around thumbnail `current` (picture number - 1).
void LoadThumbnails(int current);

// Called at the start of every picture change: refills and repaints the strip when the
// pointer last touched its first or last visible cell, or none, and on the first change.
void RefillStripBeforeSlide(bool first_change);

}  // namespace px
