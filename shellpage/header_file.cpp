/*
 * Opens a package file with no sharing for the length of one call and reads its leading header
 * bytes. For an update it re-reads them, applies the text edits in memory and writes back only the
 * text ranges whose bytes differ. The handle wrapper closes the file on every return path, and the
 * update closes it explicitly so that a failing flush is reported.
 */
#include "shellpage/header_file.h"

#include <windows.h>

#include <algorithm>

namespace px::shellpage {
namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : h_(h) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(h_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }
  // Closes now, so that a failure to flush is seen.
  bool Close() {
    // After this the destructor sees the invalid handle and does not close it a second time.
    const bool ok = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

HANDLE OpenExclusive(const std::string& path, DWORD access) {
  return CreateFileA(path.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Reads up to the header's size from the start; the number of bytes read.
size_t ReadHead(HANDLE file, HeaderBytes* header) {
  size_t total = 0;
  while (total < header->size()) {
    DWORD got = 0;
    // A read that fails or returns zero bytes (end of file) stops the loop, so a short file yields
    // fewer bytes than the header holds.
    if (!ReadFile(file, header->data() + total, DWORD(header->size() - total), &got, nullptr) || got == 0) break;
    total += got;
  }
  return total;
}

bool WriteAt(HANDLE file, size_t offset, const uint8_t* bytes, size_t size) {
  if (SetFilePointer(file, LONG(offset), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
  DWORD written = 0;
  return WriteFile(file, bytes, DWORD(size), &written, nullptr) && written == size;
}

}  // namespace

bool ReadHeaderBytes(const std::string& path, HeaderBytes* header) {
  FileHandle file(OpenExclusive(path, GENERIC_READ));
  // A file shorter than the header counts as unreadable.
  return file.Valid() && ReadHead(file.Get(), header) == header->size();
}

UpdateResult WriteHeaderTextsToFile(const std::string& path, const HeaderTextEdits& texts, const LeadByteTable& lead) {
  FileHandle file(OpenExclusive(path, GENERIC_READ | GENERIC_WRITE));
  if (!file.Valid()) return UpdateResult::kCannotOpen;
  HeaderBytes header{};
  // Reading under the write handle means the edits apply to the bytes now on disk, not to what a
  // page read earlier.
  switch (CheckHeaderForUpdate(header.data(), ReadHead(file.Get(), &header))) {
    case HeaderCheck::kTooShort: return UpdateResult::kTooShort;
    case HeaderCheck::kNotPackage: return UpdateResult::kNotPackage;
    case HeaderCheck::kPasswordProtected: return UpdateResult::kPasswordProtected;
    case HeaderCheck::kWritable: break;
  }
  // This copy, taken before editing, is what each range is compared with.
  const HeaderBytes before = header;
  WriteHeaderTexts(header.data(), texts, lead);
  for (const TextFieldRange& range : kHeaderTextRanges) {
    const auto first = header.begin() + range.offset, last = first + range.size;
    if (std::equal(first, last, before.begin() + range.offset)) continue;
    if (!WriteAt(file.Get(), range.offset, header.data() + range.offset, range.size)) return UpdateResult::kWriteFailed;
  }
  return file.Close() ? UpdateResult::kWritten : UpdateResult::kWriteFailed;
}

}  // namespace px::shellpage
