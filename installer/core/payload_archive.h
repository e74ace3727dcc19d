// One archive of the setup payload once inflated: a uint32 entry count, one 264-byte
// ArchiveEntry per file (name, data offset, size, sub-folder), then the data area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace px {

constexpr size_t kArchiveEntrySize = 264;

struct PayloadFile {
  std::string name;        // the file's name, no folder
  std::string sub_folder;  // below the install folder, levels joined by "\"; empty = the folder itself
  std::vector<uint8_t> bytes;
};

// Names longer than their fields (127 bytes) are cut to fit; the builder checks them first.
std::vector<uint8_t> EncodePayloadArchive(const std::vector<PayloadFile>& files);

// Reads an inflated archive and checks every entry: the count against the archive's size,
// each file's bytes within the data area, each name a plain file name and each sub-folder
// a relative path below the install folder. *error says what is wrong.
bool DecodePayloadArchive(const std::vector<uint8_t>& archive, std::vector<PayloadFile>* files, std::string* error);

// The install-folder-relative path of a file: "Skins\Blue.skin" or "Viewer.exe".
std::string PayloadRelativePath(const PayloadFile& file);

}  // namespace px
