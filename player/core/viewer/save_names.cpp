#include "player/core/viewer/save_names.h"

#include "imaging/picture_files.h"

namespace px {

std::string SaveAsPath(const std::string& path, int filter_index, const LeadByteTable& lead) {
  const size_t slash = LastSeparator(path, lead);
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  if (path.size() == name_at) return path;  // no file name at all
  // UpperExtension looks only within the file name, not in a folder's name.
  if (WriterForExtension(UpperExtension(path, lead)) != PictureFormat::kNone) return path;
  return path + (filter_index == 2 ? ".jpg" : ".bmp");
}

}  // namespace px
