/*
 * Splits the zero-separated buffer a multiple-selection open dialog fills, joining the folder with
 * each following name into a full path.
 */
#include "common/open_dialog_result.h"

#include "common/path_names.h"

namespace px {
namespace {

// A second character ':' or a leading double backslash marks a name as already a full path.
bool IsFullPath(const std::string& name) {
  return (name.size() > 2 && name[1] == ':') || (name.size() > 1 && name[0] == '\\' && name[1] == '\\');
}

}  // namespace

std::vector<std::string> SplitOpenDialogResult(const char* buffer, size_t size, const LeadByteTable& lead) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < size && buffer[i] != '\0') {
    size_t start = i;
    while (i < size && buffer[i] != '\0') ++i;
    parts.emplace_back(buffer + start, i - start);
    ++i;  // the zero after the name
  }
  // One part is a single full path, returned as it is; an empty buffer gives no parts.
  if (parts.size() <= 1) return parts;
  std::vector<std::string> paths;
  const std::string folder = WithTrailingBackslash(parts[0], lead);
  for (size_t k = 1; k < parts.size(); ++k)
    paths.push_back(IsFullPath(parts[k]) ? parts[k] : folder + parts[k]);
  return paths;
}

}  // namespace px
