/*
 * Writes and reads the inflated archive layout. EncodePayloadArchive lays out the count, one
 * fixed-size entry per file, and then the files' bytes back to back. ReadArchiveEntries reads the
 * count and table from a PayloadInflater and checks them all before returning. UnpackArchiveData
 * then streams the data area to an ArchiveFileSink in entry order. Both readers consume the same
 * inflater front to back, so they must be called in that order on it, with nothing read in
 * between.
 */
#include "installer/core/payload_archive.h"

#include <algorithm>

#include "common/byte_order.h"
#include "common/text_fields.h"
#include "installer/core/install_names.h"

namespace px {
namespace {

// Field offsets inside one entry: the name fills bytes 0 to 127, the two uint32 values follow, and
// the sub-folder fills 136 to 263.
enum : size_t { kName = 0, kOffset = 128, kSize = 132, kSubFolder = 136 };
constexpr size_t kNameCapacity = 127;
// File bytes are copied in pieces of this size, so no buffer the size of a file is needed.
constexpr size_t kDataPiece = 64 * 1024;

bool Fail(std::string* error, const std::string& what) {
  *error = what;
  return false;
}

}  // namespace

std::vector<uint8_t> EncodePayloadArchive(const std::vector<PayloadFile>& files) {
  const size_t data_start = 4 + kArchiveEntrySize * files.size();
  std::vector<uint8_t> out(data_start);
  PutU32(out.data(), uint32_t(files.size()));
  for (size_t i = 0; i < files.size(); ++i) {
    uint8_t* e = &out[4 + kArchiveEntrySize * i];
    WriteShortText(e + kName, kNameCapacity, files[i].name);
    // Offsets count from the data area; out has grown by every earlier file's bytes, so after
    // files of 10 and 5 bytes the third gets offset 15.
    PutU32(e + kOffset, uint32_t(out.size() - data_start));
    PutU32(e + kSize, uint32_t(files[i].bytes.size()));
    WriteShortText(e + kSubFolder, kNameCapacity, files[i].sub_folder);
    out.insert(out.end(), files[i].bytes.begin(), files[i].bytes.end());
  }
  return out;
}

bool ReadArchiveEntries(PayloadInflater* archive, uint64_t max_files, const NameCodePage& code_page,
                        std::vector<ArchiveEntry>* entries, std::string* error) {
  entries->clear();
  const uint64_t size = archive->Declared();
  uint8_t field[kArchiveEntrySize];
  if (size < 4) return Fail(error, "an archive is shorter than its entry count");
  if (!archive->Read(field, 4, error)) return false;
  const uint64_t count = GetU32(field);
  // The comparison is made by division, so a large count cannot overflow a product; it also keeps
  // data_size below from wrapping.
  if (count > (size - 4) / kArchiveEntrySize)
    return Fail(error, "an archive claims " + std::to_string(count) + " files, more than its size can hold");
  if (count > max_files)
    return Fail(error, "an archive claims " + std::to_string(count) + " files, more than a setup file may hold");
  const uint64_t data_size = size - 4 - kArchiveEntrySize * count;
  // Both checks above bound this reservation.
  entries->reserve(size_t(count));
  for (uint64_t i = 0; i < count; ++i) {
    if (!archive->Read(field, kArchiveEntrySize, error)) return false;
    ArchiveEntry e;
    e.name = ReadShortText(field + kName, kNameCapacity);
    e.sub_folder = ReadShortText(field + kSubFolder, kNameCapacity);
    e.offset = GetU32(field + kOffset);
    e.size = GetU32(field + kSize);
    if (!IsSafeFileName(e.name, code_page) || (!e.sub_folder.empty() && !IsSafeRelativePath(e.sub_folder, code_page)))
      return Fail(error, "the entry \"" + PayloadRelativePath(e) + "\" is not a name inside the install folder");
    // Two comparisons, so offset + size cannot overflow 32 bits.
    if (e.offset > data_size || e.size > data_size - e.offset)
      return Fail(error, "the bytes of \"" + PayloadRelativePath(e) + "\" lie outside their archive");
    entries->push_back(std::move(e));
  }
  // Sorting by offset lets the data area be read forward only; being stable, equal offsets keep
  // their table order.
  std::stable_sort(entries->begin(), entries->end(),
                   [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.offset < b.offset; });
  for (size_t i = 1; i < entries->size(); ++i) {
    const ArchiveEntry& before = (*entries)[i - 1];
    // The sum is taken in 64 bits. Touching ranges pass: bytes 0 to 9, then a file at offset 10.
    if (uint64_t(before.offset) + before.size > (*entries)[i].offset)
      return Fail(error, "the bytes of \"" + PayloadRelativePath((*entries)[i]) + "\" overlap those of \"" +
                             PayloadRelativePath(before) + "\"");
  }
  return true;
}

bool UnpackArchiveData(PayloadInflater* archive, const std::vector<ArchiveEntry>& entries, ArchiveFileSink* sink,
                       std::string* error) {
  std::vector<uint8_t> piece(kDataPiece);
  uint64_t at = 0;  // in the data area
  for (const ArchiveEntry& e : entries) {
    // The gap before this file is skipped. The sort and the overlap check keep e.offset at least
    // at, so the difference never wraps.
    if (!archive->Skip(e.offset - at, error) || !sink->Begin(e, error)) return false;
    for (uint64_t left = e.size; left > 0;) {
      // n is at most kDataPiece, so the cast loses nothing.
      const size_t n = size_t(std::min<uint64_t>(left, piece.size()));
      if (!archive->Read(piece.data(), n, error) || !sink->Write(piece.data(), n, error)) return false;
      left -= n;
    }
    if (!sink->End(error)) return false;
    at = uint64_t(e.offset) + e.size;
  }
  // Bytes after the last file are read and dropped, and Finish then checks the end of the stream.
  return archive->Skip(archive->Remaining(), error) && archive->Finish(error);
}

std::string PayloadRelativePath(const std::string& sub_folder, const std::string& name) {
  // An empty sub-folder is the install folder itself, so no separator is added.
  return sub_folder.empty() ? name : sub_folder + "\\" + name;
}

}  // namespace px
