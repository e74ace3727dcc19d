#include "installer/core/destination.h"

namespace px {

std::string RequiredSpaceText(uint64_t setup_file_length) {
  const uint64_t megabytes = setup_file_length / 1000000;
  return "Required disk space:" + (megabytes == 0 ? std::string("< 1MB") : std::to_string(megabytes + 1) + "MB");
}

std::string DestinationBelow(const std::string& chosen, const std::string& folder_name) {
  const bool separated = !chosen.empty() && (chosen.back() == '\\' || chosen.back() == '/');
  return chosen + (separated ? "" : "\\") + folder_name + "\\";
}

}  // namespace px
