// A setup file: the installer program, the payload table (archive count x {offset from the
// table's end, size}), one compressed stream per archive, and the SetupTrailer as the last
// 6484 bytes. The build writes it (WriteSetupFile); the installer checks it whole through
// ReadSetupPayload, which checks every size and offset against the file before any byte
// of it is trusted, and then unpacks it archive by archive (UnpackSetupArchive) straight
// from the file, so that no archive is ever held in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_sink.h"
#include "common/byte_source.h"
#include "installer/core/payload_archive.h"
#include "installer/core/setup_trailer.h"

namespace px {

// More archives than any setup file needs; a larger count marks a damaged trailer.
constexpr uint32_t kMaxSetupArchives = 64;

// What all archives of a setup file may unpack to together: many times the whole system,
// and bounded so that a small damaged file cannot fill the disk or keep the installer busy
// for hours.
struct PayloadLimits {
  uint64_t bytes = uint64_t(1) << 30;
  uint64_t files = 20000;
};

// Writes program, table, streams and trailer (whose count, table offset and payload length
// are filled in here). Names are written as given: the reader is what checks them.
bool WriteSetupFile(const std::vector<uint8_t>& program, SetupTrailer trailer,
                    const std::vector<std::vector<PayloadFile>>& archives, ByteSink* out, std::string* error);

struct ArchiveStream {
  uint64_t start = 0, size = 0;  // in the setup file
};

struct SetupPayload {
  SetupTrailer trailer;
  std::vector<ArchiveStream> streams;
  std::vector<std::vector<ArchiveEntry>> archives;  // each archive's files in the order of their bytes
};

// The names a setup file holds are checked as names in `code_page`: the system's, in which
// the installer makes its files.

// Reads and checks the trailer and the table of a setup file (the whole file in `source`).
bool ReadSetupTrailer(ByteSource* source, const NameCodePage& code_page, SetupTrailer* trailer, std::string* error);
// Reads and checks the trailer, the table and every archive (inflated piece by piece and
// let go), and the archives' sizes and file counts together against `limits`. Fails with
// *error (a sentence for the user) at the first damage found; nothing is returned from a
// damaged file.
bool ReadSetupPayload(ByteSource* source, const NameCodePage& code_page, SetupPayload* payload, std::string* error,
                      const PayloadLimits& limits = PayloadLimits());
// Unpacks archive `index` of a payload ReadSetupPayload accepted into `sink`, checking it
// again on the way. *error is the sink's own when the sink failed, else a sentence saying
// what is damaged.
bool UnpackSetupArchive(ByteSource* source, const SetupPayload& payload, size_t index, const NameCodePage& code_page,
                        ArchiveFileSink* sink, std::string* error);

}  // namespace px
