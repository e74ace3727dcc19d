// Saving lives apart from reading: a program that only reads its settings (the lanternslide,
// the installer) does not carry the replacing writer.
#include <vector>

#include "common/byte_sink.h"
#include "common/ini_file.h"

namespace px {

bool IniFile::Save(const std::string& path, const LeadByteTable& lead, std::string* error) const {
  const std::string text = Text();
  return ReplaceWholeFile(path, std::vector<uint8_t>(text.begin(), text.end()), lead, error);
}

}  // namespace px
