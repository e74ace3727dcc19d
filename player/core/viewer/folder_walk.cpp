/*
 * Finds a file's place in the folder list and steps through that list, wrapping at both ends, with
 * -1 standing before the first file.
 */
#include "player/core/viewer/folder_walk.h"

#include "common/path_names.h"
#include "imaging/picture_files.h"

namespace px {

int FolderIndexOf(const std::vector<std::string>& list, const std::string& path, const LeadByteTable& lead) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SamePath(list[i], path, lead)) return int(i);
  return -1;
}

bool ListedInFolder(const std::string& path, const std::string& chosen, const LeadByteTable& lead) {
  const std::string ext = UpperExtension(path, lead);
  if (IsBrowsableExtension(ext)) return true;
  return SamePath(path, chosen, lead) && FormatForExtension(ext) != PictureFormat::kNone;
}

int NextFolderIndex(int index, int count) {
  if (count <= 0) return -1;
  // Both -1 and the last index wrap to 0; with count 3, index 2 gives 0.
  if (index < 0 || index >= count - 1) return 0;
  return index + 1;
}

int PreviousFolderIndex(int index, int count) {
  if (count <= 0) return -1;
  // With count 3, both -1 and 0 give 2.
  if (index <= 0 || index >= count) return count - 1;
  return index - 1;
}

}  // namespace px
