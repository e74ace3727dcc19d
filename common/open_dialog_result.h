// The file names an open dialog with multiple selection returns in its buffer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/text_limits.h"

namespace px {

// The buffer holds either one full path, or a folder followed by file names, each ended by
// a zero byte, with one more zero at the end. Names that are already full paths are kept
// as they are. Reads never leave `size` bytes.
std::vector<std::string> SplitOpenDialogResult(const char* buffer, size_t size, const LeadByteTable& lead);

}  // namespace px
