// One archive of the setup payload once inflated: a uint32 entry count, one 264-byte
// ArchiveEntry per file (name, data offset, size, sub-folder), then the data area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/windows_names.h"
#include "installer/core/zlib_stream.h"

namespace px {

constexpr size_t kArchiveEntrySize = 264;

// A file as the builder hands it over.
struct PayloadFile {
  std::string name;        // the file's name, no folder
  std::string sub_folder;  // below the install folder, levels joined by "\"; empty = the folder itself
  std::vector<uint8_t> bytes;
};

// A file as an archive's table describes it.
struct ArchiveEntry {
  std::string name;
  std::string sub_folder;
  uint32_t offset = 0;  // in the data area
  uint32_t size = 0;
};

// Names longer than their fields (127 bytes) are cut to fit; the builder checks them first.
std::vector<uint8_t> EncodePayloadArchive(const std::vector<PayloadFile>& files);

// Reads the entry count and table at the start of an archive and checks every entry: the
// count against the archive's size and against max_files, each file's bytes within the data
// area and apart from every other file's, each name a plain file name and each sub-folder a
// relative path below the install folder (names in `code_page`). The entries come back in
// the order of their bytes, so that the data area can be read front to back. *error says
// what is wrong.
bool ReadArchiveEntries(PayloadInflater* archive, uint64_t max_files, const NameCodePage& code_page,
                        std::vector<ArchiveEntry>* entries, std::string* error);

// Receives the files of an archive, each as Begin, its bytes in pieces, End.
class ArchiveFileSink {
 public:
  virtual ~ArchiveFileSink() = default;
  virtual bool Begin(const ArchiveEntry& entry, std::string* error) = 0;
  virtual bool Write(const uint8_t* bytes, size_t n, std::string* error) = 0;
  virtual bool End(std::string* error) = 0;
};

// Hands the data area of an archive whose entries were just read to `sink`, file by file,
// and checks that the stream ends exactly with the archive.
bool UnpackArchiveData(PayloadInflater* archive, const std::vector<ArchiveEntry>& entries, ArchiveFileSink* sink,
                       std::string* error);

// The install-folder-relative path of a file: "Skins\Blue.skin" or "Viewer.exe".
std::string PayloadRelativePath(const std::string& sub_folder, const std::string& name);
inline std::string PayloadRelativePath(const ArchiveEntry& e) { return PayloadRelativePath(e.sub_folder, e.name); }
inline std::string PayloadRelativePath(const PayloadFile& f) { return PayloadRelativePath(f.sub_folder, f.name); }

}  // namespace px
