// File names the viewer writes to.
#pragma once

#include <string>

#include "common/text_limits.h"

namespace px {

// The file Save As writes for the name typed and the filter chosen (1 BMP, 2 JPEG): the
// name itself when its extension names a format the viewer writes (".jpg", ".jpeg",
// ".jpe", ".bmp" in any case), else the name with the filter's extension added.
std::string SaveAsPath(const std::string& path, int filter_index, const LeadByteTable& lead);

}  // namespace px
