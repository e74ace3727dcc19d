// File names the viewer writes to.
#pragma once

#include <string>

namespace px {

// path with ".ext" added when its file name has no extension (a dot after the last
// backslash or slash); unchanged otherwise.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

// The extension of the Save As filter chosen (1 BMP, 2 JPEG).
std::string SaveAsFilterExtension(int filter_index);

}  // namespace px
