/*
 * Builds and reads the setup file, which holds the program's bytes, a table of eight-byte offset
 * and size pairs, the deflated archives, and a fixed-size trailer at the end. WriteSetupFile
 * encodes and deflates each archive and writes the parts in that order. ReadSetupPayload reads the
 * trailer, then the table, then inflates every archive fully into a discarding sink. This checks
 * every size, name and stream before anything is installed. UnpackSetupArchive later inflates one
 * archive again into the caller's sink. Memory exhaustion is caught and turned into an error
 * message.
 */
#include "installer/core/setup_file.h"

#include <limits>
#include <new>

#include "common/byte_order.h"
#include "installer/core/install_names.h"
#include "installer/core/zlib_stream.h"

namespace px {
namespace {

// Each table entry holds a uint32 offset, counted from the table's end, and a uint32 size.
constexpr uint64_t kTableEntrySize = 8;

bool Damaged(std::string* error, const std::string& what) {
  *error = "The setup file is damaged: " + what + ".";
  return false;
}

std::string ArchiveName(size_t index) { return "archive " + std::to_string(index + 1); }

// The table's entries as places in the file, each checked to lie between the table's end
// and the trailer.
bool ReadTable(ByteSource* source, const SetupTrailer& t, std::vector<ArchiveStream>* places, std::string* error) {
  // This is only called after ReadSetupTrailer has placed the whole table before streams_end, so
  // the subtractions below do not wrap.
  const uint64_t table_end = uint64_t(t.table_offset) + kTableEntrySize * t.archive_count;
  const uint64_t streams_end = source->Size() - kSetupTrailerSize;
  std::vector<uint8_t> table;
  if (!source->ReadVector(t.table_offset, size_t(table_end - t.table_offset), &table))
    return Damaged(error, "its table cannot be read");
  for (uint32_t i = 0; i < t.archive_count; ++i) {
    const uint64_t offset = GetU32(&table[i * kTableEntrySize]), size = GetU32(&table[i * kTableEntrySize + 4]);
    // Two comparisons avoid overflowing offset + size. With the table ending at 1,000, an entry
    // (0, 500) occupies bytes 1,000 to 1,499.
    if (offset > streams_end - table_end || size > streams_end - table_end - offset)
      return Damaged(error, ArchiveName(i) + " lies outside the file");
    places->push_back({table_end + offset, size});
  }
  return true;
}

// The trailer's names become the install folder's name, Start-menu and desktop entries,
// the uninstall key and paths of programs: each must be a plain name.
bool CheckTrailerNames(const SetupTrailer& t, const NameCodePage& code_page, std::string* error) {
  const std::pair<const char*, const std::string*> names[] = {
      {"folder", &t.default_folder},       {"readme", &t.readme},         {"group", &t.group},
      {"program", &t.main_program},        {"shortcut", &t.main_shortcut}, {"program", &t.second_program},
      {"shortcut", &t.second_shortcut},    {"program", &t.third_program}, {"shortcut", &t.third_shortcut},
  };
  for (const auto& n : names) {
    // The folder, group and main program names must be present; the others may be empty.
    const bool may_be_empty = n.second != &t.default_folder && n.second != &t.group && n.second != &t.main_program;
    // IsSafeFileName refuses empty names, so a missing required name fails here.
    if ((n.second->empty() && may_be_empty) || IsSafeFileName(*n.second, code_page)) continue;
    return Damaged(error, std::string("its ") + n.first + " name \"" + *n.second + "\" is not a plain name");
  }
  return true;
}

// Takes the bytes of the archives only to let them go: reading them checks the streams.
class DiscardingSink : public ArchiveFileSink {
 public:
  bool Begin(const ArchiveEntry&, std::string*) override { return true; }
  bool Write(const uint8_t*, size_t, std::string*) override { return true; }
  bool End(std::string*) override { return true; }
};

// Passes everything on and remembers whether the failure was the receiver's own.
class WatchedSink : public ArchiveFileSink {
 public:
  // The wrapped sink is not owned and must outlive this object.
  explicit WatchedSink(ArchiveFileSink* sink) : sink_(sink) {}
  bool Begin(const ArchiveEntry& entry, std::string* error) override { return Watch(sink_->Begin(entry, error)); }
  bool Write(const uint8_t* bytes, size_t n, std::string* error) override {
    return Watch(sink_->Write(bytes, n, error));
  }
  bool End(std::string* error) override { return Watch(sink_->End(error)); }
  bool failed = false;

