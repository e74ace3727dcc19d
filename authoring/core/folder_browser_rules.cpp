/*
 * Helpers the folder browser calls: the path of a row, the filter for folder entries, the type,
 * size and error texts, and the tests for a drop's place and a column's width. None keeps any
 * state, so each result depends only on its arguments.
 */
#include "authoring/core/folder_browser_rules.h"

#include "common/path_names.h"

namespace px {

std::string BrowserRowPath(const std::string& folder, const std::string& name, const LeadByteTable& lead) {
  return WithTrailingBackslash(folder, lead) + name;
}

bool IsBrowserCandidate(const FolderEntry& entry, const LeadByteTable& lead) {
  constexpr uint32_t kVolume = 0x8;
  // Any one of these attribute bits excludes the entry before its extension is looked at.
  if (entry.attributes & (kAttrHidden | kAttrSystem | kVolume | kAttrDirectory)) return false;
  return IsPictureExtension(UpperExtension(entry.name, lead));
}

std::string BrowserTypeText(const std::string& e) {
  if (e == ".BMP") return "BMP File";
  if (e == ".JPG" || e == ".JPEG") return "JPEG File";
  if (e == ".PNG") return "PNG File";
  if (e == ".TGA") return "TGA File";
  if (e == ".TIF" || e == ".TIFF") return "TIFF File";
  if (e == ".PSD") return "PSD File";
  if (e == ".PCD") return "PCD File";
  if (e == ".PCX") return "PCX File";
  if (e == ".PSP") return "PSP File";
  // ".PDD" passes IsPictureExtension but is matched here by no branch, so it gets the empty text.
  return "";
}

std::string UnreadableFilesMessage(const std::string& folder, const std::vector<std::string>& names) {
  if (names.empty()) return {};
  // One name gets a singular sentence; several are counted, as in "3 files of the folder".
  std::string text = names.size() == 1 ? "A file of the folder " + folder + " cannot be read:"
                                       : std::to_string(names.size()) + " files of the folder " + folder +
                                             " cannot be read:";
  for (size_t i = 0; i < names.size() && i < kListedUnreadableFiles; ++i) text += "\n" + names[i];
  // With 7 names, 5 are listed and "and 2 more" follows.
  if (names.size() > kListedUnreadableFiles)
    text += "\nand " + std::to_string(names.size() - kListedUnreadableFiles) + " more";
  return text + "\nA name with characters outside the system's code page cannot be opened by this program.";
}

std::string PictureSizeText(int width, int height) {
  return "Size: " + std::to_string(width) + "*" + std::to_string(height);
}

std::string FileSizeText(uint64_t bytes) { return std::to_string(bytes) + " Byte"; }

const char* AddButtonCaption(bool rows_selected) {
  return rows_selected ? "Add Selected Files" : "Add All Files";
}

// Only the vertical test has a margin: a drop at list_top + 30 is refused, one at list_top + 31 is
// accepted.
bool DropAcceptedAt(int x, int y, int list_left, int list_top) { return x > list_left && y > list_top + 30; }

// A list 800 wide gives 460; one of 500 or less gives -1.
int BrowserNameColumnWidth(int list_width) { return list_width > 500 ? list_width - 340 : -1; }

}  // namespace px
