#include "player/core/viewer/save_names.h"

#include "imaging/picture_files.h"

namespace px {

std::string SaveAsPath(const std::string& path, int filter_index) {
  const size_t slash = path.find_last_of("\\/");
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  if (path.size() == name_at) return path;  // no file name at all
  // The extension only counts within the file name, not in a folder's name.
  const size_t dot = path.find_last_of('.');
  const std::string ext = dot != std::string::npos && dot >= name_at ? UpperExtension(path) : "";
  if (WriterForExtension(ext) != PictureFormat::kNone) return path;
  return path + (filter_index == 2 ? ".jpg" : ".bmp");
}

}  // namespace px
