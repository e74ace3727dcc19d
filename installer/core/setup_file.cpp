#include "installer/core/setup_file.h"

#include <limits>

#include "common/byte_order.h"
#include "installer/core/install_names.h"
#include "installer/core/zlib_stream.h"

namespace px {
namespace {

constexpr uint64_t kTableEntrySize = 8;

bool Damaged(std::string* error, const std::string& what) {
  *error = "The setup file is damaged: " + what + ".";
  return false;
}

struct StreamPlace {
  uint64_t start, size;
};

// The table's entries as places in the file, each checked to lie between the table's end
// and the trailer.
bool ReadTable(ByteSource* source, const SetupTrailer& t, std::vector<StreamPlace>* places, std::string* error) {
  const uint64_t table_end = uint64_t(t.table_offset) + kTableEntrySize * t.archive_count;
  const uint64_t streams_end = source->Size() - kSetupTrailerSize;
  std::vector<uint8_t> table;
  if (!source->ReadVector(t.table_offset, size_t(table_end - t.table_offset), &table))
    return Damaged(error, "its table cannot be read");
  for (uint32_t i = 0; i < t.archive_count; ++i) {
    const uint64_t offset = GetU32(&table[i * kTableEntrySize]), size = GetU32(&table[i * kTableEntrySize + 4]);
    if (offset > streams_end - table_end || size > streams_end - table_end - offset)
      return Damaged(error, "archive " + std::to_string(i + 1) + " lies outside the file");
    places->push_back({table_end + offset, size});
  }
  return true;
}

// The trailer's names become the install folder's name, Start-menu and desktop entries,
// the uninstall key and paths of programs: each must be a plain name.
bool CheckTrailerNames(const SetupTrailer& t, std::string* error) {
  const std::pair<const char*, const std::string*> names[] = {
      {"folder", &t.default_folder},       {"readme", &t.readme},         {"group", &t.group},
      {"program", &t.main_program},        {"shortcut", &t.main_shortcut}, {"program", &t.second_program},
      {"shortcut", &t.second_shortcut},    {"program", &t.third_program}, {"shortcut", &t.third_shortcut},
  };
  for (const auto& n : names) {
    const bool may_be_empty = n.second != &t.default_folder && n.second != &t.group && n.second != &t.main_program;
    if ((n.second->empty() && may_be_empty) || IsSafeFileName(*n.second)) continue;
    return Damaged(error, std::string("its ") + n.first + " name \"" + *n.second + "\" is not a plain name");
  }
  return true;
}

}  // namespace

bool WriteSetupFile(const std::vector<uint8_t>& program, SetupTrailer trailer,
                    const std::vector<std::vector<PayloadFile>>& archives, ByteSink* out, std::string* error) {
  std::vector<std::vector<uint8_t>> streams;
  uint64_t streams_size = 0;
  for (const auto& files : archives) {
    const std::vector<uint8_t> archive = EncodePayloadArchive(files);
    if (archive.size() > kMaxInflatedArchive) {
      *error = "an archive is larger than a setup file may hold";
      return false;
    }
    streams.push_back(DeflatePayloadStream(archive));
    streams_size += streams.back().size();
  }
  const uint64_t table_size = kTableEntrySize * archives.size();
  if (archives.size() > kMaxSetupArchives ||
      program.size() + table_size + streams_size + kSetupTrailerSize > std::numeric_limits<uint32_t>::max()) {
    *error = "the payload is too large for a setup file";
    return false;
  }
  std::vector<uint8_t> table(size_t(table_size), 0);
  uint32_t offset = 0;
  for (size_t i = 0; i < streams.size(); ++i) {
    PutU32(&table[i * kTableEntrySize], offset);
    PutU32(&table[i * kTableEntrySize + 4], uint32_t(streams[i].size()));
    offset += uint32_t(streams[i].size());
  }
  trailer.archive_count = uint32_t(archives.size());
  trailer.table_offset = uint32_t(program.size());
  trailer.payload_length = uint32_t(table_size + streams_size);
  const auto trailer_bytes = EncodeSetupTrailer(trailer);
  bool ok = out->Write(program) && out->Write(table);
  for (const auto& s : streams) ok = ok && out->Write(s);
  ok = ok && out->Write(trailer_bytes.data(), trailer_bytes.size());
  if (!ok) *error = "the setup file could not be written";
  return ok;
}

bool ReadSetupTrailer(ByteSource* source, SetupTrailer* trailer, std::string* error) {
  const uint64_t size = source->Size();
  if (size < kSetupTrailerSize) return Damaged(error, "it is too short to hold its trailer");
  std::vector<uint8_t> bytes;
  if (!source->ReadVector(size - kSetupTrailerSize, kSetupTrailerSize, &bytes))
    return Damaged(error, "its trailer cannot be read");
  *trailer = DecodeSetupTrailer(bytes.data());
  if (trailer->archive_count == 0 || trailer->archive_count > kMaxSetupArchives)
    return Damaged(error, "it names " + std::to_string(trailer->archive_count) + " archives");
  const uint64_t streams_end = size - kSetupTrailerSize;
  if (trailer->table_offset > streams_end ||
      kTableEntrySize * trailer->archive_count > streams_end - trailer->table_offset)
    return Damaged(error, "its payload table lies outside the file");
  return CheckTrailerNames(*trailer, error);
}

bool ReadSetupPayload(ByteSource* source, SetupPayload* payload, std::string* error) {
  payload->archives.clear();
  std::vector<StreamPlace> places;
  if (!ReadSetupTrailer(source, &payload->trailer, error) || !ReadTable(source, payload->trailer, &places, error))
    return false;
  std::vector<std::vector<PayloadFile>> archives;
  for (size_t i = 0; i < places.size(); ++i) {
    const std::string which = "archive " + std::to_string(i + 1);
    std::vector<uint8_t> stream, archive;
    std::vector<PayloadFile> files;
    std::string why;
    if (!source->ReadVector(places[i].start, size_t(places[i].size), &stream))
      return Damaged(error, which + " cannot be read");
    if (!InflatePayloadStream(stream.data(), stream.size(), &archive, &why) ||
        !DecodePayloadArchive(archive, &files, &why))
      return Damaged(error, which + ": " + why);
    archives.push_back(std::move(files));
  }
  payload->archives = std::move(archives);
  return true;
}

}  // namespace px
