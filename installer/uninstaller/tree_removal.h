// Removing files and folders below the install folder without ever leaving it: a junction
// or other reparse point is removed as the link it is, never followed.
#pragma once

#include <string>
#include <vector>

namespace px {

// Removes a folder with everything in it; every file's attributes are cleared first. What
// cannot be removed is added to *failures (as a path); the rest still goes.
void RemoveTree(const std::string& folder, std::vector<std::string>* failures);
// Removes one file (its attributes cleared first); a file that is not there counts as removed.
void RemoveFile(const std::string& path, std::vector<std::string>* failures);

}  // namespace px
