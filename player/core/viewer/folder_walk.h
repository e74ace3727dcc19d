// Walking the pictures of a folder in the viewer: the list of browsable files in the order
// the folder gave them, and the position in it. A file that is not in the list counts as
// standing before the first; the walk wraps at both ends and never leaves the list.
#pragma once

#include <string>
#include <vector>

#include "common/text_limits.h"

namespace px {

// The position of path in the list, the whole path compared as Windows compares file
// names (SamePath), or -1.
int FolderIndexOf(const std::vector<std::string>& list, const std::string& path, const LeadByteTable& lead);

// Whether the folder scan lists the file at path: a browsable picture, or the picture the
// user chose when the viewer reads its type, so that it is shown and the walk goes on from
// it to its neighbours in the folder.
bool ListedInFolder(const std::string& path, const std::string& chosen, const LeadByteTable& lead);

// The position to show next / before `index` (-1 = before the first) in a list of `count`
// files; -1 when the list is empty.
int NextFolderIndex(int index, int count);
int PreviousFolderIndex(int index, int count);

}  // namespace px
