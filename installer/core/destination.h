// The destination page's arithmetic: the disk-space line and the folder a choice leads to.
#pragma once

#include <cstdint>
#include <string>

namespace px {

// "Required disk space:" and the setup file's size in whole megabytes plus one, or "< 1MB".
std::string RequiredSpaceText(uint64_t setup_file_length);
// The install folder below a chosen folder, with a trailing backslash: "D:\" and
// "Pixolune3" give "D:\Pixolune3\".
std::string DestinationBelow(const std::string& chosen, const std::string& folder_name);

}  // namespace px
