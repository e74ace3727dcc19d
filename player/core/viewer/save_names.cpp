#include "player/core/viewer/save_names.h"

namespace px {

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
  const size_t slash = path.find_last_of("\\/");
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  if (path.size() == name_at) return path;  // no file name at all
  if (path.find('.', name_at) != std::string::npos) return path;
  return path + "." + ext;
}

std::string SaveAsFilterExtension(int filter_index) { return filter_index == 2 ? "jpg" : "bmp"; }

}  // namespace px
