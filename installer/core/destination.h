// The destination page's arithmetic: the disk-space line, the folder a choice leads to, and
// the folders that make up the install folder. Paths are in the system's code page, whose
// double-byte characters may end in the backslash's code ("表" is 95 5C in Shift-JIS): they
// are split by whole characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_limits.h"

namespace px {

// "Required disk space:" and the setup file's size in whole megabytes plus one, or "< 1MB".
std::string RequiredSpaceText(uint64_t setup_file_length);
// The install folder below a chosen folder, with a trailing backslash: "D:\" and
// "Pixolune3" give "D:\Pixolune3\".
std::string DestinationBelow(const std::string& chosen, const std::string& folder_name, const LeadByteTable& lead);
// The folders to make, outermost first, for the install folder to exist: every level below
// the root ("C:\" or "\\server\share\"), which cannot be made. "C:\a\b\" gives "C:\a" and
// "C:\a\b".
std::vector<std::string> InstallFolderLevels(const std::string& destination, const LeadByteTable& lead);

}  // namespace px
