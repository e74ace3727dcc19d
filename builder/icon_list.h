// The icons offered for a package's program: the `.ico` files of the program's icon folder
// that hold one 48 x 48 icon of 256 colours (checked by content, not by length alone).
#pragma once

#include <string>
#include <vector>

namespace px {

// Keeps the paths whose files are such icons, sorted by path (letters compared without
// regard to case, as file names are on Windows).
std::vector<std::string> PackageIconList(std::vector<std::string> paths);

// The list position to select for a remembered one: itself when it is in the list, else 0.
inline int IconListSelection(int remembered, int count) {
  return remembered >= 0 && remembered < count ? remembered : 0;
}

}  // namespace px
