/*
 * Computes the destination page's text and paths: the disk-space line, a folder name appended
 * below a chosen folder, and the prefixes to create in turn for the install folder. Separators are
 * found through NextSeparator with the lead-byte table, so a trail byte of a double-byte character
 * is never taken for a backslash.
 */
#include "installer/core/destination.h"

#include "common/path_names.h"

namespace px {

std::string RequiredSpaceText(uint64_t setup_file_length) {
  // Decimal megabytes, truncated then one added: 2,500,000 bytes gives "3MB".
  const uint64_t megabytes = setup_file_length / 1000000;
  return "Required disk space:" + (megabytes == 0 ? std::string("< 1MB") : std::to_string(megabytes + 1) + "MB");
}

std::string DestinationBelow(const std::string& chosen, const std::string& folder_name, const LeadByteTable& lead) {
  return (chosen.empty() ? chosen : WithTrailingBackslash(chosen, lead)) + folder_name + "\\";
}

std::vector<std::string> InstallFolderLevels(const std::string& destination, const LeadByteTable& lead) {
  const std::string path = WithoutTrailingSeparators(destination, lead);
  size_t start = 0;  // the first level below the root
  if (path.size() >= 2 && path[1] == ':') {
    // Skips "C:\": the drive letter, the colon and the separator.
    start = 3;
  } else if (path.compare(0, 2, "\\\\") == 0) {
    const size_t server_end = NextSeparator(path, 2, lead);
    const size_t share_end = server_end == std::string::npos ? server_end : NextSeparator(path, server_end + 1, lead);
    // A UNC path that ends at the server or share is all root and gives no levels.
    start = share_end == std::string::npos ? path.size() : share_end + 1;
  }
  std::vector<std::string> levels;
  while (start < path.size()) {
    const size_t end = NextSeparator(path, start, lead);
    if (end == std::string::npos) {
      // The last level is the whole path, already without trailing separators.
      levels.push_back(path);
      break;
    }
    if (end > start) levels.push_back(path.substr(0, end));  // doubled separators make no level
    start = end + 1;
  }
  return levels;
}

}  // namespace px
