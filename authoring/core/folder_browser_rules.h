// The folder browser's arithmetic and texts: which entries of a folder it lists, the row
// texts, the paths of its rows and where a drag may drop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "authoring/core/picture_list.h"
#include "common/text_limits.h"

namespace px {

// A folder as the tree gives it: a drive root keeps its backslash ("C:\"), other folders
// have none. The full path of a file in it.
std::string BrowserRowPath(const std::string& folder, const std::string& name, const LeadByteTable& lead);

// Entries the browser considers at all: plain files (not hidden, system, volume or folder)
// whose extension is a picture extension. The signature test comes after.
bool IsBrowserCandidate(const FolderEntry& entry, const LeadByteTable& lead);

// The "Style" column: "JPEG File" and so on; empty for ".PDD" and unknown extensions.
std::string BrowserTypeText(const std::string& upper_extension);

// One message for the files of a folder that could not be opened while it was listed (a
// name holding characters outside the system's code page reaches the program with '?' in
// their place, and opens nothing): the first few names, and how many more.
constexpr size_t kListedUnreadableFiles = 5;
std::string UnreadableFilesMessage(const std::string& folder, const std::vector<std::string>& names);

// "Size: 640*480" (0*0 for a picture that could not be loaded).
std::string PictureSizeText(int width, int height);
// "12345 Byte".
std::string FileSizeText(uint64_t bytes);

// The browser's add button: "Add All Files" with no row selected, else "Add Selected Files".
const char* AddButtonCaption(bool rows_selected);

// A drop on the picture list counts only below its header strip: x and y in the list's
// own coordinates, the list's position in its parent.
bool DropAcceptedAt(int x, int y, int list_left, int list_top);

// The "FileName" column's width for a list this wide, or -1 to leave it.
int BrowserNameColumnWidth(int list_width);

}  // namespace px
