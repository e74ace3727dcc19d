// Writing the screensaver's settings file in one step: the text goes into a new file beside
// it, which then takes the old file's place. The shared replacing writer (byte_sink.h) does
// the same with reasons for every failure; it does not fit the screensaver's size bound.
#pragma once

#include <string>

namespace px {

// False when the file is read-only or a folder, or any step fails; the old file is then
// exactly as it was and no new file is left behind.
bool ReplaceSettingsFile(const std::string& path, const std::string& text);

}  // namespace px