 private:
  bool Watch(bool ok) {
    // The flag is sticky: once any call fails, it stays true.
    failed = failed || !ok;
    return ok;
  }
  ArchiveFileSink* sink_;
};

}  // namespace

bool WriteSetupFile(const std::vector<uint8_t>& program, SetupTrailer trailer,
                    const std::vector<std::vector<PayloadFile>>& archives, ByteSink* out, std::string* error) {
  // The builder uses default-constructed limits for its checks.
  const PayloadLimits limits;
  std::vector<std::vector<uint8_t>> streams;
  uint64_t streams_size = 0, inflated = 0, files_count = 0;
  for (const auto& files : archives) {
    const std::vector<uint8_t> archive = EncodePayloadArchive(files);
    // Inflated sizes are summed, since the reader checks the declared inflated sizes against
    // limits.bytes.
    inflated += archive.size();
    files_count += files.size();
    // The check runs after each archive, so the build stops at the first one over a limit.
    if (archive.size() > kMaxInflatedArchive || inflated > limits.bytes || files_count > limits.files) {
      *error = "the payload is larger than a setup file may hold";
      return false;
    }
    streams.push_back(DeflatePayloadStream(archive));
    streams_size += streams.back().size();
  }
  const uint64_t table_size = kTableEntrySize * archives.size();
  // Every offset and length in the table and trailer is a uint32, so the whole file must fit in 32
  // bits.
  if (archives.size() > kMaxSetupArchives ||
      program.size() + table_size + streams_size + kSetupTrailerSize > std::numeric_limits<uint32_t>::max()) {
    *error = "the payload is too large for a setup file";
    return false;
  }
  std::vector<uint8_t> table(size_t(table_size), 0);
  // Offsets run from the table's end: streams of 300 and 200 bytes get offsets 0 and 300.
  uint32_t offset = 0;
  for (size_t i = 0; i < streams.size(); ++i) {
    PutU32(&table[i * kTableEntrySize], offset);
    PutU32(&table[i * kTableEntrySize + 4], uint32_t(streams[i].size()));
    offset += uint32_t(streams[i].size());
  }
  trailer.archive_count = uint32_t(archives.size());
  // The table directly follows the program, so its offset is the program's length.
  trailer.table_offset = uint32_t(program.size());
  trailer.payload_length = uint32_t(table_size + streams_size);
  const auto trailer_bytes = EncodeSetupTrailer(trailer);
  // The write order must match the layout the reader expects: program, table, streams, trailer.
  bool ok = out->Write(program) && out->Write(table);
  for (const auto& s : streams) ok = ok && out->Write(s);
  ok = ok && out->Write(trailer_bytes.data(), trailer_bytes.size());
  if (!ok) *error = "the setup file could not be written";
  return ok;
}

bool ReadSetupTrailer(ByteSource* source, const NameCodePage& code_page, SetupTrailer* trailer, std::string* error) {
  const uint64_t size = source->Size();
  if (size < kSetupTrailerSize) return Damaged(error, "it is too short to hold its trailer");
  std::vector<uint8_t> bytes;
  if (!source->ReadVector(size - kSetupTrailerSize, kSetupTrailerSize, &bytes))
    return Damaged(error, "its trailer cannot be read");
  *trailer = DecodeSetupTrailer(bytes.data());
  // Between one and kMaxSetupArchives archives; this bound also keeps the table size below small.
  if (trailer->archive_count == 0 || trailer->archive_count > kMaxSetupArchives)
    return Damaged(error, "it names " + std::to_string(trailer->archive_count) + " archives");
  const uint64_t streams_end = size - kSetupTrailerSize;
  // Two comparisons, so a large table_offset cannot wrap the sum.
  if (trailer->table_offset > streams_end ||
      kTableEntrySize * trailer->archive_count > streams_end - trailer->table_offset)
    return Damaged(error, "its payload table lies outside the file");
  return CheckTrailerNames(*trailer, code_page, error);
}

bool ReadSetupPayload(ByteSource* source, const NameCodePage& code_page, SetupPayload* payload, std::string* error,
                      const PayloadLimits& limits) {
  *payload = SetupPayload();
  // Results are built in a local and moved out only on success, so *payload stays empty on every
  // failure.
  SetupPayload read;
  try {
    if (!ReadSetupTrailer(source, code_page, &read.trailer, error) || !ReadTable(source, read.trailer, &read.streams, error))
      return false;
    uint64_t total = 0;
    for (size_t i = 0; i < read.streams.size(); ++i) {
      uint32_t declared = 0;
      std::string why;
      // Declared sizes are read before anything is inflated, so a payload too large in total is
      // refused first.
      if (!ReadDeclaredSize(source, read.streams[i].start, read.streams[i].size, &declared, &why))
        return Damaged(error, ArchiveName(i) + ": " + why);
      total += declared;
    }
    if (total > limits.bytes)
      return Damaged(error, "its archives unpack to " + std::to_string(total) + " bytes together, more than the " +
                                std::to_string(limits.bytes) + " a setup file may hold");
    uint64_t files = 0;
    for (size_t i = 0; i < read.streams.size(); ++i) {
      PayloadInflater archive;
      std::vector<ArchiveEntry> entries;
      DiscardingSink discard;
      std::string why;
      // Each archive may hold only the files still left under limits.files. The earlier reads were
      // bounded the same way, so files never exceeds limits.files and the subtraction does not
      // wrap.
      if (!archive.Open(source, read.streams[i].start, read.streams[i].size, &why) ||
          !ReadArchiveEntries(&archive, limits.files - files, code_page, &entries, &why) ||
          !UnpackArchiveData(&archive, entries, &discard, &why))
        return Damaged(error, ArchiveName(i) + ": " + why);
      files += entries.size();
      read.archives.push_back(std::move(entries));
    }
  } catch (const std::bad_alloc&) {
    *error = "There is not enough memory to read the setup file.";
    return false;
  }
  *payload = std::move(read);
  return true;
}

bool UnpackSetupArchive(ByteSource* source, const SetupPayload& payload, size_t index, const NameCodePage& code_page,
                        ArchiveFileSink* sink, std::string* error) {
  // Any index past the archives found when the payload was read is refused.
  if (index >= payload.streams.size()) return Damaged(error, ArchiveName(index) + " is not there");
  WatchedSink watched(sink);
  std::string why;
  bool ok = false;
  try {
    PayloadInflater archive;
    std::vector<ArchiveEntry> entries;
    // The entry count found by ReadSetupPayload is the limit here, so an archive that now reads
    // with more entries is refused.
    ok = archive.Open(source, payload.streams[index].start, payload.streams[index].size, &why) &&
         ReadArchiveEntries(&archive, payload.archives[index].size(), code_page, &entries, &why) &&
         UnpackArchiveData(&archive, entries, &watched, &why);
  } catch (const std::bad_alloc&) {
    *error = "There is not enough memory to unpack the setup file.";
    return false;
  }
  if (ok) return true;
  // A failure of the caller's sink keeps the sink's own message, while any other failure is
  // reported as damage to the file.
  if (watched.failed) {
    *error = why;
    return false;
  }
  return Damaged(error, ArchiveName(index) + ": " + why);
}

}  // namespace px
